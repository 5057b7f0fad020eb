/*
 * Checks the numbers, names and refusals that the rules derive from table rows, the player's town
 * and active effects. A test fills a few rows, places buildings with Build, adds effects with
 * Bonus and asks a rule function for the result, so most expected values can be worked out from
 * the lines above them. Changed item rows are followed by SetDic_Item_List before the next check
 * that needs them. Refusal messages go to a recording sink and are compared in order. A text with
 * no entry in the test localization comes back as its sheet and key joined by a colon.
 */
#include <cmath>

#include "EffectFixture.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/FieldCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/MarchRecords.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "rules/hero/PowerRules.h"
#include "rules/text/Notices.h"
#include "rules/town/BuildingRules.h"
#include "rules/town/Capacities.h"
#include "rules/town/DefenseWeaponDeck.h"
#include "rules/town/ResearchNames.h"
#include "rules/town/ResourceRules.h"
#include "rules/town/SpiritsAndNation.h"
#include "support/FakeOwnTown.h"
#include "support/Ticks.h"
#include "tables/StoreServices.h"
#include "tables/groups/ConstValueTable.h"
#include "tables/groups/DeckManagerTable.h"
#include "tables/groups/DefenseWeaponTable.h"
#include "tables/groups/InsigniaTable.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/ResourceTable.h"
#include "tables/groups/TechnologyTable.h"
#include "tables/groups/UnitTable.h"

