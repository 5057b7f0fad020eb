/*
 * Checks how the hub uses skills: a greatman's skills, world-treasure skills, and treasure skills
 * that the server pushes for other lords. A use runs as a chain of request, reply, recorded
 * cool-down, switch of scene if needed, show, and only then the result. The fakes hold the later
 * links as callbacks (views_.built, field_.marchesDone, effects_.pending), so a test can stop
 * between two steps and check what has not happened yet. Skill data comes from table rows that
 * each test adds, and the shared game data holds the cool-downs, stamina and viewport that the
 * assertions read.
 */
#include <memory>
#include <string>
#include <vector>

#include "HubWorldFixture.h"
#include "core/FieldInfo.h"
#include "core/FieldMarches.h"
#include "core/MyTownInfo.h"
#include "core/QuestEventHolders.h"
#include "core/SmallHolders.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/CoreRecords.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/LoginCommands.h"
#include "protocol/NotificationRecords.h"
#include "protocol/SocialRecords.h"
#include "protocol/TownCommands.h"
#include "protocol/WorldContentCommands.h"
#include "support/GreatmanSkillRows.h"
#include "support/Ticks.h"
#include "tables/DataTables.h"
#include "tables/groups/GreatmanTable.h"
#include "tables/groups/WorldTreasureTable.h"

namespace hubtest {
namespace {

using core::services::NetGameState;
using nDataTables::ActiveEffectType;
using nDataTables::DisplayDirection;
using nDataTables::GreatmanSkillSlotType;
using nDataTables::GreatmanSkillType;
using nDataTables::GreatManType;
using nDataTables::WorldTreasureSkillType;
using nDataTables::WorldTreasureSkillTypeGroup;

using testsupport::kSec;
// A tick well above zero, so end ticks can be written as this start plus a number of seconds.
constexpr int64_t kSkillStart = 5000 * kSec;
// Arbitrary ids that only have to match between the table rows, the requests and the journal;
// kSkill is the 7 in entries such as "cooling 7".
constexpr auto kMan = GreatManType(3);
constexpr auto kSlot = GreatmanSkillSlotType::GSST_Slot1;
constexpr auto kSkill = GreatmanSkillType(7);
constexpr auto kTreasure = WorldTreasureSkillType(11);

// Writes the skill id into the greatman events, so a test with two cool-downs can tell which one
// an entry belongs to.
struct SkillView : View {
  void OnUseGreatmanSkill(GreatManType, GreatmanSkillType s,
                          const pc::RspUseGreatmanSkill_data&) override {
    Write("used " + std::to_string(static_cast<int>(s)));
  }
  void OnUpdateGreatmanSkillCoolTime(GreatManType, GreatmanSkillType s) override {
    Write("cooling " + std::to_string(static_cast<int>(s)));
  }
  void OnFinishGreatmanSkillCoolTime(GreatManType, GreatmanSkillType s) override {
    Write("cooled " + std::to_string(static_cast<int>(s)));
  }
  void OnUpdateDurationActiveSkillInfo() override { Write("duration"); }
  void OnChangeWorldTreasureSkillCoolTime() override { Write("treasurecool"); }
  void OnWorldTreasureSkillDurationEnd() override { Write("treasureend"); }
  void OnUpdateLordStamina() override { Write("stamina"); }
};

class HubWorldSkillTest : public HubWorldTest {
 protected:
  void SetUp() override {
    HubWorldTest::SetUp();
    // The tables are installed while still empty and shared by pointer; rows that a test adds
    // later are seen by the hub without another install.
    datatables::Install(greatmen_);
    datatables::Install(treasures_);
    view_ = engine_->CreateObject("v")->AddComponent<SkillView>();
    view_->journal = &journal_;
    view_->name = "v";
    svc_.net.tick = kSkillStart;
    Frame(0.1);
    // Set again after the frame, so that expected end ticks count from exactly kSkillStart
    // whatever the frame did to the tick.
    svc_.net.tick = kSkillStart;
  }
  void TearDown() override {
    datatables::DataTables::instance().Reset();
    HubWorldTest::TearDown();
  }
  // Adds the row for kMan's kSlot only. Other slots have no skill, which the cool-down timer test
  // relies on.
  void Skill(DisplayDirection direction, ActiveEffectType effect, float value, int32_t coolSec) {
    testsupport::AddActiveGreatmanSkill(*greatmen_,
                                        {kMan, kSlot, kSkill, direction, effect, value, coolSec});
  }
  // A reference to the live list: assigning to it changes the game data that the hub reads.
  auto& Cooling() { return core::GameData::GreatmanInfo->greatmanSkillCoolTimeInfoList; }

