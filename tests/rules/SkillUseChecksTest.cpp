/*
 * Checks whether a great man's or a world treasure's skill may be used now, and which notice the
 * player sees when it may not. Each test fills the skill tables and the town's server replies,
 * asks the rule, and compares both the answer and the recorded popups. The popups collect in one
 * list across calls, so a test either clears it between steps or expects the whole sequence at its
 * end. Limits are probed on both sides: exactly full and one over, ending now and one tick later.
 */
#include <string>
#include <vector>

#include "EffectFixture.h"
#include "core/MyAllianceInfo.h"
#include "core/QuestEventHolders.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/BattleRecords.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/TroopCommands.h"
#include "protocol/WorldContentCommands.h"
#include "rules/hero/SkillUseChecks.h"
#include "rules/text/Notices.h"
#include "support/Ticks.h"
#include "tables/groups/GreatmanTable.h"
#include "tables/groups/WorldTreasureTable.h"

namespace effect_test {
namespace {

namespace G = rules::GameUtils;
using core::services::NetGameState;
using nDataTables::DisplayDirection;
using nDataTables::GreatmanSkillSlotType;
using nDataTables::GreatManType;
using nDataTables::WorldTreasureSkillType;
using nDataTables::WorldTreasureSkillTypeGroup;

// Stands in for the popup service and keeps the texts in call order. The "ok:" or "toast:" prefix
// records which kind of popup was asked for, so a test fails on the wrong kind as well as on the
// wrong text.
class Toasts : public rules::NoticeSink {
 public:
  std::vector<std::string> shown;
  void OpenOKPopup(const std::string& explain) override { shown.push_back("ok:" + explain); }
  void OpenNotifyPopup(const std::string& text) override { shown.push_back("toast:" + text); }
};

// These ids serve only to link rows: the same number has to appear in the mapping row, in the
// display or active row and in the call.
constexpr auto kMan = GreatManType(3);
constexpr auto kSlot = GreatmanSkillSlotType::GSST_Slot1;
constexpr auto kSkill = nDataTables::GreatmanSkillType(7);
constexpr auto kTreasureSkill = WorldTreasureSkillType(11);
using testsupport::kSec;
// The server tick set for each test. End times are written relative to it, so the results don't
// depend on the real clock.
constexpr int64_t kNow = 1000 * kSec;

class SkillUseChecksTest : public EffectTest {
 protected:
  // The base fixture goes first, since its services are adjusted here. Tests push rows after
  // Install, which works because the installed tables are the very objects that greatmen_ and
  // treasures_ point to.
  void SetUp() override {
    EffectTest::SetUp();
    // The sink in use before is kept, because toasts_ dies with the fixture and must not stay
    // registered.
    previous_ = core::services::Set<rules::NoticeSink>(&toasts_);
    datatables::Install(greatmen_);
    datatables::Install(treasures_);
    services_.transport.serverTick = kNow;
    // Only key 40 gets a real text. Other keys come out as "table:key", such as
    // "String_Explain_NotiPopUp:36", which lets the tests tell notices apart by key.
    services_.localization.texts[{"String_Explain_NotiPopUp", 40}] = "no {0}";
  }
  void TearDown() override {
    core::services::Set<rules::NoticeSink>(previous_);
    EffectTest::TearDown();
  }
  // The great man's slot-1 skill shows in that direction.
  void Skill(DisplayDirection direction) {
    // Two rows are needed: the first leads from great man and slot to the skill, the second from
    // that skill to its direction, which selects the check to run.
    nDataTables::cGreatman_SkillMapping map;
    map.GreatManType = kMan, map.GreatmanSkillSlotType = kSlot, map.GreatmanSkillType = kSkill;
    greatmen_->Greatman_SkillMapping.push_back(map);
    nDataTables::cGreatmanSkillDisplay display;
    display.GreatmanSkillType = kSkill, display.GreatmanDisplayDirection = direction;
    greatmen_->GreatmanSkillDisplay.push_back(display);
  }
  bool Use() { return G::CheckUseGreatmanSkill(kMan, kSlot); }
  // Appends the skill's rows but replaces the whole cooldown list. A second call in one test
  // therefore needs both row lists cleared first. With coolEnd left at 0 the skill is not cooling
  // down.
  void Treasure(WorldTreasureSkillTypeGroup group, int32_t level, int64_t coolEnd = 0) {
    nDataTables::cWorldTreasure_SkillMapping map;
    map.WorldTreasureSkillType = kTreasureSkill, map.WorldTreasureSkillGroup = group;
    treasures_->WorldTreasure_SkillMapping.push_back(map);
    nDataTables::cWorldTreasureSkill_Active active;
    active.WorldTreasureSkillType = kTreasureSkill, active.SkillLevelLimit = level;
    // The same type number as in Duration(), which ties the skill to the record of its running
    // effect.
    active.DurationActiveSkillType = nDataTables::DurationActiveSkillType(1);
    treasures_->WorldTreasureSkill_Active.push_back(active);
    auto cool = std::make_shared<pc::RspGetWorldTreasureSkillCoolTimeInfo_data>();
    pc::WorldTreasureSkillCoolTimeInfo entry;
    entry.SkillType = static_cast<uint16_t>(kTreasureSkill), entry.CooldownEndTick = coolEnd;
    cool->SkillCoolTimeList = std::vector<pc::WorldTreasureSkillCoolTimeInfo>{entry};
    core::GameData::WorldTreasureData->skillCoolTimeInfo = cool;
  }
  // Replaces the list with a single running effect. It is on while its end is not past and uses
  // remain.
  void Duration(int64_t end, int32_t remain) {
    pc::DurationActive d;
    d.DurationActiveSkillType = 1, d.EndTick = end, d.RemainCount = remain;
    core::GameData::durationActiveSkillList =
        std::make_shared<std::vector<pc::DurationActive>>(std::vector<pc::DurationActive>{d});
  }

