// The daily reward streams: the sequential attendance, the monthly calendar with its day counts,
// the growth-package level rewards, the gold shop's free gift with its wait, and the
// accumulated-attendance event's step claims.
//
//   hub->ReqSequentialAttendanceReward();          // refetch, then OnSequentialAttendanceReward
//   hub->ReqTakeLordMonthlyRewardByGoldCoin(4, cb); // cb, refetch, then the wallet
//   hub->StartGoldShopFreeGiftTimer();             // at most one wait runs
//
// The server keeps every state; a reply handler runs only for a reply without error.
// A family of the request hub: GameRoutine derives from it. Main thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "routine/HubCore.h"

namespace nDataTables {
enum class GrowthCashPackageType : int32_t;
}

namespace routine {

class HubAttendance : public virtual HubCore {
 public:
  // At most one free-gift wait runs.
  engine::RoutineHandle goldShopFreeGiftTimer;

  void ReqGetSequentialAttendanceInfo(net::SendType _SendType,
                                      core::voidDelegate _voidDelegate = {});
  void ReqSequentialAttendanceReward();

  void ReqGetLordMonthlyRewardInfo(net::SendType _SendType, core::voidDelegate CB);
  void ReqGetLordMonthlyRewardInfo(core::voidDelegate CB);
  void ReqTakeLordMonthlyReward(int today, core::voidDelegate CB);
  void ReqTakeLordMonthlyRewardByGoldCoin(int day, core::voidDelegate CB);
  void ReqTakeLordMonthlyAccumulateReward(int dayCount, core::voidDelegate CB);

  void ReqTakeGrowthCashPackageReward(nDataTables::GrowthCashPackageType _GrowthCashPackageType,
                                      int _TownLevel);

  void ReqGetGoldShopFreeGiftInfo(net::SendType _SendType);
  void ReqTakeGoldShopFreeGiftItem();
  void StartGoldShopFreeGiftTimer();
  static engine::Routine CoroutineGoldShopFreeGift(HubAttendance* self, int64_t nextTakeTime,
                                                   bool giftEmpty);

  // One step of an accumulated-attendance event; `done` runs on a reply without error.
  void ReqGetAccumAttendEventReward(int32_t eventNum, int32_t purposeCount,
                                    core::voidDelegate done);

  void NotifyGetSequentialAttendanceInfo();
  void NotifySequentialAttendanceReward();
  void NotiUpdateLordMonthlyRewardInfo();
  void NotifyTakeGrowthCashPackageReward(nDataTables::GrowthCashPackageType type);
  void NotifyUpdateGoldShopFreeGiftInfo();
};

}  // namespace routine