  SkillView* view_ = nullptr;
  std::shared_ptr<nDataTables::cGreatmanTable> greatmen_ =
      std::make_shared<nDataTables::cGreatmanTable>();
  std::shared_ptr<nDataTables::cWorldTreasureTable> treasures_ =
      std::make_shared<nDataTables::cWorldTreasureTable>();
};

TEST_F(HubWorldSkillTest, TownSkillFromTheMapRecordsTheCoolDownSwitchesStateThenPlaysAndApplies) {
  Skill(DisplayDirection::DD_GetAllResourceRightaway, ActiveEffectType::AET_GetAllResourceRightaway,
        0, 30);
  svc_.ui.state = NetGameState::Field;
  hub_->ReqUseGreatmanSkill(kMan, kSlot);
  ASSERT_EQ(svc_.net.sent.back().command, CommandID::UseGreatmanSkill);
  EXPECT_EQ(svc_.net.Request<pc::ReqUseGreatmanSkill_data>(0)->SlotType, 1);
  ReplyLast(std::make_shared<pc::RspUseGreatmanSkill_data>());
  ASSERT_EQ(Cooling().size(), 1u);
  // The cool-down runs from the tick of the reply: 5000 s plus 30 s gives 5030 s, in ticks.
  EXPECT_EQ(Cooling()[0].CooldownEndTick, kSkillStart + 30 * kSec);
  EXPECT_EQ(Cooling()[0].SkillType, 7);
  // The effect waits for the town to be built.
  EXPECT_EQ(journal_, (Journal{"v:cooling 7", "state:4"}));
  // Runs the callback kept for the end of the town's build; only now may the skill play.
  views_.built();
  EXPECT_EQ(journal_.back(), "v:used 7");
  EXPECT_EQ(journal_[journal_.size() - 2], "blessing");
  // The show has started but not ended, so the wallet is not asked for yet. Running the pending
  // callback ends the show and sends that one request.
  EXPECT_EQ(svc_.net.Count(CommandID::MyWalletInfo), 0u);
  effects_.pending();
  EXPECT_EQ(svc_.net.Count(CommandID::MyWalletInfo), 1u);
}

TEST_F(HubWorldSkillTest, MapSkillOnTheMapRecentresAndWaitsForTheMarches) {
  Skill(DisplayDirection::DD_Insight, ActiveEffectType::AET_None, 0, 0);
  svc_.ui.state = NetGameState::Field;
  hub_->ReqUseGreatmanSkill(kMan, kSlot);
  ReplyLast(std::make_shared<pc::RspUseGreatmanSkill_data>());
  // The camera moves first and the marches are requested after it; the use is announced only when
  // they have arrived.
  EXPECT_EQ(journal_.back(), "marches");
  EXPECT_EQ(journal_[journal_.size() - 2], "move:0");
  field_.marchesDone();
  EXPECT_EQ(journal_.back(), "v:used 7");
}

TEST_F(HubWorldSkillTest, AnExpiredCoolDownIsAnnouncedOnceAndOthersKeepCounting) {
  Skill(DisplayDirection::DD_Insight, ActiveEffectType::AET_None, 0, 0);
  pc::GreatmanSkillCoolTimeInfo a;
  a.GreatmanType = 3, a.GreatmanSkillSlotType = 1, a.CooldownEndTick = kSkillStart + 2 * kSec;
  pc::GreatmanSkillCoolTimeInfo b = a;
  // Slot 2 has no table row, so its skill reads as 0 and its entries appear as "cooling 0".
  b.GreatmanSkillSlotType = 2, b.CooldownEndTick = kSkillStart + 20 * kSec;
  Cooling() = {a, b};
  hub_->StartGreatmanSkillCoolTimeTimer();
  EXPECT_EQ(journal_, (Journal{"v:cooling 7", "v:cooling 0"}));
  journal_.clear();
  // Three seconds pass the first end at 2 s but not the second at 20 s.
  Frames(3, 1.0);
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "v:cooled 7"), 1);
  EXPECT_EQ(journal_.back(), "v:cooling 0");
  // The expired entry leaves the list, which is what keeps it from being announced again on the
  // next tick.
  EXPECT_EQ(Cooling().size(), 1u);
}

