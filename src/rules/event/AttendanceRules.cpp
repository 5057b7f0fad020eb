/*
 * Decides which attendance, monthly and free-gift rewards are open, taken or still closed. The
 * core checks work only on the records and time passed in, while the overloads without arguments
 * fetch these from the player's town and the server clock. Missing records are accepted and lead
 * to a fixed answer.
 */
#include "rules/event/AttendanceRules.h"

#include <algorithm>
#include <chrono>

#include "base/NanoTicks.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "protocol/EventCommands.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/QuestEventRecords.h"

namespace rules {

namespace pc = packet_client2continent;

namespace {

bool AttendHolds(const std::vector<int32_t>& list, int32_t v) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

int64_t AttendServerNow() {
  auto* t = core::services::Get<core::services::Transport>();
  // Without a transport the time is 0, so a gift with a positive NextTakeTime stays closed.
  return t ? t->CurServerTime() : 0;
}

const core::cMyTownInfo* AttendTown() { return core::GameData::MyTownInfo.get(); }

}  // namespace

bool CheckGetSequentialReward(const pc::SequentialAttendanceInfo* info) {
  // True when nothing is outstanding: counts 3 and 3 give true, 3 and 2 give false, and a missing
  // record also gives true.
  return !info || info->AttendanceCount == info->RewardCount;
}

bool CheckGetSequentialReward() {
  return CheckGetSequentialReward(AttendTown() ? AttendTown()->sequentialAttendanceInfo.get() : nullptr);
}

int DayOfMonthUtc(int64_t serverTime) {
  using namespace std::chrono;
  // Reads the time as nanoseconds since 1970 and rounds down to the UTC day: 86400000000000 is the
  // start of January 2 and gives 2.
  const sys_days day = floor<days>(sys_time<nanoseconds>(nanoseconds(serverTime)));
  return static_cast<int>(unsigned(year_month_day(day).day()));
}

bool CheckNewRewardOfMonthlyRewardPopup(const pc::RspGetLordMonthlyRewardInfo_data* monthly,
                                        int64_t now) {
  if (!monthly || !monthly->Schedule) return false;
  // Missing take info or a missing list counts as nothing taken yet.
  const auto takenDays = monthly->TakeInfo
                             ? monthly->TakeInfo->TakeDayRewards.value_or(std::vector<int32_t>{})
                             : std::vector<int32_t>{};
  const auto takenAcc = monthly->TakeInfo
                            ? monthly->TakeInfo->TakeAccRewards.value_or(std::vector<int32_t>{})
                            : std::vector<int32_t>{};
  const int today = DayOfMonthUtc(now);
  bool todayNew = false;
  for (const auto& d :
       monthly->Schedule->DayRewards.value_or(std::vector<pc::MonthlyRewardDayInfo>{}))
    if (d.Day == today && !AttendHolds(takenDays, today)) todayNew = true;
  // Accumulated rewards are measured by days claimed, not days passed. With 5 days taken, an entry
  // with Cnt 5 that is not in takenAcc is enough for true, whatever today's state.
  for (const auto& a :
       monthly->Schedule->AccRewards.value_or(std::vector<pc::MonthlyRewardAccumulateInfo>{}))
    if (a.Cnt <= static_cast<int64_t>(takenDays.size()) && !AttendHolds(takenAcc, a.Cnt)) return true;
  return todayNew;
}

bool CheckNewRewardOfMonthlyRewardPopup() {
  return CheckNewRewardOfMonthlyRewardPopup(AttendTown() ? AttendTown()->MonthlyRewardInfo.get() : nullptr,
                                            AttendServerNow());
}

bool CheckCanTakeGoldShopFreeGift(const pc::RspGetGoldShopFreeGiftInfo_data* gift, int64_t now) {
  // The gift opens at exactly NextTakeTime; an empty reward list never counts as a gift.
  return gift && gift->RewardList && !gift->RewardList->empty() && now >= gift->NextTakeTime;
}

bool CheckCanTakeGoldShopFreeGift() {
  return CheckCanTakeGoldShopFreeGift(AttendTown() ? AttendTown()->GetGoldShopFreeGiftInfo_data.get() : nullptr,
                                      AttendServerNow());
}

MonthlyRecieveState MonthlyDayState(int day, int today, const std::vector<int32_t>& takenDays) {
  // Taken is tested first, so a claimed today no longer shows as receivable. With today 10 and
  // only day 9 taken, day 8 is Unreceived, 9 Recieved, 10 RecieveAble and 11 RecieveInable.
  if (AttendHolds(takenDays, day)) return MonthlyRecieveState::Recieved;
  if (day == today) return MonthlyRecieveState::RecieveAble;
  if (day < today) return MonthlyRecieveState::Unreceived;
  return MonthlyRecieveState::RecieveInable;
}

// Blank cells that complete the last row of seven: 30 days leave 2 over and need 5, while 28 need
// none.
int MonthlyFillerCount(int dayCount) { return dayCount % 7 == 0 ? 0 : 7 - dayCount % 7; }

MonthlyAccrueState MonthlyAccrueStateOf(int cnt, int claimedDays,
                                        const std::vector<int32_t>& takenCounts) {
  // Too few claimed days decide first, even if the count is already listed as taken.
  if (claimedDays < cnt) return MonthlyAccrueState::CantReceive;
  if (AttendHolds(takenCounts, cnt)) return MonthlyAccrueState::Recieved;
  return MonthlyAccrueState::Receivable;
}

AttendStepState AttendStepStateOf(const pc::AccumAttendEventInfo& event, int32_t purposeCount,
                                  int64_t now) {
  // The start is inclusive and the end exclusive: with EndTime 100, time 99 is open and 100 is
  // not. Outside that window a step reads NotYet, even one already rewarded.
  const bool open = base::SaturatingSub(event.EndTime, now) >= 1 && now >= event.StartTime &&
                    event.AttendCnt >= purposeCount;
  if (!open) return AttendStepState::NotYet;
  const auto taken = event.RewardedList.value_or(std::vector<int32_t>{});
  return AttendHolds(taken, purposeCount) ? AttendStepState::Received : AttendStepState::Receivable;
}

}  // namespace rules