namespace effect_test {
namespace {

namespace G = rules::GameUtils;
using nDataTables::StackableType;
using testsupport::kSec;

// The notices the rules raise, in order.
class RecordingNotices : public rules::NoticeSink {
 public:
  // One entry per notice, with a prefix for the kind of popup, so a single comparison covers the
  // kind, the text, the order and the absence of further notices. Tests with several phases clear
  // it between them.
  std::vector<std::string> shown;
  void OpenOKPopup(const std::string& explain) override { shown.push_back("ok:" + explain); }
  // Shares the "ok:" prefix with the untitled popup; the slash between title and explanation tells
  // the two apart in the expected strings.
  void OpenTitledOKPopup(const std::string& title, const std::string& explain) override {
    shown.push_back("ok:" + title + "/" + explain);
  }
  void OpenNotifyPopup(const std::string& text) override { shown.push_back("toast:" + text); }
};

// Routes the notices of the rules into notices_ for the length of one test. Set returns the sink
// it replaces, which is kept so that TearDown can put it back.
class DerivedNumbersTest : public EffectTest {
 protected:
  // The base fixture comes up first and goes down last, so the sink is swapped only while the base
  // set-up is in place.
  void SetUp() override {
    EffectTest::SetUp();
    previous_ = core::services::Set<rules::NoticeSink>(&notices_);
  }
  void TearDown() override {
    // The service holds a pointer to a member of this fixture, so it has to be replaced before the
    // fixture is destroyed; otherwise a later notice would reach a dead object.
    core::services::Set<rules::NoticeSink>(previous_);
    EffectTest::TearDown();
  }
  RecordingNotices notices_;
  rules::NoticeSink* previous_ = nullptr;
};

// Covers several limits with one town: percentages and fixed amounts are added, fractions are cut
// off, and some results are held to a ceiling.
TEST_F(DerivedNumbersTest, LimitsAreRaisedTruncatedAndClampedWhereSaid) {
  nDataTables::cBuildingAbility_Castle castle;
  castle.Level = 5, castle.MaxTroops = 10000;
  buildings_->BuildingAbility_Castle.push_back(castle);
  nDataTables::cBuildingAbility_ArmyCamp camp;
  camp.Level = 2, camp.MaxTroops = 2000;
  buildings_->BuildingAbility_ArmyCamp.push_back(camp);
  // The two camps stand at different positions and both count towards the troop limit. The farm at
  // 30 is there for the training check further down.
  Build(BuildingType::BT_Castle, 5), Build(BuildingType::BT_ArmyCamp, 2, 20);
  Build(BuildingType::BT_ArmyCamp, 2, 21), Build(BuildingType::BT_Farm, 1, 30);
  // The second argument of Bonus is a percentage and the third a fixed amount, as the results
  // below show.
  Bonus(EffectGroupType::EG_MaxUnitCount, 10, 0);
  Bonus(EffectGroupType::EG_TroopSlot, 0, 2);
  Bonus(EffectGroupType::EG_JoinMultiMarchLordCount, 0, 200);
  Bonus(EffectGroupType::EG_PrisoncampCount, 0, 9.99f);
  Bonus(EffectGroupType::EG_OnceArcherTrainingCount, 0, 7);

  // Castle 10000 plus two camps of 2000 gives 14000, and the 10 % bonus is applied to that sum:
  // 14000 x 1.1 = 15400.
  EXPECT_EQ(G::GetMaxUnitCount(), 15400);
  EXPECT_EQ(G::GetOnceMarchMaxUnitCount(), 1200);  // no call-up station, no effects
  // One slot without effects, plus the fixed bonus of 2.
  EXPECT_EQ(G::GetTroopMaxSlot(), 3);
  // The bonus of 200 alone is above the ceiling, so the result stops at 120.
  EXPECT_EQ(G::GetMaxJoinMultimarchLordCount(), 120);
  EXPECT_EQ(G::CalcPrisonMaxCount(990), 999);  // 999.99
  // A farm is no barrack: base 0, raised by the group of the unit asked for.
  EXPECT_EQ(G::GetOnceTrainingMaxCount(30, nDataTables::UnitGroupType::UGT_Archer), 7);
  // Nothing stands at position 99, so the result is 0 even though the archer bonus of 7 is active;
  // the bonus needs a building to apply to.
  EXPECT_EQ(G::GetOnceTrainingMaxCount(99, nDataTables::UnitGroupType::UGT_Archer), 0);
  // No building or effect for the injured or for the wall was set up, and these limits then read 0
  // instead of failing.
  EXPECT_EQ(G::GetMaxInjuredUnitCount(), 0);
  EXPECT_EQ(G::GetMaxWallHp(), 0);
  EXPECT_DOUBLE_EQ(G::GetInjuredUnitRate(nDataTables::BattleTypeGroup(1),
                                         nDataTables::BattleRollTypeGroup::BRTG_None),
                   0);
}

// The size starts at 50 and may not leave the range 50 to 120. A ratio of -50 % would give 25 and
// is lifted to 50; a fixed 10 gives 60; a fixed 500 would give 550 and is cut to 120.
TEST_F(DerivedNumbersTest, AllianceSizeStaysBetweenTheStartAndTheMost) {
  const struct {
    float ratio, fixed;
    int expected;
  } cases[] = {{-50, 0, 50}, {0, 10, 60}, {0, 500, 120}};
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    // Both the group rows and the lord's effects are emptied, so that one case does not carry its
    // bonus into the next.
    effects_->EffectGroupAttribute.clear();
    buffs_->LordEffectList->clear();
    // Fresh ids per case so earlier rows do not add up.
    const int id = 3000 + 10 * n++;
    // n was already raised when id was computed, so the first case uses ids 3000 and 3001 with
    // type 901. The two Id calls and the Group call must all see the same n, or the effects would
    // not belong to the group.
    Id(id, 900 + n, EffectArgApplyType::EAAT_PlusRatio);
    Id(id + 1, 900 + n, EffectArgApplyType::EAAT_PlusFixedValue);
    Group(EffectGroupType::EG_AllianceMemberCount, {900 + n});
    Lord(id, c.ratio), Lord(id + 1, c.fixed);
    EXPECT_EQ(G::GetAllianceMemberMaxCount(), c.expected);
  }
}

// Follows one farm through its output, its storage limit and the moment it can be collected, with
// a timed boost that ends halfway through the test.
TEST_F(DerivedNumbersTest, FarmProductionStorageAndCollection) {
  nDataTables::cBuildingAbilityDisplay_Farm display;
  // The display row feeds the capacity and storage figures, while HourlyOutput in the ability row
  // below decides when collecting is possible.
  display.BuildingLevel = 5, display.ProduceFood = 1000, display.SaveFoodMaximum = 50000;
  buildings_->BuildingAbilityDisplay_Farm.push_back(display);
  nDataTables::cBuildingAbility_Farm ability;
  ability.Level = 5, ability.HourlyOutput = 3600;
  buildings_->BuildingAbility_Farm.push_back(ability);
  Build(BuildingType::BT_Farm, 5, 11);
  Bonus(EffectGroupType::EG_ProduceFood, 20, 0);
  Bonus(EffectGroupType::EG_TownFarmMaxSave_Int, 0, 10000);
  Bonus(EffectGroupType::EG_TownFarmMaxSave_Per, 10, 0);
  auto farms = std::make_shared<pc::RspMyTownFarmInfoList_data>();
  pc::TownFarmInfo info;
  info.BuildingPos = 11, info.BeginTick = 0;
  // Runs from second 0 and lasts 100 seconds, adding half of the basic output while active.
  info.BoostBeginTick = 0, info.BoostDurSec = 100, info.BoostRatio = 0.5f;
  farms->InfoList = std::vector{info};
  Town().MyTownFarmInfoList_data = farms;
  // Taken after the only Build call, so the last entry is the farm. The reference points into the
  // building list; adding buildings after this line could invalidate it.
  const pc::BuildingObj& farm = Town().MyBuildingInfo_data->Buildings->back();
  using V = G::eResourceValueType;

  services_.transport.serverTick = 99 * kSec;  // boost running
  EXPECT_DOUBLE_EQ(G::GetResourceCapacity(&farm, V::Basic), 1000);
  // The 20 % effect gives 200 of the basic 1000 and the running boost gives 500, together 700.
  // Both shares are taken from the basic value, not from each other.
  EXPECT_DOUBLE_EQ(G::GetResourceCapacity(&farm, V::Effect), 700);
  EXPECT_DOUBLE_EQ(G::GetResourceCapacity(&farm, V::Total), 1700);
  // The end is exclusive: at exactly begin plus duration the boost no longer counts, and only the
  // 200 from the effect remain.
  services_.transport.serverTick = 100 * kSec;  // ended
  EXPECT_DOUBLE_EQ(G::GetResourceCapacity(&farm, V::Effect), 200);
  EXPECT_DOUBLE_EQ(G::GetResourceCapacityAll(BuildingType::BT_Farm, V::Total), 1200);
  // The expected figure comes from the storage limit, not from the output: (50000 + 10000) x 1.1 =
  // 66000. The fixed amount is added before the percentage; the other order would give 65000.
  EXPECT_NEAR(G::GetResourceProduceAmountPerHour(&farm, V::Basic), 66000, 1e-6);
  EXPECT_NEAR(G::GetResourceProduceAmountPerHourAll(BuildingType::BT_Farm, V::Basic), 66000, 1e-6);
  // No quarry was built, so there is nothing to sum.
  EXPECT_EQ(G::GetResourceProduceAmountPerHourAll(BuildingType::BT_Quarry, V::Basic), 0);

  // 3600 an hour is one a second: ten need more than ten seconds.
  EXPECT_FALSE(G::CheckResourceGatherAble(info, 10, 10 * kSec));
  EXPECT_TRUE(G::CheckResourceGatherAble(info, 10, 11 * kSec));
  buildings_->BuildingAbility_Farm[0].HourlyOutput = 0;  // produces nothing: never ready
  EXPECT_FALSE(G::CheckResourceGatherAble(info, 10, 1000 * kSec));
}

// Compares the gathering rate with and without the alliance farm, then for resources that have no
// weight row.
TEST_F(DerivedNumbersTest, GatheringRateAddsTheCastleShareAndTheAllianceFarm) {
  auto resources = std::make_shared<nDataTables::cResourceTable>();
  nDataTables::cResource_Attribute food;
  food.ResourceType = StackableType::RT_Food, food.ResourceWeight = 1;
  resources->Resource_Attribute.push_back(food);
  datatables::Install(resources);
  nDataTables::cBuildingAbility_Effect_Castle castle;
  // An hourly value: 360 / 3600 = 0.1 a second, which is the fraction seen in both rates below.
  castle.Level = 4, castle.Effect1Value = 360;
  buildings_->BuildingAbility_Effect_Castle.push_back(castle);
  Build(BuildingType::BT_Castle, 4);
  EXPECT_NEAR(G::GetResourceGatheringAmountPerSec(StackableType::RT_Food, false), 12.1, 1e-6);
  // The alliance farm adds 12 and leaves the castle share alone; doubling the whole rate would
  // give 24.2.
  EXPECT_NEAR(G::GetResourceGatheringAmountPerSec(StackableType::RT_Food, true), 24.1, 1e-6);
  // No weight row: nothing gathered rather than a division by zero.
  EXPECT_DOUBLE_EQ(G::GetResourceGatheringAmountPerSec(StackableType::RT_Wood, false), 0);
  EXPECT_DOUBLE_EQ(G::GetResourceGatheringAmountPerSec(StackableType::ST_GoldCoin, false), 0);
}

TEST_F(DerivedNumbersTest, DepotProtectionAndWishYieldFollowTheirBuildingsRow) {
  // These two checks must run before any depot or fountain is built, since they pin the result for
  // a missing building.
  EXPECT_DOUBLE_EQ(G::GetDepotsProtectableMaxAmount(StackableType::RT_Food), 0);  // no depot
  EXPECT_EQ(G::GetWishResourceAmount(StackableType::RT_Food, 2), 0);              // no fountain
  nDataTables::cBuildingAbility_Depot depot;
  depot.Level = 3, depot.ProtectFoodRes = 5000, depot.ProtectIronRes = 700;
  buildings_->BuildingAbility_Depot.push_back(depot);
  Build(BuildingType::BT_Depot, 3);
  nDataTables::cBuildingAbility_FountainOfGoddess fountain;
  fountain.Level = 2, fountain.FirstGetFoodResource = 1000;
  buildings_->BuildingAbility_FountainOfGoddess.push_back(fountain);
  Build(BuildingType::BT_FountainOfGoddess, 2);
  auto consts = std::make_shared<nDataTables::cConstValueTable>();
  for (auto [type, value] :
       {std::pair{nDataTables::ConstValueType::CVT_PayForGoddessAdditionalAmountFixedRate, 0.5f},
        {nDataTables::ConstValueType::CVT_PayForGoddessAdditionalAmountLevelPerRate, 0.1f}}) {
    nDataTables::cConstValue row;
    row.ConstValueType = type, row.Float_value = value;
    consts->ConstValue.push_back(row);
  }
  datatables::Install(consts);
  Bonus(EffectGroupType::EG_DepotStorage, 20, 0);
  Bonus(EffectGroupType::EG_GetResourceAmountbyWish, 10, 7);

  EXPECT_DOUBLE_EQ(G::GetDepotsProtectableMaxAmount(StackableType::RT_Food), 6000);
  // Each resource reads its own column of the depot row before the 20 % is added: 700 x 1.2 = 840,
  // as 5000 x 1.2 = 6000 for food. Gold coins have no such column and stay at 0.
  EXPECT_DOUBLE_EQ(G::GetDepotsProtectableMaxAmount(StackableType::RT_Iron), 840);
  EXPECT_DOUBLE_EQ(G::GetDepotsProtectableMaxAmount(StackableType::ST_GoldCoin), 0);
  // 1000 + floor(2 x 10 x (0.5 + 2 x 0.1)) = 1014, raised by 10 % and 7, truncated.
  EXPECT_EQ(G::GetWishResourceAmount(StackableType::RT_Food, 2), 1122);
  // A resource the fountain does not give keeps only the fixed part of the wish bonus.
  EXPECT_EQ(G::GetWishResourceAmount(StackableType::ST_GoldCoin, 2), 7);
}

TEST_F(DerivedNumbersTest, UpkeepCountsTownAndSingleMarchesButNotRallies) {
  auto units = std::make_shared<nDataTables::cUnitTable>();
  nDataTables::cUnit_Attribute row;
  row.UnitTypeName = nDataTables::UnitType(1), row.FoodCost = 0.5f;
  units->Unit_Attribute.push_back(row);
  datatables::Install(units);
  pc::UnitObj u;
  // Type matches UnitTypeName in the attribute row, which is how the food cost of 0.5 is found.
  u.Type = 1, u.Count = 10;
  Town().MyTroopInTown_data->Troop = std::make_shared<pc::TroopObj>();
  Town().MyTroopInTown_data->Troop->Units = std::vector{u};
  pc::SingleMarchInfo march;
  march.Troop = std::make_shared<pc::TroopObj>();
  march.Troop->Units = std::vector{u, u};
  pc::MultiMarchInfo rally;
  Town().MyMarchList_data->SingleInfoList = std::vector{march};
  Town().MyMarchList_data->MultiInfoList = std::vector{rally};
  // Ten units in town and two groups of ten on the march make 30, and 30 x 0.5 = 15.
  EXPECT_DOUBLE_EQ(G::GetTroopConsumeFood(), 15);
}

// Effects with the same id are added up across buildings, and the list keeps the order in which
// the ids were first met.
TEST_F(DerivedNumbersTest, InsigniaEffectsSumPerIdInOrderOfFirstAppearance) {
  auto insignia = std::make_shared<nDataTables::cInsigniaTable>();
  for (auto [type, id, value] : {std::tuple{BuildingType::BT_Castle, 4, 5.0f},
                                 {BuildingType::BT_Gate, 4, 7.0f},
                                 {BuildingType::BT_Gate, 9, 1.0f}}) {
    nDataTables::cInsignia_Effect row;
    row.BuildingType = type, row.Level = 1, row.EffectTypeID = EffectTypeID(id);
    row.Value = value;
    insignia->Insignia_Effect.push_back(row);
    nDataTables::cInsignia_Attribute attr;
    attr.BuildingType = type, attr.Level = 1, attr.Power = 100;
    insignia->Insignia_Attribute.push_back(attr);
  }
  datatables::Install(insignia);
  Build(BuildingType::BT_Castle, 3), Build(BuildingType::BT_Gate, 3);
  // The buildings stand at level 3 but carry no insignia yet. The insignia level, not the building
  // level, selects the rows, so the list is empty and the power is 0.
  EXPECT_TRUE(G::GetBuildingInsigniaTotalEffectList().empty());
  EXPECT_DOUBLE_EQ(G::GetBuidingInsigniaPower(), 0);
  for (auto& b : *Town().MyBuildingInfo_data->Buildings) b.InsigniaLv = 1;
  const auto list = G::GetBuildingInsigniaTotalEffectList();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].EffectTypeID, 4);
  // Castle 5 and gate 7 share id 4 and merge into 12; id 9 comes from the gate alone and follows
  // as a second entry.
  EXPECT_FLOAT_EQ(list[0].EffectValue, 12);
  EXPECT_EQ(list[1].EffectTypeID, 9);
  EXPECT_EQ(G::GetMaxBuildingInsigniaLevel(BuildingType::BT_Gate), 1);
  // No prison was built in this test, and the expected position is still 1.
  EXPECT_EQ(G::GetBuildingPos(BuildingType::BT_Prison), 1);
}