TEST_F(HubWorldSkillTest, AnAfterEffectWithNothingToShowItOnIsStillApplied) {
  Skill(DisplayDirection::DD_StaminaRecovery, ActiveEffectType::AET_StaminaRecovery, 12.9f, 0);
  core::GameData::MyTownInfo->MyLordInfo_data->LordInfo->Stamina = 10;
  // With no place for the show, its end callback would never come, so the result must not depend
  // on it.
  effects_.canShow = false;  // no main HUD
  hub_->ReqUseGreatmanSkill(kMan, kSlot);
  ReplyLast(std::make_shared<pc::RspUseGreatmanSkill_data>());
  // 10 plus 12.9 is 22.9, and the fraction is dropped: 22, not 23.
  EXPECT_EQ(core::GameData::MyTownInfo->MyLordInfo_data->LordInfo->Stamina, 22);
  EXPECT_NE(std::find(journal_.begin(), journal_.end(), "v:stamina"), journal_.end());
}

// A recall brings every troop home: no auto hunt stays alive once the use is answered.
TEST_F(HubWorldSkillTest, TheRecallSkillsReplyEmptiesTheAutoHuntList) {
  Skill(DisplayDirection::DD_Recall, ActiveEffectType::AET_Recall, 0, 0);
  // A recall needs a march out.
  auto marches = std::make_shared<pc::RspMyMarchList_data>();
  // One default march is enough; the use is turned down before sending when the list is empty.
  marches->SingleInfoList = std::vector<pc::SingleMarchInfo>(1);
  core::GameData::MyTownInfo->MyMarchList_data = marches;
  // A reference to the shared list, so the checks below see it change in place.
  auto& hunts = core::GameData::FieldInfo()->autoHuntMonsterList;
  for (const char* march : {"m1", "m2"}) {
    auto entry = std::make_shared<core::AutoHuntMonster>();
    entry->marchUUID = march;
    hunts.push_back(entry);
  }
  hub_->ReqUseGreatmanSkill(kMan, kSlot);
  EXPECT_EQ(hunts.size(), 2u);  // not before the reply
  ReplyLast(std::make_shared<pc::RspUseGreatmanSkill_data>());
  EXPECT_TRUE(hunts.empty());
}

TEST_F(HubWorldSkillTest, PlaybackTableFocusesHospitalsByLevelThenPosition) {
  auto& buildings = *core::GameData::MyTownInfo->MyBuildingInfo_data->Buildings;
  // Added out of order on purpose. Higher level goes first and the lower position breaks a tie, so
  // 40 at level 3 comes last and 12 goes before 31 at level 5.
  for (auto [pos, level] : {std::pair{40, 3}, {31, 5}, {12, 5}}) {
    pc::BuildingObj b;
    b.Type = static_cast<uint16_t>(nDataTables::BuildingType::BT_Hospital);
    b.Pos = pos, b.Level = static_cast<uint8_t>(level);
    buildings.push_back(b);
  }
  bool done = false;
  hub_->PlaySkillEffect(DisplayDirection::DD_UnitTreatmentAllResourceCost, {}, {}, true,
                        [&] { done = true; });
  // The camera focuses on the first hospital of the sorted list, position 12.
  EXPECT_EQ(journal_.back(), "fade 12 31 40 @12");
  effects_.pending();
  EXPECT_TRUE(done);
  // A direction outside the table still completes.
  done = false;
  // Completion must come even when there is nothing to play, or a caller that waits for it would
  // stop there.
  hub_->PlaySkillEffect(DisplayDirection(0), {}, {}, true, [&] { done = true; });
  EXPECT_TRUE(done);
}

