// The attendance rules: whether today's sequential reward is taken, whether the monthly calendar
// has something new, whether the free gift can be taken, and the states the attendance screens
// show for a monthly day, a day-count reward and an attendance-event step.
//
//   rules::MonthlyDayState(5, 4, taken)        // Unreceived when day 4 was not claimed
//   rules::MonthlyFillerCount(30)              // 5 empty cells after the days
//   rules::CheckCanTakeGoldShopFreeGift(now)   // a waiting gift whose time has come
//
// Pure functions over the held records and the time passed in; the forms without a time read
// the server clock.
#pragma once

#include <cstdint>
#include <vector>

namespace packet_client2continent {
struct SequentialAttendanceInfo;
struct RspGetLordMonthlyRewardInfo_data;
struct RspGetGoldShopFreeGiftInfo_data;
struct AccumAttendEventInfo;
}  // namespace packet_client2continent

namespace rules {

// A monthly day cell's state (the names are the wire's and the view's).
enum class MonthlyRecieveState { Recieved = 0, Unreceived = 1, RecieveAble = 2, RecieveInable = 3 };
// A day-count reward's state.
enum class MonthlyAccrueState { Recieved = 0, Receivable = 1, CantReceive = 2 };
// An attendance-event step's button.
enum class AttendStepState { Receivable, Received, NotYet };

// Every counted day rewarded; no record held: nothing waits.
bool CheckGetSequentialReward(const packet_client2continent::SequentialAttendanceInfo* info);
bool CheckGetSequentialReward();

// The day of the month (UTC) of a server time in nanoseconds.
int DayOfMonthUtc(int64_t serverTime);

// Today's reward untaken, or a day count reached and untaken.
bool CheckNewRewardOfMonthlyRewardPopup(
    const packet_client2continent::RspGetLordMonthlyRewardInfo_data* monthly, int64_t now);
bool CheckNewRewardOfMonthlyRewardPopup();

// A waiting gift (at least one item) whose time has come.
bool CheckCanTakeGoldShopFreeGift(
    const packet_client2continent::RspGetGoldShopFreeGiftInfo_data* gift, int64_t now);
bool CheckCanTakeGoldShopFreeGift();

MonthlyRecieveState MonthlyDayState(int day, int today, const std::vector<int32_t>& takenDays);
// Empty cells that fill the last row of seven.
int MonthlyFillerCount(int dayCount);
MonthlyAccrueState MonthlyAccrueStateOf(int cnt, int claimedDays,
                                        const std::vector<int32_t>& takenCounts);

AttendStepState AttendStepStateOf(const packet_client2continent::AccumAttendEventInfo& event,
                                  int32_t purposeCount, int64_t now);

}  // namespace rules
