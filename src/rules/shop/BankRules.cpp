/*
 * Works out what the bank offers for each term and turns a wished deposit into an allowed amount.
 * The state functions compare the lord's single deposit record with a term and the server time;
 * the forms without a record fetch both and pass them on. The slider and amount functions below
 * are plain arithmetic on their arguments and touch no shared state.
 */
#include "rules/shop/BankRules.h"

#include <algorithm>
#include <cmath>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "net/NetworkManager.h"
#include "protocol/ItemShopCommands.h"
#include "tables/groups/BankTable.h"

namespace rules {

using nDataTables::BankDepositDayType;

namespace GameUtils {

namespace {

int64_t NowServerTime() {
  auto* net = net::NetworkManager::instance();
  return net ? net->GetServerTime() : 0;
}

const packet_client2continent::RspGetBankInfo_data* MyBank() {
  const auto& town = core::GameData::MyTownInfo;
  return town ? town->rspGetBankInfo.get() : nullptr;
}

}  // namespace

DepositState GetkDepositState(const packet_client2continent::RspGetBankInfo_data* info,
                              BankDepositDayType term, int64_t serverTime) {
  // SavingsType holds the term of the running deposit as a number, with 0 for none.
  if (!info || info->SavingsType == 0) {
    // The lock closes only the one-day term.
    const bool locked = info && info->IsSavingsLock;
    return locked && term == BankDepositDayType::BDDT_1Day ? DepositState::Close
                                                           : DepositState::CanSaving;
  }
  // One deposit blocks the other terms: while a seven-day deposit is held, the one-day term gives
  // CanNotSaving. At exactly SavingsEndTime the held term is already Expire.
  if (info->SavingsType != static_cast<uint16_t>(term)) return DepositState::CanNotSaving;
  return serverTime < info->SavingsEndTime ? DepositState::InProgress : DepositState::Expire;
}

DepositState GetkDepositState(BankDepositDayType _bankDepositDayType) {
  return GetkDepositState(MyBank(), _bankDepositDayType, NowServerTime());
}

DepositState GetkBankAllDepositState(const std::vector<nDataTables::cBank_Data>& rows,
                                     const packet_client2continent::RspGetBankInfo_data* info,
                                     int64_t serverTime) {
  for (const auto& row : rows) {
    const DepositState s = GetkDepositState(info, row.BankDepositDayType, serverTime);
    // CanNotSaving and Close are passed over, so a locked one-day term does not close the bank as
    // a whole.
    if (s == DepositState::InProgress || s == DepositState::Expire) return s;
  }
  return DepositState::CanSaving;
}

DepositState GetkBankAllDepositState() {
  const auto table = datatables::BankTable();
  if (!table) return DepositState::CanSaving;
  return GetkBankAllDepositState(table->Bank_Data, MyBank(), NowServerTime());
}

}  // namespace GameUtils

int32_t BankSliderSteps(int32_t minSavings, int32_t maxSavings, int32_t unit) {
  if (unit < 1 || maxSavings < minSavings) return 1;
  // The extra 1 counts both ends: 1000 to 1500 in units of 100 gives 6 steps.
  return (maxSavings - minSavings) / unit + 1;
}

int64_t BankSelectAmount(int64_t wish, int64_t gold, int32_t minSavings, int32_t maxSavings,
                         int32_t unit) {
  if (unit < 1) unit = 1;
  // The popup works in single precision, as its slider does.
  const float clamped = std::clamp(static_cast<float>(wish), static_cast<float>(minSavings),
                                   static_cast<float>(std::max(minSavings, maxSavings)));
  // With unit 100 a wish of 1250 is 12.5 steps and becomes 12, while 1350 is 13.5 and becomes 14.
  const float steps = std::nearbyint(static_cast<float>(static_cast<int64_t>(clamped)) /
                                     static_cast<float>(unit));  // halves to even
  if (gold < minSavings) return std::max<int64_t>(0, gold);
  const int64_t amount = static_cast<int64_t>(steps) * unit;
  // Gold short of the amount is cut to whole units: 1250 gold against 1400 gives 1200.
  return gold >= amount ? amount : gold / unit * unit;
}

float BankSliderValue(int64_t amount, int32_t minSavings, int32_t maxSavings) {
  if (maxSavings <= minSavings) return 0.f;
  return static_cast<float>(amount - minSavings) / static_cast<float>(maxSavings - minSavings);
}

float BankTermProgress(int32_t days, int64_t remain) {
  const int64_t total = static_cast<int64_t>(days) * 86400LL * 1000000000LL;
  if (total <= 0) return 1.f;
  // The clamp covers a remainder below 0 or above the whole term.
  return std::clamp(static_cast<float>(total - remain) / static_cast<float>(total), 0.f, 1.f);
}

}  // namespace rules