TEST_F(HubWorldSkillTest, DurationUseLowersTheCountAtOnceAndZeroLeavesTheTimer) {
  nDataTables::cWorldTreasure_SkillMapping map;
  map.WorldTreasureType = nDataTables::WorldTreasureType(2);
  map.WorldTreasureSkillSlotType = nDataTables::WorldTreasureSkillSlotType(3);
  map.WorldTreasureSkillGroup = WorldTreasureSkillTypeGroup::WTSTG_DurationActive;
  map.WorldTreasureSkillType = kTreasure;
  treasures_->WorldTreasure_SkillMapping.push_back(map);
  nDataTables::cWorldTreasureSkill_Active active;
  active.WorldTreasureSkillType = kTreasure;
  active.DurationActiveSkillType = nDataTables::DurationActiveSkillType(1);
  active.ActiveEffectType = ActiveEffectType::AET_TargetTownWallFire;
  treasures_->WorldTreasureSkill_Active.push_back(active);
  pc::DurationActive d;
  // One use left and 600 s still to run, so what ends the timer below is the count and not the
  // time.
  d.DurationActiveSkillType = 1, d.EndTick = kSkillStart + 600 * kSec, d.RemainCount = 1;
  core::GameData::durationActiveSkillList =
      std::make_shared<std::vector<pc::DurationActive>>(std::vector<pc::DurationActive>{d});
  pc::FieldTownShortInfo town;
  town.Pos = std::vector<int32_t>{7, 9};
  hub_->ReqUseWorldTreasureDurationSkill(kTreasure, town);
  auto req = svc_.net.Request<pc::ReqUseWorldTreasureSkill_data>(0);
  ASSERT_TRUE(req);
  EXPECT_FALSE(req->IsModeOn);
  // The caller passes only the skill; treasure 2 and slot 3 are looked up in the mapping row.
  EXPECT_EQ(req->WorldTreasureType, 2);
  EXPECT_EQ(req->SlotType, 3);
  journal_.clear();
  ReplyLast(std::make_shared<pc::RspUseWorldTreasureSkill_data>());
  // The reply carries no new list, so the hub itself takes the count from 1 to 0.
  EXPECT_EQ(core::GameData::durationActiveSkillList->front().RemainCount, 0);
  Frame(0.1);
  // The restarted timer has nothing left to watch.
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "v:duration"), 1);
  EXPECT_FALSE(hub_->IEDurationActiveSkillTimer.IsRunning());

  // A count that runs out while the timer watches it ends the watch, its end tick still ahead.
  core::GameData::durationActiveSkillList->front().RemainCount = 2;
  // With two uses left the timer has something to watch and stays running, unlike the start above.
  hub_->StartDurationActiveSkillTimer();
  Frame(0.1);
  EXPECT_TRUE(hub_->IEDurationActiveSkillTimer.IsRunning());
  journal_.clear();
  // Changed in place without restarting the timer, so the running one has to notice it by itself.
  core::GameData::durationActiveSkillList->front().RemainCount = 0;
  Frames(2, 1.0);
  EXPECT_EQ(journal_, (Journal{"v:duration"}));
  EXPECT_FALSE(hub_->IEDurationActiveSkillTimer.IsRunning());
}

TEST_F(HubWorldSkillTest, AnEffectEndPendingWhenTheCoolDownEndsIsStillAnnounced) {
  // A buff that lasts 5 s and cools 2 s, used just now: its effect outlasts the cool-down.
  nDataTables::cWorldTreasure_SkillMapping map;
  map.WorldTreasureSkillType = kTreasure;
  map.WorldTreasureSkillGroup = WorldTreasureSkillTypeGroup::WTSTG_Buff;
  treasures_->WorldTreasure_SkillMapping.push_back(map);
  nDataTables::cWorldTreasureSkill_Buff buff;
  // The cool-down ends 2 s from now and lasts 2 s, so the use was at the start and its effect ends
  // at 5 s, 3 s after the cool-down.
  buff.WorldTreasureSkillType = kTreasure, buff.CoolTimeSec = 2, buff.DurationTimeSec = 5;
  treasures_->WorldTreasureSkill_Buff.push_back(buff);
  auto cool = std::make_shared<pc::RspGetWorldTreasureSkillCoolTimeInfo_data>();
  pc::WorldTreasureSkillCoolTimeInfo entry;
  entry.SkillType = static_cast<uint16_t>(kTreasure),
  entry.CooldownEndTick = kSkillStart + 2 * kSec;
  cool->SkillCoolTimeList = std::vector<pc::WorldTreasureSkillCoolTimeInfo>{entry};
  core::GameData::WorldTreasureData->skillCoolTimeInfo = cool;
  hub_->StartWorldTreasureSkillTimer();
  // Eight seconds cover both ends. A timer that stopped with the last cool-down would never reach
  // the effect's end.
  Frames(8, 1.0);
  EXPECT_EQ(journal_, (Journal{"v:treasurecool", "v:treasurecool", "v:treasureend"}));
  EXPECT_FALSE(hub_->IEWorldTreasureSkillTimer.IsRunning());
}

