// The invasion's start: the refusals in the order the lord is told, each with its text, and the
// start button following the same conditions.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/event/MonsterInvadePopups.h"
#include "core/EventInfo.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/SmallHolders.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/EventCommands.h"
#include "protocol/WorldContentCommands.h"
#include "rules/device/TableCache.h"
#include "support/CoreServices.h"
#include "support/GameDataReset.h"
#include "support/Ticks.h"
#include "tables/DataTables.h"
#include "tables/groups/ConstValueTable.h"
#include "tables/groups/RankingTable.h"

namespace content {
namespace {

namespace pc = packet_client2continent;
using testsupport::kSec;
// Times in this suite are built from this hour, so event start, current time and join time differ
// by whole hours and the remaining times in the expected texts can be worked out by hand.
constexpr int64_t kInvadeHour = 3600 * kSec;
constexpr auto kInvadeGroupType =
    nDataTables::ActionPointRankingGroupType::APRGT_MonsterInvadeEvent;
constexpr uint16_t kInvadeJoinRight =
    static_cast<uint16_t>(nDataTables::AlliancePrivilegeFunction::ALPF_MonsterInvadeEventJoin);

// Builds a state in which starting the invasion is allowed, so a test spoils one condition and
// reads which refusal comes back. The ranking and constant tables hold only the rows set here,
// which makes both day limits independent of any other sheet.
class MonsterInvadePopupsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    datatables::DataTables::instance().Reset();
    auto ranking = std::make_shared<nDataTables::cRankingTable>();
    nDataTables::cRankingGroup_Attribute invade;
    invade.ActionPointRankingGroupType = kInvadeGroupType;
    invade.EventAllianceJoinTimeLimit = 86400;
    ranking->RankingGroup_Attribute = {invade};
    datatables::Install(ranking);
    auto consts = std::make_shared<nDataTables::cConstValueTable>();
    nDataTables::cConstValue window;
    // The length of the start window, 86400 seconds counted from the event's start. It is a
    // separate value from the join limit in the ranking row, though both are one day here.
    window.ConstValueType = nDataTables::ConstValueType::CVT_MonsterInvadeAllianceJoinTimeSec;
    window.Int_value = 86400;
    consts->ConstValue.push_back(window);
    datatables::Install(consts);
    // Reset after the tables are installed, so that nothing looked up from an earlier table set is
    // still held when the test reads its limits.
    rules::GameUtils::DataDictionary().Reset();
    // Each text is its own key plus the placeholder, so one comparison shows both the string that
    // was picked and the argument put into it: "115 22:00" is key 115 with 22 hours left. A
    // refusal shown without an argument keeps the braces, as in "110 {0}".
    for (int key : {107, 109, 110, 114, 115})
      services_.localization.texts[{"String_UI_EventHall", key}] = std::to_string(key) + " {0}";
    services_.localization.texts[{"String_UI_Alliance", 10162}] = "no alliance";

    // Everything allowed: a member of rank 4 with the right, joined long ago, the event open an
    // hour, the alliance's invasion not begun.
    auto& info = *core::GameData::MyAllianceInfo->MyAllianceInfo_data->Info;
    info.MyAlliance->UUID = "A";
    // Joined at time zero while now_ is 1001 hours, far past the 24-hour join limit.
    info.MyAlJoinTime = 0;
    info.MyAlPrivilegeLevelGroup = 4;
    rights_ = std::make_shared<pc::RspAlliancePrivilegeFunction_data>();
    // The single entry that gives rank 4 the join right; clearing this list takes the right away.
    rights_->List = std::vector<pc::AllianceGroup2Function>{{4, kInvadeJoinRight, true}};
    // The same object stays reachable through rights_, so a test can change the rights after the
    // setup.
    core::GameData::MyAllianceInfo->rspAlliancePrivilegeFunction = rights_;
    pc::RspGetRankingEventTime_data e;
    e.RankingGroupType = static_cast<uint16_t>(kInvadeGroupType);
    e.IsStart = true;
    e.StartTime = start_;
    // The event runs from hour 1000 to hour 1100. With now_ at hour 1001 that leaves 99 hours.
    e.EndTime = start_ + 100 * kInvadeHour;
    core::GameData::EventInfo->actionPointEventList = {e};
    auto& held = *core::GameData::MonsterInvadeInfo;
    held.MonsterInvadeInfo = std::make_shared<pc::RspGetMonsterInvadeInfo_data>();
    held.MonsterInvadeInfo->CanJoinEvent = true;
    held.AllianceMonsterInvadeInfo = std::make_shared<pc::RspGetAllianceMonsterInvadeInfo_data>();
  }
  // The tables and the dictionary are shared by the whole process, so they are emptied again for
  // whichever test runs next.
  void TearDown() override {
    datatables::DataTables::instance().Reset();
    rules::GameUtils::DataDictionary().Reset();
  }
  // Returns a reference into the game data, not a copy, so that writing through it changes what
  // StartRefusal and GetButtonActive read.
  pc::RspGetAllianceMonsterInvadeInfo_data& Alliance() {
    return *core::GameData::MonsterInvadeInfo->AllianceMonsterInvadeInfo;
  }