// Walks through the reasons for refusing a resource boost and then a locked content, checking the
// message as well as the result.
TEST_F(DerivedNumbersTest, BoostAndContentChecksSayWhyTheyRefuse) {
  auto items = std::make_shared<nDataTables::cItemTable>();
  nDataTables::cItem_ResourceBoost boost;
  boost.ItemTypeNum = nDataTables::ItemType(601), boost.BuildingType = BuildingType::BT_Farm;
  items->Item_ResourceBoost.push_back(boost);
  nDataTables::cItem_List item;
  // With 0 a boost cannot be used while another one runs on the same building; the test later sets
  // it to 1 to lift that rule.
  item.ItemTypeNum = nDataTables::ItemType(601), item.DuplicatedUse = 0;
  items->Item_List.push_back(item);
  datatables::Install(items);
  rules::GameUtils::SetDic_Item_List();
  Build(BuildingType::BT_Farm, 1, 11);
  auto farms = std::make_shared<pc::RspMyTownFarmInfoList_data>();
  pc::TownFarmInfo info;
  info.BuildingPos = 11, info.BoostBeginTick = 0, info.BoostDurSec = 100;
  farms->InfoList = std::vector{info};
  Town().MyTownFarmInfoList_data = farms;

  EXPECT_FALSE(G::CheckPossibleReousrceBoost(11, true, 100 * kSec));  // ends now: still blocks
  EXPECT_TRUE(G::CheckPossibleReousrceBoost(11, true, 101 * kSec));
  EXPECT_FALSE(G::CheckPossibleReousrceBoost(12, true, 101 * kSec));  // nothing there
  // Two refusals, two different texts: the first for the boost still running, the second for the
  // empty position. The accepted call between them leaves no notice.
  EXPECT_EQ(notices_.shown, (std::vector<std::string>{"ok:String_UI_InventoryShop:10038",
                                                      "ok:String_UI_InventoryShop:10039"}));
  datatables::ItemTable()->Item_List[0].DuplicatedUse = 1;
  // Run again after the row was edited, before the next check depends on the new value.
  rules::GameUtils::SetDic_Item_List();
  // The first boost is still running at second 50, so only the changed duplicate setting lets this
  // one pass.
  EXPECT_TRUE(G::CheckPossibleReousrceBoost(11, false, 50 * kSec));
  {
    // A farm whose content the castle has not opened takes no boost (it once took one).
    datatables::StoreServices store;
    nDataTables::cContentLimit_Data locked;
    // The farm opens at castle level 10 and the castle built below is level 9, one short.
    locked.OpenBuildingType = BuildingType::BT_Farm, locked.OpenCastleLevel = 10;
    buildings_->ContentLimit_Data.push_back(locked);
    Build(BuildingType::BT_Castle, 9);
    notices_.shown.clear();
    EXPECT_FALSE(G::CheckPossibleReousrceBoost(11, true, 50 * kSec));
    // A farm that is still locked gives the same text as a position with nothing on it.
    EXPECT_EQ(notices_.shown, std::vector<std::string>{"ok:String_UI_InventoryShop:10039"});
    // Removed so that the limit on the farm does not mix with the content row of the next part.
    buildings_->ContentLimit_Data.clear();
  }

  notices_.shown.clear();
  nDataTables::cContentLimit_Data content;
  content.ContentTypeGroup = nDataTables::ContentTypeGroup(3), content.OpenCastleLevel = 10;
  content.ContentNameStringKey = 77;
  buildings_->ContentLimit_Data.push_back(content);
  Build(BuildingType::BT_Castle, 9);
  services_.localization.texts[{"String_UI_Common", 60000}] = "{0} at {1}";
  // With the last argument false the refusal is silent; the same check with true raises the toast.
  EXPECT_FALSE(G::CheckContentsLimit(nDataTables::ContentTypeGroup(3), false));
  EXPECT_TRUE(notices_.shown.empty());
  EXPECT_FALSE(G::CheckContentsLimit(nDataTables::ContentTypeGroup(3), true));
  // The placeholders take the name of the content first and the required castle level second, not
  // the current level 9.
  EXPECT_EQ(notices_.shown, std::vector<std::string>{"toast:String_Name_Contents:77 at 10"});
  rules::GameUtils::SetDic_Item_List();
}