// Another lord's world-treasure skill pushed by the server; Brenna at (8, 4) holds the treasure.
class PushedTreasureSkillTest : public HubWorldSkillTest {
 protected:
  void SetUp() override {
    HubWorldSkillTest::SetUp();
    // Differs from the holder's id, so pushed uses count as another lord's unless a test changes
    // it.
    core::GameData::rspLogin_data->LordID = "lord-me";
    auto info = std::make_shared<pc::RspGetWorldTreasureInfo_data>();
    pc::WorldTreasureOwnerInfo owner;
    owner.OwnerUUID = "lord-brenna", owner.OwnerAllianceUUID = "al-dawn";
    owner.WorldTreasureType = 2, owner.FieldPos = std::vector<int32_t>{8, 4};
    info->OwnerInfos = std::vector<pc::WorldTreasureOwnerInfo>{owner};
    core::GameData::WorldTreasureData->RspGetWorldTreasureInfo = info;
    // An empty viewport reply must exist before InView, which writes the towns into it.
    core::GameData::FieldInfo()->RspFieldViewport_data =
        std::make_shared<pc::RspFieldViewport_data>();
    svc_.ui.state = NetGameState::Field;
    auto& town = core::GameData::MyTownInfo->MyTownInfo_data;
    town = std::make_shared<pc::RspMyTownInfo_data>();
    town->TownInfo = std::make_shared<pc::MyTownObj>();
    // My own town is at (1, 1), away from the holder's at (8, 4), so a test can aim at either one
    // alone.
    town->TownInfo->FieldPos = std::vector<int32_t>{1, 1};
  }
  void Mapping(WorldTreasureSkillTypeGroup group) {
    nDataTables::cWorldTreasure_SkillMapping map;
    // The same treasure type as the owner entry in SetUp; this match is how a pushed skill leads
    // to its holder.
    map.WorldTreasureType = nDataTables::WorldTreasureType(2);
    map.WorldTreasureSkillGroup = group;
    map.WorldTreasureSkillType = kTreasure;
    treasures_->WorldTreasure_SkillMapping.push_back(map);
    nDataTables::cWorldTreasureSkillDisplay display;
    display.WorldTreasureSkillType = kTreasure;
    display.WorldTreasureDisplayDirection = DisplayDirection::DD_WorldTreasureSkill_01;
    display.DurationActiveSkillDirectionDisplayDirection =
        DisplayDirection::DD_DurationActiveSkill_01;
    treasures_->WorldTreasureSkillDisplay.push_back(display);
    // Added for each group, buffs included, so the group in the mapping row decides which path a
    // use takes. The effect value 5 is the stamina gained per use.
    nDataTables::cWorldTreasureSkill_Active active;
    active.WorldTreasureSkillType = kTreasure;
    active.DurationActiveSkillType = nDataTables::DurationActiveSkillType(1);
    active.ActiveEffectType = ActiveEffectType::AET_StaminaRecovery;
    active.EffectValue = 5;
    treasures_->WorldTreasureSkill_Active.push_back(active);
  }
  // Towns in the last viewport reply: (position, alliance).
  void InView(std::vector<std::pair<std::vector<int32_t>, std::string>> towns) {
    std::vector<pc::FieldTownShortInfo> list;
    for (auto& [pos, alliance] : towns) {
      pc::FieldTownShortInfo t;
      t.Pos = pos, t.AllianceUUID = alliance;
      list.push_back(t);
    }
    // Replaces the list of towns, so only the towns from the latest call are in view.
    core::GameData::FieldInfo()->RspFieldViewport_data->FieldTownObjs = list;
  }
  void Use(std::vector<int32_t> pos) {
    pc::NotiWorldTreasureUseSkill_data noti;
    noti.WorldTreasureSkillType = static_cast<uint16_t>(kTreasure);
    noti.Pos = std::move(pos);
    hub_->OnNotiWorldTreasureUseSkill(noti);
  }
  int32_t Stamina() { return core::GameData::MyTownInfo->MyLordInfo_data->LordInfo->Stamina; }
};

