/*
 * Checks two decisions of the hub: whether a building lets its screen open, and which popups
 * appear when the player enters the game. Each test puts state into the global GameData and the
 * fake services in svc_, calls the hub, and reads the outcome from the recorded popup events. The
 * admission test runs a table of towns, where a refusal must leave exactly one notice and an
 * admission none. The start popup tests call OpenPopupWhenStart repeatedly, because the hub
 * remembers what it has already decided and a later call must not decide it again.
 */
#include "HubFixture.h"
#include "core/EventInfo.h"
#include "core/MyTownInfo.h"
#include "protocol/EventCommands.h"
#include "protocol/LoginServerRecords.h"
#include "protocol/TownCommands.h"

namespace hubtest {
namespace {

using nDataTables::BuildingState;
using nDataTables::BuildingType;

// Replaces the town's whole building list, so no building of an earlier case survives. Positions
// are numbered from 1 in list order, and an empty list stands for a town without buildings.
void SetBuildings(std::vector<std::pair<BuildingType, BuildingState>> list) {
  auto& b = core::GameData::MyTownInfo->MyBuildingInfo_data->Buildings;
  b.emplace();
  int pos = 1;
  for (auto [type, state] : list) {
    pc::BuildingObj o;
    o.Pos = pos++;
    o.Type = static_cast<uint16_t>(type);
    o.State = static_cast<uint16_t>(state);
    b->push_back(o);
  }
}

TEST_F(HubTest, AdmissionPicksTheFreestBuildingAndExplainsRefusals) {
  // The number in each key selects the sentence for one kind of refusal. The expected notices
  // below have {0} replaced by the building's own name text, here bld:BT_Academy.
  svc_.localization.texts[{"String_UI_WorkingList", 0}] = "The {0} has finished";
  svc_.localization.texts[{"String_UI_WorkingList", 10008}] = "{0} is upgrading";
  svc_.localization.texts[{"String_UI_WorkingList", 10009}] = "No {0}";
  svc_.localization.texts[{"String_UI_WorkingList", 10010}] = "Treating";
  svc_.localization.texts[{"String_UI_WorkingList", 10011}] = "Collect at {0}";
  const auto A = BuildingType::BT_Academy;
  struct Case {
    const char* name;
    std::vector<std::pair<BuildingType, BuildingState>> town;
    std::string notice;  // empty: the screen opens
  };
  // The first two towns hold two academies with the upgrading one first, so a hub that simply took
  // the first building would answer "is upgrading" and fail both cases.
  const std::vector<Case> cases = {
      {"idle beats upgrading",
       {{A, BuildingState::BuildingState_Upgrading}, {A, BuildingState::BuildingState_None}},
       ""},
      {"treating beats upgrading",
       {{A, BuildingState::BuildingState_Upgrading},
        {A, BuildingState::BuildingState_TreatmentInjured}},
       "notify:Treating"},
      {"great-man research running opens",
       {{A, BuildingState::BuildingState_GreatmanResearch}},
       ""},
      {"great-man research done waits for collection",
       {{A, BuildingState::BuildingState_GreatmanResearchDone}},
       "notify:Collect at bld:BT_Academy"},
      {"treatment done names the building",
       {{A, BuildingState::BuildingState_TreatmentInjuredDone}},
       "notify:The bld:BT_Academy has finished"},
      {"gate upgrade refuses",
       {{A, BuildingState::BuildingState_GateDamagedUpgrade}},
       "notify:bld:BT_Academy is upgrading"},
      {"missing building", {}, "notify:No bld:BT_Academy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    svc_.popups.events.clear();
    SetBuildings(c.town);
    int opened = 0;
    hub_->MakePopupAbleCheck(A, [&opened] { ++opened; });
    // Opening and refusing exclude each other: the callback runs once for an empty notice and not
    // at all otherwise.
    EXPECT_EQ(opened, c.notice.empty() ? 1 : 0);
    EXPECT_EQ(svc_.popups.events.size(), c.notice.empty() ? 0u : 1u);  // one notice at most
    if (!c.notice.empty()) {
      EXPECT_EQ(svc_.popups.Last(), c.notice);
    }
  }
}

class HubStartPopupsTest : public HubTest {
 protected:
  // Starts each test in the town with a fresh login answer. The clock at 1000 is what the event
  // start times are measured against.
  void SetUp() override {
    HubTest::SetUp();
    svc_.ui.state = core::services::NetGameState::MyTown;
    core::GameData::rspLoginByExtAuthkey =
        std::make_shared<packet_client2login::RspLoginByExtAuthkey>();
    svc_.net.time = 1000;
  }
  void Events(std::vector<pc::AccumAttendEventInfo> list) {
    core::GameData::EventInfo->accumAttendEventInfo_data->AccumAttendInfoList = std::move(list);
  }
};

// The first call comes at castle level 4, below the required 5, and still uses up the greeting.
// Reaching level 6 before the second call therefore opens nothing.
TEST_F(HubStartPopupsTest, GreetingIsDecidedOncePerLogin) {
  core::GameData::rspLoginByExtAuthkey->FirstRecommandPopupType = 2;
  svc_.rules.firstPopupLevels[nDataTables::FirstRecommandPopupType::FRPT_EventPopup] = 5;
  SetBuildings({{BuildingType::BT_Castle, BuildingState::BuildingState_None}});
  auto& castle = (*core::GameData::MyTownInfo->MyBuildingInfo_data->Buildings)[0];
  castle.Level = 4;
  hub_->OpenPopupWhenStart();
  castle.Level = 6;
  hub_->OpenPopupWhenStart();
  EXPECT_EQ(svc_.popups.Count("eventhall"), 0);
  EXPECT_TRUE(core::GameData::bShowFirstPopupAfterLogin);
  EXPECT_EQ(core::GameData::rspLoginByExtAuthkey->FirstRecommandPopupType, 0);

  // Both the flag and the popup type have to be put back, since the refused greeting set the one
  // and zeroed the other. At level 6 the greeting now opens.
  core::GameData::bShowFirstPopupAfterLogin = false;  // the login screen started again
  core::GameData::rspLoginByExtAuthkey->FirstRecommandPopupType = 2;
  hub_->OpenPopupWhenStart();
  EXPECT_EQ(svc_.popups.Count("eventhall"), 1);
}

TEST_F(HubStartPopupsTest, NothingDuringTheForcedTutorialOrOutsideTownAndField) {
  core::GameData::rspLoginByExtAuthkey->FirstRecommandPopupType = 2;
  svc_.rules.firstPopupLevels[nDataTables::FirstRecommandPopupType::FRPT_EventPopup] = 0;
  svc_.rules.sequentialRewardTaken = false;
  svc_.tutorial.forced = true;
  hub_->OpenPopupWhenStart();
  svc_.tutorial.forced = false;
  svc_.ui.state = core::services::NetGameState::Login;
  hub_->OpenPopupWhenStart();
  EXPECT_TRUE(svc_.popups.events.empty());
  // The two blocked calls must not have used up the decisions, so the first call in the field
  // still opens both popups, the event hall first.
  svc_.ui.state = core::services::NetGameState::Field;
  hub_->OpenPopupWhenStart();
  EXPECT_EQ(svc_.popups.events, (std::vector<std::string>{"eventhall", "continuousreward"}));
}

TEST_F(HubStartPopupsTest, AttendanceEventChoosesTheLatestRewardable) {
  core::GameData::rspLoginByExtAuthkey->IsShowAccumAttendEventPopup = true;
  // Each pair is an event number and the attendance day that carries a reward.
  svc_.rules.accumRewards = {{7, 1}, {8, 1}, {9, 1}, {9, 2}, {9, 5}, {10, 1}};
  auto event = [](int32_t num, int64_t start, int32_t attend, std::vector<int32_t> taken) {
    pc::AccumAttendEventInfo e;
    e.EventNum = num;
    e.StartTime = start;
    e.AttendCnt = attend;
    e.RewardedList = std::move(taken);
    return e;
  };
  // At time 1000, event 9 started last but has nothing to collect after two days, and event 10 has
  // not begun. Events 8 and 7 both started at 300 with day 1 unclaimed, and the smaller number
  // wins although it stands later in the list.
  Events({event(9, 500, 2, {1, 2}),  // every reached reward taken, day 5 still ahead
          event(10, 2000, 5, {}),    // not started yet
          event(8, 300, 1, {}),      // same start as 7, larger number
          event(7, 300, 1, {})});
  hub_->OpenPopupWhenStart();
  hub_->OpenPopupWhenStart();  // decided once per run
  EXPECT_EQ(svc_.popups.events, (std::vector<std::string>{"attendance:7"}));
}

}  // namespace
}  // namespace hubtest
