// The town bank: the server's bank record, deposits and withdrawals, and the deposit countdown
// that keeps the bank building busy while a term runs.
//
//   hub->ReqTownBankSavings(BankDepositDayType::BDDT_7Day, 1200);  // toast, OnUpdateBankInfo
//   hub->ReqTownBankEarlyWithdraw();  // OnUpdateBankInfo, then OnWithdrawDeposit(true)
//
// A family of the request hub: GameRoutine derives from it. Main thread only.
#pragma once

#include <cstdint>

#include "routine/HubCore.h"

namespace nDataTables {
enum class BankDepositDayType : int32_t;
}

namespace routine {

class HubTownBank : public virtual HubCore {
 public:
  // At most one deposit countdown runs.
  engine::RoutineHandle bankDepositTimer;

  void ReqGetBankInfo();
  void ReqTownBankSavings(nDataTables::BankDepositDayType _bankDepositDayType, int64_t _goldAmount);
  void ReqTownBankWithdraw();
  void ReqTownBankEarlyWithdraw();
  // Also run by the login once it stored the first bank record.
  void StartBankDepositTimer();
  static engine::Routine CoroutineBankDeposit(HubTownBank* self);

  void NotifyUpdateBankInfo();
  void NotifyWithdrawDeposit(bool _isEarlyWithdraw);

 private:
  void ClearDeposit(bool early);
};

}  // namespace routine
