// The catalogue of the table groups, in load order: the full load walks it front to back, and
// the store declares one container slot, one property and one load operation per entry.
//
//   #define SHOW(G) std::puts(#G);
//   DATATABLES_GROUPS(SHOW)                    // AccumAttendEvent ... WreckBox
//
// A group G has the container nDataTables::cGTable (tables/groups/GTable.h), the property
// DataTables::GTable() (for readers datatables::GTable(), declared with the container) and the
// load operation DataTables::LoadGData(); its sheets are read from
// "DATA_TABLE/G/<sheet>" in the case-insensitive order of the sheet names. Group names keep
// their letter case (repeatperiod, Init_Data). Adding a group means a line here, in order, and
// its two files under groups/: the header declaring its lists (tables/SheetGroup.h) and the .cpp
// defining them with NDT_DEFINE_GROUP.
#pragma once

#include <cstddef>

// clang-format off
#define DATATABLES_GROUPS(G) \
  G(AccumAttendEvent) \
  G(ActionButton) \
  G(Alliance) \
  G(AllianceBuilding) \
  G(Artifact) \
  G(Atlas) \
  G(Bank) \
  G(Battle) \
  G(Building) \
  G(CardBattle_Data) \
  G(CashchargeEvent) \
  G(CashPackage) \
  G(Chating) \
  G(ConstValue) \
  G(ContentHelp) \
  G(DeckManager) \
  G(DefenseWeapon) \
  G(DetailDisplayPopup) \
  G(DisplayEffect) \
  G(Effect) \
  G(EliteBandit) \
  G(EmoticonManager) \
  G(ErrorData) \
  G(FameGrade) \
  G(Field) \
  G(FirstPopup) \
  G(FlowerGift) \
  G(FountainOfGoddess) \
  G(GameConfig) \
  G(GDPR) \
  G(Greatman) \
  G(HolyWater) \
  G(Init_Data) \
  G(Insignia) \
  G(IntegratedShop) \
  G(Item) \
  G(Language) \
  G(LeaderBuff) \
  G(Lord) \
  G(LordSkill) \
  G(Mail) \
  G(Market) \
  G(Medal) \
  G(MiniGame) \
  G(MissonEvent) \
  G(Monster) \
  G(MonsterInvade) \
  G(Nation) \
  G(NationalTreasure) \
  G(NPC) \
  G(OpenConditionalUse) \
  G(Palace) \
  G(PhaseQuest) \
  G(Push_Data) \
  G(Quest) \
  G(QuestBoard) \
  G(RaidMonster) \
  G(Rally) \
  G(Ranking) \
  G(ReliefGoods) \
  G(repeatperiod) \
  G(Resource) \
  G(Retension) \
  G(Reward) \
  G(Ruins) \
  G(SeasonalEvent) \
  G(Shop) \
  G(ShopFreeGift) \
  G(SlotEquipment) \
  G(Sound) \
  G(SpecialEvent) \
  G(Statue) \
  G(StoryDungeon) \
  G(SymbolManager) \
  G(Technology) \
  G(TextFilter) \
  G(Thief) \
  G(TimeQuest) \
  G(TitleMapping) \
  G(Translation) \
  G(TreasureBox) \
  G(Troop) \
  G(Tutorial) \
  G(Unit) \
  G(User) \
  G(VIP) \
  G(WorkingList) \
  G(WorkSpeed) \
  G(WorldConquest) \
  G(WorldTreasure) \
  G(WreckBox)
// clang-format on

namespace nDataTables {
#define DATATABLES_DECLARE_CONTAINER_(G) class c##G##Table;
DATATABLES_GROUPS(DATATABLES_DECLARE_CONTAINER_)
#undef DATATABLES_DECLARE_CONTAINER_
}  // namespace nDataTables

namespace datatables {
#define DATATABLES_COUNT_(G) +1
inline constexpr std::size_t kTableGroupCount = 0 DATATABLES_GROUPS(DATATABLES_COUNT_);
#undef DATATABLES_COUNT_
static_assert(kTableGroupCount == 91);
}  // namespace datatables