  Toasts toasts_;
  rules::NoticeSink* previous_ = nullptr;
  std::shared_ptr<nDataTables::cGreatmanTable> greatmen_ =
      std::make_shared<nDataTables::cGreatmanTable>();
  std::shared_ptr<nDataTables::cWorldTreasureTable> treasures_ =
      std::make_shared<nDataTables::cWorldTreasureTable>();
};

TEST_F(SkillUseChecksTest, DirectionsMapToTheStateTheirEffectShowsIn) {
  const std::vector<std::pair<std::vector<int>, NetGameState>> cases = {
      {{1, 2, 5, 7, 10, 11, 14, 18, 22, 24, 25, 28, 32}, NetGameState::MyTown},
      {{3, 6, 8, 9, 12, 15, 16, 17, 19, 20, 21, 23, 33, 40}, NetGameState::Field},
      {{0, 4, 13, 41, 42}, NetGameState::None},
  };
  for (const auto& [directions, state] : cases)
    for (int d : directions)
      EXPECT_EQ(G::GetGameStateByDisplayDirection(DisplayDirection(d)), state) << d;
}

TEST_F(SkillUseChecksTest, ASkillWithoutDisplayRowIsRefusedSilently) {
  // No Skill() call came before, so neither the mapping nor the display row exists.
  EXPECT_FALSE(Use());
  EXPECT_TRUE(toasts_.shown.empty());
}

TEST_F(SkillUseChecksTest, UnitSkillFitsAtExactlyFullCapacityAndNotOneOver) {
  Skill(DisplayDirection::DD_CreatSiegeBarrackHighestTearUnit);
  EXPECT_FALSE(Use());  // no siege barrack yet
  // Key 40's text with an empty value put in for {0}, hence the trailing blank.
  EXPECT_EQ(toasts_.shown.back(), "toast:no ");
  nDataTables::cBuildingAbility_Castle castle;
  // The castle's 40 troops are the capacity that the units in training are counted against.
  castle.Level = 1, castle.MaxTroops = 40;
  buildings_->BuildingAbility_Castle.push_back(castle);
  Build(BuildingType::BT_Castle, 1, 1);
  Build(BuildingType::BT_SiegeBarrack, 1, 2);
  auto training = std::make_shared<pc::RspMyTownTrainingInfoList_data>();
  pc::TownTrainingInfo t;
  t.Unit = std::make_shared<pc::UnitObj>();
  t.Unit->Count = 40;
  training->InfoList = std::vector<pc::TownTrainingInfo>{t};
  Town().MyTownTrainingInfoList_data = training;
  // Drops the barrack notice, so the final comparison also proves that the successful check showed
  // nothing.
  toasts_.shown.clear();
  EXPECT_TRUE(Use());
  // 41 of 40 is refused, while 40 of 40 passed: the limit itself is still allowed.
  t.Unit->Count = 41;
  training->InfoList = std::vector<pc::TownTrainingInfo>{t};
  EXPECT_FALSE(Use());
  EXPECT_EQ(toasts_.shown, (std::vector<std::string>{"toast:String_Explain_NotiPopUp:36"}));
}

TEST_F(SkillUseChecksTest, WeaponSkillCountsTheWorkshopsCraftOnlyWhileItRuns) {
  Skill(DisplayDirection::DD_DefenseWeaponCraft);
  nDataTables::cBuildingAbility_BattleWorkshop row;
  // Room for 10 weapons. With 6 held, a running craft of 4 fits and one of 5 does not.
  row.Level = 1, row.MaxDefenseWeapon = 10;
  buildings_->BuildingAbility_BattleWorkshop.push_back(row);
  Build(BuildingType::BT_BattleWorkshop, 1, 5);
  auto held = std::make_shared<pc::RspGetMyDefenseWeaponInfo_data>();
  held->DefenseWeapon = std::vector<pc::DefenseWeaponObj>{{.Type = 1, .Count = 6}};
  Town().DefenseWeaponInfo_data = held;
  auto craft = std::make_shared<pc::RspGetDefenseWeaponCraftInfo_data>();
  craft->BattleWorkshopInfo = std::make_shared<pc::MyTownBattleWorkshopInfo>();
  craft->BattleWorkshopInfo->CraftDefenseWeapon =
      std::make_shared<pc::DefenseWeaponObj>(pc::DefenseWeaponObj{.Type = 1, .Count = 5});
  Town().DefenseWeaponCraftInfo_data = craft;
  // The workshop was built last, so it is the list's last entry. Holding a reference lets the test
  // change its state in place.
  pc::BuildingObj& workshop = Town().MyBuildingInfo_data->Buildings->back();
  // Idle: the craft record left from before is not counted (6 of 10).
  EXPECT_TRUE(Use());
  for (uint16_t state : {15, 16}) {  // crafting, crafting done: 6 + 5 over 10
    workshop.State = state;
    // Cleared on each pass, since both states are expected to give exactly one notice.
    toasts_.shown.clear();
    EXPECT_FALSE(Use()) << state;
    EXPECT_EQ(toasts_.shown, (std::vector<std::string>{"toast:String_Explain_NotiPopUp:36"}));
  }
  // The workshop is still in state 16 from the loop, so the craft does count here: 6 + 4 = 10.
  craft->BattleWorkshopInfo->CraftDefenseWeapon->Count = 4;  // 10 of 10 still fits
  EXPECT_TRUE(Use());
}

TEST_F(SkillUseChecksTest, RuinsSkillNeedsARunningExploration) {
  Skill(DisplayDirection::DD_CompleteSearchingTownRuin);
  auto ruins = std::make_shared<pc::RspTownRuinsInfo_data>();
  ruins->Info = std::make_shared<pc::MyTownRuinsInfo>();
  Town().TownRuinsInfo_data = ruins;
  // The reply is there but no exploration was started; this gives the notice with key 39.
  EXPECT_FALSE(Use());
  ruins->Info->ExploreTimeType = 1;
  // An end equal to the current tick is over and gives key 43. One tick later still runs. The
  // duration skills below treat the same instant the other way.
  ruins->Info->ExploreEndTick = kNow;  // already over
  EXPECT_FALSE(Use());
  ruins->Info->ExploreEndTick = kNow + 1;
  EXPECT_TRUE(Use());
  EXPECT_EQ(toasts_.shown, (std::vector<std::string>{"toast:String_Explain_NotiPopUp:39",
                                                     "toast:String_Explain_NotiPopUp:43"}));
}

TEST_F(SkillUseChecksTest, PassiveOrCoolingTreasureSkillsAreNeverUsableNorCounted) {
  Treasure(WorldTreasureSkillTypeGroup::WTSTG_Passive, 0);
  // Refused without a notice although the flag is true; the check for an empty list further down
  // covers this call too.
  EXPECT_FALSE(G::CheckUseWorldTreasureSkill(kTreasureSkill, true));
  EXPECT_EQ(G::GetWorldTreasureUseableSkillCnt(), 0);
  // Treasure() appends, so without clearing, the passive row of the same skill would stay in front
  // of the new one.
  treasures_->WorldTreasure_SkillMapping.clear();
  treasures_->WorldTreasureSkill_Active.clear();
  // Cools for one more second and asks for castle level 5. No level notice appears yet, so the
  // cooldown is decided first.
  Treasure(WorldTreasureSkillTypeGroup::WTSTG_DurationActive, 5, kNow + kSec);
  EXPECT_FALSE(G::CheckUseWorldTreasureSkill(kTreasureSkill, true));
  EXPECT_TRUE(toasts_.shown.empty());  // cooling down: silent even with the notice flag
  core::GameData::WorldTreasureData->skillCoolTimeInfo->SkillCoolTimeList->front().CooldownEndTick =
      0;
  EXPECT_FALSE(G::CheckUseWorldTreasureSkill(kTreasureSkill, true));  // castle below level 5
  EXPECT_EQ(toasts_.shown, (std::vector<std::string>{"toast:String_UI_WorldTreasure:21"}));
  // Level 5 meets the limit of 5 exactly.
  Build(BuildingType::BT_Castle, 5, 1);
  EXPECT_TRUE(G::CheckUseWorldTreasureSkill(kTreasureSkill, false));
  EXPECT_EQ(G::GetWorldTreasureUseableSkillCnt(), 1);
}

TEST_F(SkillUseChecksTest, DurationSkillAimsAtShieldlessTownsOfOtherAlliancesWhileOn) {
  // Level limit 0, so no castle has to be built for this test.
  Treasure(WorldTreasureSkillTypeGroup::WTSTG_DurationActive, 0);
  core::GameData::MyAllianceInfo->MyAllianceInfo_data->Info->MyAlliance->UUID = "mine";
  pc::FieldTownShortInfo town;
  town.AllianceUUID = "mine";
  // The town is both of the own alliance and shielded. The first refusal gives key 25, so the
  // alliance is tested before the shield.
  town.IsShieldOn = true;
  Duration(kNow, 1);  // ending exactly now still counts as on
  EXPECT_FALSE(G::CheckUseWorldTreasureSkill(kTreasureSkill, town, true));
  town.AllianceUUID = "other";
  EXPECT_FALSE(G::CheckUseWorldTreasureSkill(kTreasureSkill, town, true));
  town.IsShieldOn = false;
  EXPECT_TRUE(G::CheckUseWorldTreasureSkill(kTreasureSkill, town, true));
  EXPECT_TRUE(G::CheckWorldtreasureDurationSkillActiveTime());
  EXPECT_EQ(G::GetRunningDurationSkill(), kTreasureSkill);  // the town tile's attack aims it
  // The end lies in the future, but with no uses remaining the effect counts as off.
  Duration(kNow + kSec, 0);                                 // no uses left
  // The value returned when no duration skill is running; it is not a sign that this skill is on.
  EXPECT_EQ(G::GetRunningDurationSkill(), nDataTables::WorldTreasureSkillType::WTST_MjolnirSkill_1);
  EXPECT_FALSE(G::CheckUseWorldTreasureSkill(kTreasureSkill, town, true));
  // The same refusal with the notice flag off adds nothing, so the list ends with one entry of key
  // 28. The successful check added none either.
  EXPECT_FALSE(G::CheckUseWorldTreasureSkill(kTreasureSkill, town, false));
  EXPECT_EQ(toasts_.shown, (std::vector<std::string>{"ok:String_UI_WorldTreasure:25",
                                                     "ok:String_UI_WorldTreasure:26",
                                                     "ok:String_UI_WorldTreasure:28"}));
}

}  // namespace
}  // namespace effect_test
