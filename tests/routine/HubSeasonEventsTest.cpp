// The seasonal load: the main list, then each event's sub information one after the other, to
// the list's end, and a refusal told to a caller that waits for the end.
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

// Every listed entry is asked once, in order, up to a bound far past any real list, where a
// flood stops; a list that names one event twice still ends (after asking it twice); no event
// at all goes on at once.
TEST_F(HubSeasonEventsTest, EveryListedEntryIsAskedOnceAndARepeatedEventStillEnds) {
  constexpr int kBound = static_cast<int>(core::kSeasonSubInfoAskedAhead);
  const auto& events = *core::GameData::EventInfo;
  int done = 0;
  for (const auto& [listed, asked] : {std::pair{kBound, kBound}, std::pair{10'000, kBound}}) {
    const std::size_t from = svc_.net.sent.size();
    hub_->ReqGetSeasonEventMainInfoList(net::SendType::None, [&] { ++done; });
    svc_.net.Reply(from, SeasonList(listed));
    EXPECT_EQ(AnswerSubs(from + 1), asked) << listed;
    ASSERT_EQ(events.seasonEventSubInfoList.size(), std::size_t(asked));
    EXPECT_EQ(events.seasonEventSubInfoList.back().eventID, "ev-" + std::to_string(asked - 1));
  }
  EXPECT_EQ(done, 2);

  std::size_t before = svc_.net.sent.size();
  hub_->ReqGetSeasonEventMainInfoList(net::SendType::None, [&] { ++done; });
  auto twice = SeasonList(3);
  (*twice->EventList)[2].EventID = "ev-0";
  svc_.net.Reply(before, twice);
  EXPECT_EQ(AnswerSubs(before + 1), 3);
  EXPECT_EQ(done, 3);
  std::vector<std::string> asked;
  for (const auto& s : events.seasonEventSubInfoList) asked.push_back(s.eventID);
  EXPECT_EQ(asked, (std::vector<std::string>{"ev-0", "ev-1", "ev-0"}));

  before = svc_.net.sent.size();
  hub_->ReqGetSeasonEventMainInfoList(net::SendType::None, [&] { ++done; });
  svc_.net.Reply(before, SeasonList(0));
  EXPECT_EQ(done, 4);
  EXPECT_EQ(svc_.net.sent.size(), before + 1);
}

// An answered event that left the list meanwhile (its end came) starts the walk again from the
// first event still listed.
TEST_F(HubSeasonEventsTest, AnAnsweredEventGoneFromTheListStartsAgainFromTheFirst) {
  int done = 0;
  hub_->ReqGetSeasonEventMainInfoList(net::SendType::None, [&] { ++done; });
  svc_.net.Reply(0, SeasonList(3));
  ASSERT_EQ(svc_.net.sent.size(), 2u);
  auto& list = core::GameData::EventInfo->seasonalEventList;
  list.erase(list.begin());  // ev-0 ends while its answer is on the way
  EXPECT_EQ(AnswerSubs(1), 3);
  EXPECT_EQ(done, 1);
  std::vector<std::string> asked;
  for (const auto& s : core::GameData::EventInfo->seasonEventSubInfoList)
    asked.push_back(s.eventID);
  EXPECT_EQ(asked, (std::vector<std::string>{"ev-0", "ev-1", "ev-2"}));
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