TEST_F(DerivedNumbersTest, BuildingNamesTakeTheFirstRowOrTheNationsRow) {
  // The order of the rows matters: nation 0 comes first and is what a plain first-row lookup
  // finds.
  for (auto [nation, key] : {std::pair{0, "100"}, {3, "103"}}) {
    nDataTables::cBuildingDisplay_Data row;
    row.BuildingType = BuildingType::BT_HallOfWar;
    row.NationType = nDataTables::NationType(nation);
    row.Building_Name = key;
    buildings_->BuildingDisplay_Data.push_back(row);
  }
  test::FakeOwnTown own;
  own.nation = 3;
  services_.localization.texts[{"String_UI_Field", 10144}] = "{0} {1}";
  EXPECT_EQ(G::GetBuildingName(BuildingType::BT_HallOfWar), "String_Name_Building:100");
  // This text uses the row of the player's own nation, 3, while GetBuildingName above ignores the
  // nation and keeps the first row.
  EXPECT_EQ(G::GetLackBuildingLVText(BuildingType::BT_HallOfWar, 5), "String_Name_Building:103 5");
}

// Each set bit of the flag picks the row whose RankFlag equals the bit number, and the rows found
// are ordered by rising Priority.
TEST_F(DerivedNumbersTest, DeckFlagBitsSelectRowsSortedByPriority) {
  auto deck = std::make_shared<nDataTables::cDeckManagerTable>();
  for (auto [bit, priority, march] : {std::tuple{0, 20, 1}, {5, 10, 0}, {63, 30, 0}}) {
    nDataTables::cDeck_Display row;
    row.RankFlag = bit, row.Priority = priority, row.MarchFlag = march;
    deck->Deck_Display.push_back(row);
  }
  datatables::Install(deck);
  EXPECT_TRUE(G::ConvertDeckDisplayList(0).empty());
  EXPECT_EQ(G::ConvertDeckDisplay(0), nullptr);
  EXPECT_EQ(G::ConvertShowableFlagDeckList(0), nullptr);
  // The 64-bit literal is needed, as shifting a plain int by 63 would be undefined.
  const uint64_t flag = (1ull << 0) | (1ull << 5) | (1ull << 63) | (1ull << 7);  // 7: no row
  const auto list = G::ConvertDeckDisplayList(flag);
  ASSERT_EQ(list.size(), 3u);
  // Priority 10 comes before 20 and 30, so the order is bit 5, bit 0, bit 63, which is neither the
  // order of the bits nor that of the table.
  EXPECT_EQ(list[0]->RankFlag, 5);
  EXPECT_EQ(list[1]->RankFlag, 0);
  EXPECT_EQ(list[2]->RankFlag, 63);
  EXPECT_EQ(G::ConvertDeckDisplay(flag)->RankFlag, 5);
  // Bit 0 wins here although bit 5 has the lower priority number, because its row is the only one
  // with MarchFlag set.
  EXPECT_EQ(G::ConvertShowableFlagDeckList(flag)->RankFlag, 0);
}