TEST_F(PushedTreasureSkillTest, ABuffShowsOnlyWhereTheHoldersTownOrAllianceIsInView) {
  Mapping(WorldTreasureSkillTypeGroup::WTSTG_Buff);
  // Held by me: the use was mine and has been shown already.
  core::GameData::rspLogin_data->LordID = "lord-brenna";
  InView({{{8, 4}, "al-dawn"}});
  Use({8, 4});
  EXPECT_EQ(journal_, Journal{});
  core::GameData::rspLogin_data->LordID = "lord-me";
  // The holder's town in view: the show on the tile, without moving the camera, then a refresh.
  Use({8, 4});
  EXPECT_EQ(journal_, Journal{"field 2"});
  effects_.pending();
  EXPECT_EQ(journal_.back(), "viewport");
  // Only a town of the holder's alliance in view: no show, only the refresh.
  journal_.clear();
  // The town at (3, 3) is not the holder's, but its alliance is, and that alone is enough for the
  // refresh.
  InView({{{3, 3}, "al-dawn"}});
  Use({8, 4});
  EXPECT_EQ(journal_, Journal{"viewport"});
  // Neither: nothing.
  journal_.clear();
  InView({{{3, 3}, "al-other"}});
  Use({8, 4});
  EXPECT_EQ(journal_, Journal{});
  // The view left the holder's side while the show ran: its end asks for nothing.
  InView({{{8, 4}, "al-dawn"}});
  Use({8, 4});
  // The view changes while the end callback is still pending, so the check has to be made again
  // when the show ends, not remembered from its start.
  InView({{{3, 3}, "al-other"}});
  effects_.pending();
  EXPECT_EQ(journal_, Journal{"field 2"});
}

TEST_F(PushedTreasureSkillTest, ADurationUseOnMyTownOutOfViewIsAppliedAtOnce) {
  Mapping(WorldTreasureSkillTypeGroup::WTSTG_DurationActive);
  core::GameData::MyTownInfo->MyLordInfo_data->LordInfo->Stamina = 10;
  InView({{{8, 4}, "al-dawn"}});
  Use({1, 1});
  // With no show to wait for, the 5 points are added within the call: 10 becomes 15.
  EXPECT_EQ(Stamina(), 15);
  EXPECT_EQ(journal_, Journal{"v:stamina"});
  // A target in view is shown as a duration skill; my town's result follows the show.
  journal_.clear();
  InView({{{1, 1}, ""}});
  Use({1, 1});
  EXPECT_EQ(journal_, Journal{"field 2"});
  // The show is still running, so the second gain is held back; it brings 15 to 20 only after the
  // pending callback.
  EXPECT_EQ(Stamina(), 15);
  effects_.pending();
  EXPECT_EQ(Stamina(), 20);
  // Another lord's town out of view: nothing.
  journal_.clear();
  // The tile is neither mine nor in view, so there is nothing to show and nothing to apply.
  Use({6, 6});
  EXPECT_EQ(journal_, Journal{});
}

TEST_F(PushedTreasureSkillTest, AStartedDurationSkillShowsWhenTheHoldersTownIsInView) {
  Mapping(WorldTreasureSkillTypeGroup::WTSTG_DurationActive);
  pc::NotiStartDurationActiveSkill_data noti;
  noti.SkillInfo = std::make_shared<pc::DurationActive>();
  noti.SkillInfo->DurationActiveSkillType = 1;
  // This tile is out of view in each case below, so it is the holder's town that decides.
  noti.Pos = std::vector<int32_t>{6, 6};
  // A town of the holder's alliance is not enough here, though it is enough for the refresh after
  // a buff.
  InView({{{3, 3}, "al-dawn"}});
  hub_->OnNotiStartDurationActiveSkill(noti);
  EXPECT_EQ(journal_, Journal{});
  InView({{{8, 4}, "al-dawn"}});
  hub_->OnNotiStartDurationActiveSkill(noti);
  EXPECT_EQ(journal_, Journal{"field 2"});
  // An unknown duration skill is dropped.
  journal_.clear();
  // No active row has type 9. The holder's town is still in view, so the empty journal can only
  // come from the unknown type.
  noti.SkillInfo->DurationActiveSkillType = 9;
  hub_->OnNotiStartDurationActiveSkill(noti);
  EXPECT_EQ(journal_, Journal{});
}

}  // namespace
}  // namespace hubtest
