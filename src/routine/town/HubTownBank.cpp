// The town bank's requests, the deposit countdown and what their replies change.
#include "routine/town/HubTownBank.h"

#include <memory>

#include "protocol/ItemShopCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubSend.h"
#include "routine/town/HubTownCommon.h"
#include "tables/groups/BankTable.h"
#include "text/QorLocal.h"

namespace routine {

using namespace town;
using nDataTables::BankDepositDayType;
using nDataTables::BuildingState;

namespace {

// Creates an empty record when none has arrived, so a reply can write its fields without a test.
// The reference is to the shared record, so a running countdown that holds the same one sees these
// edits.
pc::RspGetBankInfo_data& BankInfo() {
  auto& info = TownInfo().rspGetBankInfo;
  if (!info) info = std::make_shared<pc::RspGetBankInfo_data>();
  return *info;
}

// Does nothing when the town has no bank building.
void SetBankState(BuildingState state) {
  if (pc::BuildingObj* bank = TownInfo().GetBuildingObj(nDataTables::BuildingType::BT_Bank))
    bank->State = U16(state);
}

}  // namespace

void HubTownBank::ReqGetBankInfo() {
  Send(pc::ReqGetBankInfo_data{}, [this](const std::shared_ptr<pc::RspGetBankInfo_data>& rsp) {
    // Stored before the timer starts, because the countdown takes its record from here.
    TownInfo().rspGetBankInfo = rsp;
    StartBankDepositTimer();
    NotifyUpdateBankInfo();
  });
}

void HubTownBank::ReqTownBankSavings(BankDepositDayType _bankDepositDayType, int64_t _goldAmount) {
  pc::ReqTownBankSavings_data req;
  req.SavingsType = U16(_bankDepositDayType);
  req.SavingsGoldCoin = _goldAmount;
  Send(req, [this, _bankDepositDayType,
             _goldAmount](const std::shared_ptr<pc::RspTownBankSavings_data>& rsp) {
    pc::RspGetBankInfo_data& info = BankInfo();
    // Only the end time comes from the reply; the term and the amount are those of the request,
    // captured when it was sent. All three must be set before the timer starts, since it reads
    // them to decide whether to run.
    info.SavingsType = U16(_bankDepositDayType);
    info.SavingsGoldCoin = _goldAmount;
    info.SavingsEndTime = rsp->SavingsEndTime;
    Self().UpdateWalletInfo();
    StartBankDepositTimer();
    NotifyUpdateBankInfo();
    // A term without its row shows no toast: the table holds every term.
    for (const auto& row : datatables::BankTable()->Bank_Data) {
      if (row.BankDepositDayType != _bankDepositDayType) continue;
      OpenNotifyPopup(text::QorLocal::Format("String_UI_Bank", 33, row.Day));
      break;
    }
  });
}

void HubTownBank::ReqTownBankWithdraw() {
  Send(pc::ReqTownBankWithdraw_data{},
       [this](const std::shared_ptr<pc::RspTownBankWithdraw_data>&) { ClearDeposit(false); });
}

void HubTownBank::ReqTownBankEarlyWithdraw() {
  Send(pc::ReqTownBankEarlyWithdraw_data{},
       [this](const std::shared_ptr<pc::RspTownBankEarlyWithdraw_data>&) { ClearDeposit(true); });
}

// Both withdrawals end here and differ only in the flag passed to the last notice. A savings type
// of 0 means no deposit, so the timer started below puts the building back to its idle state and
// ends.
void HubTownBank::ClearDeposit(bool early) {
  pc::RspGetBankInfo_data& info = BankInfo();
  info.SavingsType = 0;
  info.SavingsGoldCoin = 0;
  info.SavingsEndTime = 0;
  Self().UpdateWalletInfo();
  StartBankDepositTimer();
  NotifyUpdateBankInfo();
  NotifyWithdrawDeposit(early);
}

void HubTownBank::StartBankDepositTimer() {
  StartCoroutine(bankDepositTimer, CoroutineBankDeposit(this));
}

engine::Routine HubTownBank::CoroutineBankDeposit(HubTownBank* self) {
  // The record of the start serves the whole run: a new record restarts the countdown.
  const std::shared_ptr<pc::RspGetBankInfo_data> info = TownInfo().rspGetBankInfo;
  // Each start first resets the building, so the early exits below leave it idle. They send no
  // notice; the methods that start the timer send their own.
  SetBankState(BuildingState::BuildingState_None);
  if (!info || info->SavingsType == 0 || HubNet::CurrentServerTime() >= info->SavingsEndTime)
    co_return;
  SetBankState(BuildingState::BuildingState_ActivingBank);
  for (;;) {
    // With an end time of 1000, a clock at 999 leaves 1 and the loop goes on; at 1000 it leaves 0,
    // and the countdown ends after the wait that follows.
    const int64_t remain = info->SavingsEndTime - HubNet::CurrentServerTime();
    co_await self->UpdateTimeStamp;
    if (remain < 1) {
      // The state changes before the notice, so listeners that look at the building find it idle.
      // The deposit's own fields stay as they are until a withdrawal clears them.
      SetBankState(BuildingState::BuildingState_None);
      self->NotifyUpdateBankInfo();
      co_return;
    }
  }
}

void HubTownBank::NotifyUpdateBankInfo() {
  Notify([](core::GameNotification& v) { v.OnUpdateBankInfo(); });
}

void HubTownBank::NotifyWithdrawDeposit(bool _isEarlyWithdraw) {
  Notify([_isEarlyWithdraw](core::GameNotification& v) { v.OnWithdrawDeposit(_isEarlyWithdraw); });
}

}  // namespace routine