TEST_F(DerivedNumbersTest, DefenceWeaponsCountAndPower) {
  EXPECT_EQ(G::GetCurDefensWeaponCount(), 0);
  EXPECT_DOUBLE_EQ(G::GetDefenseWeaponPower(), 0);
  auto table = std::make_shared<nDataTables::cDefenseWeaponTable>();
  nDataTables::cDefenseWeapon_Attribute row;
  row.DefenseWeaponType = nDataTables::DefenseWeaponType(2), row.Power = 1.5f;
  table->DefenseWeapon_Attribute.push_back(row);
  datatables::Install(table);
  pc::DefenseWeaponObj a, b;
  a.Type = 2, a.Count = 3, b.Type = 2, b.Count = 1;
  // Two separate entries of one type are added together: 3 + 1 = 4 weapons, and 4 x 1.5 = 6 power.
  Town().DefenseWeaponInfo_data->DefenseWeapon = std::vector{a, b};
  EXPECT_EQ(G::GetCurDefensWeaponCount(), 4);
  EXPECT_DOUBLE_EQ(G::GetDefenseWeaponPower(), 6);
}

// Checks both edges of the revival count against the troop limit of 100, then the conditions for
// changing the nation one after another.
TEST_F(DerivedNumbersTest, RevivalAndNationChangeRefusals) {
  nDataTables::cBuildingAbility_Castle castle;
  castle.Level = 1, castle.MaxTroops = 100;
  buildings_->BuildingAbility_Castle.push_back(castle);
  Build(BuildingType::BT_Castle, 1);
  EXPECT_FALSE(G::CheckPossibleRevival(0));
  EXPECT_TRUE(G::CheckPossibleRevival(100));  // exactly the limit
  EXPECT_FALSE(G::CheckPossibleRevival(101));
  // Zero units and one unit too many are refused with different texts, in this order.
  EXPECT_EQ(notices_.shown,
            (std::vector<std::string>{"toast:String_UI_Spirit:36", "toast:String_UI_Spirit:26"}));

  notices_.shown.clear();
  // Entries with default values are enough, as their presence alone leads to the refusal.
  Town().MyMarchList_data->SingleInfoList = std::vector<pc::SingleMarchInfo>(1);
  Town().MyTownTrainingInfoList_data->InfoList = std::vector<pc::TownTrainingInfo>(1);
  EXPECT_FALSE(G::CheckAbleChangeNation());
  // A march and a training are both under way, yet a single popup appears: the check stops at its
  // first refusal.
  EXPECT_EQ(notices_.shown,
            std::vector<std::string>{"ok:String_UI_Nation:40012/String_UI_Nation:40013"});
  // Both lists are emptied so that the item and gold check is the next one reached.
  Town().MyMarchList_data->SingleInfoList->clear();
  Town().MyTownTrainingInfoList_data->InfoList->clear();
  // No item and exactly the price in gold coins: refused without a word.
  auto items = std::make_shared<nDataTables::cItemTable>();
  nDataTables::cItem_List change;
  change.ItemTypeNum = nDataTables::ItemType::IT_ChangeNation, change.GoldCoinCost = 500;
  items->Item_List.push_back(change);
  datatables::Install(items);
  rules::GameUtils::SetDic_Item_List();
  pc::Resource gold;
  gold.Type = static_cast<uint16_t>(StackableType::ST_GoldCoin), gold.Amount = 500;
  Town().MyWalletInfo_data->Wallet->FreeGoldCoinWallet = std::vector{gold};
  notices_.shown.clear();
  EXPECT_FALSE(G::CheckAbleChangeNation());
  EXPECT_TRUE(notices_.shown.empty());
  // One coin above the price of 500 is the smallest amount that passes.
  Town().MyWalletInfo_data->Wallet->FreeGoldCoinWallet->back().Amount = 501;
  EXPECT_TRUE(G::CheckAbleChangeNation());
  // The tables outlive the test, so they are emptied first and the item lookup is then rebuilt
  // from the empty state. In the other order it would still be built from the price row.
  datatables::DataTables::instance().Reset();
  rules::GameUtils::SetDic_Item_List();
}