  test::ScopedGameDataReset reset_;
  test::ScopedCoreServices services_;
  std::shared_ptr<pc::RspAlliancePrivilegeFunction_data> rights_;
  const int64_t start_ = 1000 * kInvadeHour;
  const int64_t now_ = start_ + kInvadeHour;
};

// Each case breaks one condition and keeps those before it: the first broken one is told.
TEST_F(MonsterInvadePopupsTest, RefusalsComeInTheirOrderWithTheirTexts) {
  using P = EventMonsterInvadePopup;
  // Order 0 stands for no refusal; the baseline is checked first, since the later checks mean
  // nothing if something is already refused.
  EXPECT_EQ(P::StartRefusal(now_).order, 0);
  EXPECT_TRUE(P::GetButtonActive(now_));

  // The event is closed and the condition type is 3 at the same time, and text 110 wins. With the
  // type back at 0 the closed event alone remains and gives 109.
  core::GameData::EventInfo->actionPointEventList[0].IsStart = false;
  Alliance().MonsterInvadeConditionType = 3;
  EXPECT_EQ(P::StartRefusal(now_).text, "110 {0}") << "waiting for rewards before a closed event";
  Alliance().MonsterInvadeConditionType = 0;
  EXPECT_EQ(P::StartRefusal(now_).text, "109 {0}");
  EXPECT_FALSE(P::GetButtonActive(now_));
  core::GameData::EventInfo->actionPointEventList[0].IsStart = true;

  // The event is open again and the invasion is now running, which gives order 3. Condition type 1
  // does not bring up the waiting text that type 3 did.
  Alliance().IsStart = true;
  Alliance().MonsterInvadeConditionType = 1;
  EXPECT_EQ(P::StartRefusal(now_).order, 3);
  // The invasion still runs, so two conditions are broken at once and the lower order, 2, is the
  // one returned.
  rights_->List->clear();
  const auto rank = P::StartRefusal(now_);
  EXPECT_EQ(rank.order, 2);
  EXPECT_TRUE(rank.privilege) << "the privilege check tells it";
  EXPECT_FALSE(P::GetButtonActive(now_)) << "the running invasion disables the button";
  // Three conditions are broken by now: the alliance, the right and the running invasion. The
  // alliance text shows that its check comes before the other two.
  core::GameData::MyAllianceInfo->MyAllianceInfo_data->Info->MyAlliance->UUID = "";
  EXPECT_EQ(P::StartRefusal(now_).text, "no alliance");
}

// The start window closes a day after the event's start; a lord who joined two hours ago waits
// the rest of the day's join limit.
TEST_F(MonsterInvadePopupsTest, TheWindowAndTheJoinLimitCountFromTheirStarts) {
  using P = EventMonsterInvadePopup;
  const int64_t closes = start_ + 24 * kInvadeHour;
  // Checked one second on either side of the closing time; the exact moment is left open.
  EXPECT_TRUE(P::GetButtonActive(closes - kSec));
  EXPECT_FALSE(P::GetButtonActive(closes + kSec));
  const auto closed = P::StartRefusal(closes + kSec);
  EXPECT_EQ(closed.order, 6);
  // At 24 hours and 1 second into a 100-hour event, 75 hours 59 minutes 59 seconds are left: 3
  // days, 3 hours and 59 minutes, with the seconds dropped.
  EXPECT_EQ(closed.text, "114 03d 03:59")
      << "the time the event still runs, not a zero time to start";
  core::GameData::MonsterInvadeInfo->MonsterInvadeInfo->CanJoinEvent = false;
  EXPECT_EQ(P::StartRefusal(now_).text, "114 04d 03:00") << "no joining: the event's time left too";
  // Put back before the next case, because an event that cannot be joined would be told in place
  // of the join limit.
  core::GameData::MonsterInvadeInfo->MonsterInvadeInfo->CanJoinEvent = true;

  // Two of the 24 hours have passed, so 22 remain, and a time below one day is written without a
  // day part.
  core::GameData::MyAllianceInfo->MyAllianceInfo_data->Info->MyAlJoinTime = now_ - 2 * kInvadeHour;
  EXPECT_TRUE(P::GetButtonActive(now_)) << "the join limit is told on the tap, not on the button";
  EXPECT_EQ(P::StartRefusal(now_).text, "115 22:00");
}

}  // namespace
}  // namespace content
