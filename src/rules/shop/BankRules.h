// The town bank's rules: which term may take a deposit, the state of each term, and the amount
// the deposit popup settles on.
//
//   auto s = rules::GameUtils::GetkDepositState(BankDepositDayType::BDDT_7Day);
//   int64_t amount = rules::BankSelectAmount(1201, 1200, 1000, 1500, 1);   // 1200
//
// The forms without a record read the lord's bank record and the server clock.
#pragma once

#include <cstdint>
#include <vector>

#include "tables/enums/ShopEventEnums.h"

namespace packet_client2continent {
struct RspGetBankInfo_data;
}
namespace nDataTables {
struct cBank_Data;
}

namespace rules {

enum class DepositState : int32_t {
  Close = 0,
  CanSaving = 1,
  CanNotSaving = 2,
  InProgress = 3,
  Expire = 4
};

namespace GameUtils {

// A missing record reads as no deposit and no lock.
DepositState GetkDepositState(const packet_client2continent::RspGetBankInfo_data* info,
                              nDataTables::BankDepositDayType term, int64_t serverTime);
DepositState GetkDepositState(nDataTables::BankDepositDayType _bankDepositDayType);
// The first term in table order that is running or expired decides; else CanSaving.
DepositState GetkBankAllDepositState(const std::vector<nDataTables::cBank_Data>& rows,
                                     const packet_client2continent::RspGetBankInfo_data* info,
                                     int64_t serverTime);
DepositState GetkBankAllDepositState();

}  // namespace GameUtils

// Steps of the amount slider: one per unit between the smallest and the largest deposit.
int32_t BankSliderSteps(int32_t minSavings, int32_t maxSavings, int32_t unit);
// The amount the popup settles on for a wish: clamped to the range, whole steps (halves to
// even), never above the gold held; all the gold when it is below the smallest deposit.
int64_t BankSelectAmount(int64_t wish, int64_t gold, int32_t minSavings, int32_t maxSavings,
                         int32_t unit);
// The slider position of an amount; 0 when the range is empty.
float BankSliderValue(int64_t amount, int32_t minSavings, int32_t maxSavings);
// Elapsed share of a term of `days` with `remain` nanoseconds left; a zero-day term reads full.
float BankTermProgress(int32_t days, int64_t remain);

}  // namespace rules