TEST_F(DerivedNumbersTest, TechnologyPowerCountsTheCurrentLevelOnly) {
  EXPECT_DOUBLE_EQ(G::GetTechnologyPower(), 0);
  auto tech = std::make_shared<nDataTables::cTechnologyTable>();
  nDataTables::cTechnology_Attribute attr;
  attr.TechnologyType = nDataTables::TechnologyType(2);
  // The category leads from the attribute row to the sheet that holds the levels, here
  // Technology_Technique.
  attr.TechnologyCategoryType = nDataTables::TechnologyCategoryType::TCT_Technique;
  tech->Technology_Attribute.push_back(attr);
  for (auto [level, power] : {std::pair{1, 5}, {2, 10}}) {
    nDataTables::cTechnology_Technique row;
    row.TechnologyCategoryType = nDataTables::TechnologyCategoryType::TCT_Technique;
    row.TechnologyType = nDataTables::TechnologyType(2);
    row.TechnologyLevel = level, row.Power = power;
    tech->Technology_Technique.push_back(row);
  }
  datatables::Install(tech);
  pc::TechnologyInfo learned;
  learned.TechnologyType = 2, learned.Level = 2;
  pc::TechnologyInfo unknown;  // no attribute row: adds nothing
  unknown.TechnologyType = 9, unknown.Level = 1;
  Town().MyLearnedTechnologies_data->TechInfoList = std::vector{learned, unknown};
  // Level 2 counts with its own 10; adding the 5 of level 1 as well would give 15.
  EXPECT_DOUBLE_EQ(G::GetTechnologyPower(), 10);
}

