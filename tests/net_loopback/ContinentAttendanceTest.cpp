// The local server's daily reward streams and newbie event: claims mark and grant, a claim that
// is not due is refused and changes nothing, the gold claim of a missed day pays 200 coins.
#include <gtest/gtest.h>

#include "devserver/continent/ContinentAttendance.h"
#include "devserver/continent/ContinentItems.h"
#include "devserver/continent/ContinentNewbie.h"
#include "support/ReplyError.h"

namespace {

using packet_client2continent::CommandID;

// Nanoseconds, the same unit as kAttendNow: 86'400 s times 1e9.
constexpr int64_t kAttendDay = 86'400'000'000'000LL;
// 2023-11-05 12:00 UTC.
constexpr int64_t kAttendNow = 1699185600'000'000'000LL;

TEST(ContinentAttendanceTest, MonthClaimsFollowTheServersDay) {
  devserver::ContinentItems items;
  ASSERT_EQ(items.Load(base::Json::parse(R"({"items": []})")), "");
  devserver::ContinentAttendance play;
  ASSERT_EQ(play.Load(base::Json::parse(R"({
    "monthly": {"days": [{"ItemType": 3, "ItemCount": 10}],
                "acc": [{"Cnt": 3, "ItemType": 4, "ItemCount": 1}], "claimedBefore": 1}})")),
            "");
  base::Json wallet = base::Json::parse(R"({"GoldCoinWallet": [{"Type": 1, "Amount": 250}]})");
  // The claims share play, wallet and items, so each result depends on the claims made before it
  // and the order of the checks matters.
  auto take = [&](CommandID cmd, const char* key, int value) {
    return test::ReplyError(play.Reply(cmd, {{key, value}}, kAttendNow, wallet, &items, 1));
  };
  const auto info =
      play.Reply(CommandID::GetLordMonthlyRewardInfo, {}, kAttendNow, wallet, &items, 1);
  ASSERT_TRUE(info);
  // The fixture lists a single day reward, and the schedule repeats it to fill the month.
  EXPECT_EQ((*info)["Schedule"]["DayRewards"].size(), 30u);  // November
  // claimedBefore counts the missed days just before today: on day 5 with a value of 1, days 1 to
  // 3 are taken and day 4 is open.
  EXPECT_EQ((*info)["TakeInfo"]["TakeDayRewards"], base::Json::parse("[1, 2, 3]"));
  EXPECT_EQ(take(CommandID::TakeLordMonthlyReward, "Day", 4), "EC_NoNeedAction");  // not today
  EXPECT_EQ(take(CommandID::TakeLordMonthlyReward, "Day", 5), "EC_None");
  EXPECT_EQ(take(CommandID::TakeLordMonthlyReward, "Day", 5), "EC_NoNeedAction");  // twice
  // Gold buys back a day that has passed. It does not open a day still to come.
  EXPECT_EQ(take(CommandID::TakeLordMonthlyRewardByGoldCoin, "Day", 6), "EC_NoNeedAction");
  EXPECT_EQ(take(CommandID::TakeLordMonthlyRewardByGoldCoin, "Day", 4), "EC_None");
  // 250 - 200 = 50, so the refused claim for day 6 cost nothing.
  EXPECT_EQ(devserver::GoldCoinsOf(wallet), 50);
  // Days 1 to 5 are all taken by now, which meets the Cnt of 3.
  EXPECT_EQ(take(CommandID::TakeLordMonthlyAccumulateReward, "DayCount", 3), "EC_None");
  EXPECT_EQ(take(CommandID::TakeLordMonthlyAccumulateReward, "DayCount", 3), "EC_NoNeedAction");
  EXPECT_TRUE(items.Take(3, 20));  // days 5 and 4
  EXPECT_TRUE(items.Take(4, 1));
  // A second missed day finds the wallet short and is still claimable later.
  ASSERT_EQ(play.Load(base::Json::parse(
                R"({"monthly": {"days": [{"ItemType": 3, "ItemCount": 1}], "claimedBefore": 3}})")),
            "");
  // Load replaced the attendance record, but the wallet lives outside it and still holds 50, less
  // than the 200 needed. A claimedBefore of 3 leaves days 2 to 4 missed, so the refusal is about
  // money and not about the day.
  EXPECT_EQ(take(CommandID::TakeLordMonthlyRewardByGoldCoin, "Day", 2), "EC_InsufficientWallet");
}

TEST(ContinentAttendanceTest, SequentialGiftAndEventStepsAreClaimedOnce) {
  devserver::ContinentItems items;
  ASSERT_EQ(items.Load(base::Json::parse(R"({"items": []})")), "");
  devserver::ContinentAttendance play;
  // Four attendances against three rewards leave exactly one reward due. It is the fourth entry,
  // at index 3 of rewards, and the empty entries before it only hold their places.
  const base::Json fixture = {
      {"sequential",
       {{"AttendanceCount", 4},
        {"RewardCount", 3},
        {"RewardGroupId", 1},
        {"rewards", base::Json::parse(R"([{}, {}, {}, {"ItemType": 5, "ItemCount": 2}])")}}},
      {"gift",
       {{"RewardList", base::Json::parse(R"([{"ItemType": 3, "ItemCount": 50}])")},
        {"waitSeconds", 60}}},
      {"accumEvents",
       {{{"EventNum", 1},
         {"StartTime", kAttendNow - kAttendDay},
         {"EndTime", kAttendNow + kAttendDay},
         {"AttendCnt", 3},
         {"RewardedList", {1}},
         {"steps", base::Json::parse(R"({"1": [], "3": [{"ItemType": 4, "ItemCount": 3}],
                                         "5": [{"ItemType": 4, "ItemCount": 9}]})")}}}}};
  ASSERT_EQ(play.Load(fixture), "");
  base::Json wallet = base::Json::object();
  // The default time keeps calls at the same instant, and a case that depends on time passes its
  // own.
  auto reply = [&](CommandID cmd, base::Json request = base::Json::object(),
                   int64_t at = kAttendNow) {
    return play.Reply(cmd, request, at, wallet, &items, 1);
  };
  EXPECT_EQ(test::ReplyError(reply(CommandID::SequentialAttendanceReward)), "EC_None");
  EXPECT_EQ(test::ReplyError(reply(CommandID::SequentialAttendanceReward)), "EC_NoNeedAction");
  // The claim raised RewardCount from 3 to 4, level with AttendanceCount, which is why the second
  // claim was refused.
  EXPECT_EQ((*reply(CommandID::GetSequentialAttendanceInfo))["AttendanceInfo"]["RewardCount"], 4);
  EXPECT_TRUE(items.Take(5, 2));

  EXPECT_EQ((*reply(CommandID::GetGoldShopFreeGiftInfo))["RewardList"].size(), 1u);
  const auto taken = reply(CommandID::TakeGoldShopFreeGiftItem);
  // waitSeconds is in seconds and the reply in nanoseconds: 60 becomes 60'000'000'000. The next
  // request comes at the same instant and so is too early.
  EXPECT_EQ((*taken)["NextTakeTime"], kAttendNow + 60'000'000'000LL);
  EXPECT_EQ(test::ReplyError(reply(CommandID::TakeGoldShopFreeGiftItem)), "EC_TooEarlyRequest");
  EXPECT_TRUE(items.Take(3, 50));

  auto step = [&](int purpose, int64_t at = kAttendNow) {
    return test::ReplyError(reply(CommandID::GetAccumAttendEventReward,
                                  {{"EventNum", 1}, {"PurposeCount", purpose}}, at));
  };
  EXPECT_EQ(step(5), "EC_NoNeedAction");                            // below the count
  EXPECT_EQ(step(1), "EC_NoNeedAction");                            // taken before
  // This time equals EndTime exactly, so the end is not part of the event. The refusal must leave
  // step 3 unclaimed, since the next line still takes it.
  EXPECT_EQ(step(3, kAttendNow + kAttendDay), "EC_NotExistEvent");  // ended
  EXPECT_EQ(step(3), "EC_None");
  EXPECT_EQ(step(3), "EC_NoNeedAction");
  EXPECT_TRUE(items.Take(4, 3));
  // Only the three items of the one accepted claim were granted, so nothing is left after taking
  // them.
  EXPECT_FALSE(items.Take(4, 1));
  const auto list = reply(CommandID::GetAccumAttendEventInfo);
  EXPECT_EQ((*list)["AccumAttendInfoList"][0]["RewardedList"], base::Json::parse("[1, 3]"));
  // The steps table is the server's own data for deciding claims and is left out of the reply.
  EXPECT_FALSE((*list)["AccumAttendInfoList"][0].contains("steps"));
}

TEST(ContinentAttendanceTest, NewbieClaimsMarkAddPointsAndRefuseWhatIsNotReady) {
  devserver::ContinentItems items;
  ASSERT_EQ(items.Load(base::Json::parse(R"({"items": []})")), "");
  devserver::ContinentNewbie newbie;
  ASSERT_EQ(newbie.Load(base::Json::parse(R"({
    "EventIDX": 1, "Point": 20,
    "DayInfo": [{"Day": 3, "RewardList": [{"MissionIDX": 3, "RewardState": 1},
                                          {"MissionIDX": 31, "RewardState": 0}]}],
    "missions": [{"MissionIDX": 3, "Day": 3, "attendance": true, "GetPoint": 10,
                  "items": [{"ItemType": 3, "ItemCount": 5}]},
                 {"MissionIDX": 31, "Day": 3, "GetPoint": 40}],
    "points": [{"RewardStep": 1, "need": 30, "items": [{"ItemType": 4, "ItemCount": 1}]},
               {"RewardStep": 2, "need": 70}]})")),
            "");
  auto play = [&](CommandID cmd, base::Json request) {
    return test::ReplyError(newbie.Reply(cmd, request, &items));
  };
  // Mission 31 has RewardState 0, not ready, while mission 3 starts at 1, ready to claim.
  EXPECT_EQ(play(CommandID::GetEventNewbieMissionReward, {{"MissionIDX", 31}}), "EC_NoNeedAction");
  // The lord has 20 points and step 1 needs 30.
  EXPECT_EQ(play(CommandID::GetEventNewbiePointReward, {{"RewardStep", 1}}), "EC_NoNeedAction");
  // Attendance is claimed by day, which leads to mission 3. Its GetPoint of 10 lifts the points
  // from 20 to 30.
  EXPECT_EQ(play(CommandID::GetEventNewbieAttendanceReward, {{"Day", 3}}), "EC_None");
  EXPECT_EQ(play(CommandID::GetEventNewbieAttendanceReward, {{"Day", 3}}), "EC_NoNeedAction");
  EXPECT_EQ(play(CommandID::GetEventNewbiePointReward, {{"RewardStep", 2}}), "EC_NoNeedAction");
  // 30 points meet a need of 30, so the limit is inclusive. The same request failed before the
  // attendance claim.
  EXPECT_EQ(play(CommandID::GetEventNewbiePointReward, {{"RewardStep", 1}}), "EC_None");
  const auto info = newbie.Reply(CommandID::GetEventNewbieLordInfo, {}, &items);
  // A point reward does not spend points, and the refused second attendance claim added none.
  EXPECT_EQ((*info)["Point"], 30);
  EXPECT_EQ((*info)["PointRewardStep"], 1);
  // 3 marks a reward as claimed.
  EXPECT_EQ((*info)["DayInfo"][0]["RewardList"][0]["RewardState"], 3);
  EXPECT_TRUE(items.Take(3, 5));
  EXPECT_TRUE(items.Take(4, 1));
}

}  // namespace
