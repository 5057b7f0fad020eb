// The seasonal load: the main list, then each event's sub information one after the other, the
// walk's bound, and a refusal told to a caller that waits for the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HubFixture.h"
#include "core/EventInfo.h"
#include "protocol/EventCommands.h"
#include "routine/event/HubEvents.h"

namespace hubtest {
namespace {

using nDataTables::ErrorCode;

class HubSeasonEventsTest : public HubTest {
 protected:
  static std::shared_ptr<pc::RspGetSeasonEventMainInfoList_data> SeasonList(int listed) {
    auto rsp = std::make_shared<pc::RspGetSeasonEventMainInfoList_data>();
    std::vector<pc::SeasonalEventInfo> list(listed);
    for (int i = 0; i < listed; ++i) list[i].EventID = "ev-" + std::to_string(i);
    rsp->EventList = list;
    return rsp;
  }
  // Answers every sub request as it comes; returns how many there were.
  int AnswerSubs(std::size_t from) {
    int n = 0;
    for (std::size_t i = from; i < svc_.net.sent.size(); ++i) {
      if (svc_.net.sent[i].command != CommandID::GetSeasonEventSubInfo) continue;
      svc_.net.Reply(i, std::make_shared<pc::RspGetSeasonEventSubInfo_data>());
      ++n;
    }
    return n;
  }
};

TEST_F(HubSeasonEventsTest, EachEventsSubInformationFollowsInListOrderThenTheCallerGoesOn) {
  int done = 0;
  hub_->ReqGetSeasonEventMainInfoList(net::SendType::None, [&] { ++done; });
  ASSERT_EQ(svc_.net.sent.size(), 1u);
  EXPECT_EQ(svc_.net.sent[0].sendType, net::SendType::None);
  svc_.net.Reply(0, SeasonList(2));
  EXPECT_EQ(done, 0);
  EXPECT_EQ(AnswerSubs(1), 2);
  EXPECT_EQ(done, 1);
  const auto& events = *core::GameData::EventInfo;
  ASSERT_EQ(events.seasonalEventList.size(), 2u);
  ASSERT_EQ(events.seasonEventSubInfoList.size(), 2u);
  EXPECT_EQ(events.seasonEventSubInfoList[0].eventID, "ev-0");
  EXPECT_EQ(events.seasonEventSubInfoList[1].eventID, "ev-1");
  EXPECT_NE(events.seasonEventSubInfoList[1].rspGetSeasonEventSubInfo_data, nullptr);
}

// A flood of listed events never holds the caller: the first few are asked, the rest wait for
// their screens; no event at all goes on at once.
TEST_F(HubSeasonEventsTest, AFloodIsAskedOnlyAsFarAsItsBoundAndAnEmptyListGoesOnAtOnce) {
  int done = 0;
  hub_->ReqGetSeasonEventMainInfoList(net::SendType::None, [&] { ++done; });
  svc_.net.Reply(0, SeasonList(10'000));
  EXPECT_EQ(AnswerSubs(1), static_cast<int>(core::kSeasonSubInfoAskedAhead));
  EXPECT_EQ(done, 1);
  EXPECT_EQ(core::GameData::EventInfo->seasonalEventList.size(), 10'000u);

  const std::size_t before = svc_.net.sent.size();
  hub_->ReqGetSeasonEventMainInfoList(net::SendType::None, [&] { ++done; });
  svc_.net.Reply(before, SeasonList(0));
  EXPECT_EQ(done, 2);
  EXPECT_EQ(svc_.net.sent.size(), before + 1);
}

// A caller that waits for the end hears of a refusal, on the list or on a sub request, once the
// common error action has run; the walk stops there.
TEST_F(HubSeasonEventsTest, ARefusalRunsTheCommonActionAndTellsTheWaitingCaller) {
  for (const CommandID refusedAt :
       {CommandID::GetSeasonEventMainInfoList, CommandID::GetSeasonEventSubInfo}) {
    svc_.net.sent.clear();
    svc_.net.errors.clear();
    int done = 0;
    std::vector<std::pair<CommandID, ErrorCode>> refused;
    hub_->ReqGetSeasonEventMainInfoList(
        net::SendType::None, [&] { ++done; },
        [&](CommandID c, ErrorCode e) { refused.emplace_back(c, e); });
    // The indicator is the same; the error reply comes back to the walk.
    EXPECT_EQ(svc_.net.sent[0].sendType, net::SendType::NotUseCommonErrorAction);
    auto list = SeasonList(2);
    if (refusedAt == CommandID::GetSeasonEventMainInfoList) list->Error = ErrorCode::EC_Apifail;
    svc_.net.Reply(0, list);
    if (refusedAt == CommandID::GetSeasonEventSubInfo) {
      ASSERT_EQ(svc_.net.sent.size(), 2u);
      auto sub = std::make_shared<pc::RspGetSeasonEventSubInfo_data>();
      sub->Error = ErrorCode::EC_Apifail;
      svc_.net.Reply(1, sub);
      EXPECT_EQ(svc_.net.sent.size(), 2u);  // the second event is not asked
    }
    EXPECT_EQ(done, 0);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].first, refusedAt);
    ASSERT_EQ(svc_.net.errors.size(), 1u);
    EXPECT_EQ(svc_.net.errors[0], std::make_pair(refusedAt, ErrorCode::EC_Apifail));
  }
}

}  // namespace
}  // namespace hubtest