TEST(SpiritsAndNation, TextsAndSides) {
  // This test does not use the fixture, so it sets up the core services itself before any text is
  // looked up.
  test::ScopedCoreServices services;
  const struct {
    float rate;
    std::string text;
  } rates[] = {{0.555f, "55:55"}, {1.0f, "56:100"}, {1.234f, "56:123"}};
  for (int key : {55, 56}) {
    services.localization.texts[{"String_UI_Spirit", key}] = std::to_string(key) + ":{0}";
  }
  for (const auto& r : rates) EXPECT_EQ(G::GetSpiritEffectString(r.rate), r.text);
  EXPECT_EQ(G::GetGreatmanOwnerNickname(std::string("ABC"), "Nick"), "(ABC)Nick");
  // An empty tag and a missing one are treated alike: the name stands alone, without empty
  // brackets.
  EXPECT_EQ(G::GetGreatmanOwnerNickname(std::string(), "Nick"), "Nick");
  EXPECT_EQ(G::GetGreatmanOwnerNickname(std::nullopt, "Nick"), "Nick");
  using N = nDataTables::NationType;
  EXPECT_EQ(G::GetNationTypeWestOrEast(N::NT_India), N::NT_East);
  EXPECT_EQ(G::GetNationTypeWestOrEast(N::NT_Persia), N::NT_West);
  // A number that belongs to neither side gives NT_None instead of a default side.
  EXPECT_EQ(G::GetNationTypeWestOrEast(N(11)), N::NT_None);
  EXPECT_EQ(G::GetNationName(nDataTables::ArtifactDisplayCategoryType::ADCT_Common),
            "String_UI_Artifact:40004");
}

}  // namespace
}  // namespace effect_test
