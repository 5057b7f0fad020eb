/*
 * Answers the bank commands from a single deposit slot: a deposit fills the type, amount, interest
 * and end time, and a withdrawal pays out and clears them again. A type of 0 marks the slot as
 * empty, which every branch but the information one checks first. Gold moves by editing the
 * caller's wallet JSON in place, out through PayGoldFrom and back through AddGold. Times, `now`
 * included, are in nanoseconds.
 */
#include "devserver/continent/ContinentBank.h"

#include "core/GameConst.h"
#include "core/Resmanager.h"
#include "devserver/continent/ContinentItems.h"
#include "tables/DataTables.h"
#include "tables/groups/BankTable.h"
#include "tables/readers/ShopReaders.h"

namespace devserver {

using packet_client2continent::CommandID;

struct ContinentBank::Tables {
  datatables::DataTables::ThreadStore store;
};

namespace {

constexpr int64_t kSecond = 1'000'000'000;
constexpr uint16_t kGoldCoin = 1;  // StackableType ST_GoldCoin

base::Json Refused(const char* error) { return base::Json{{"Error", error}}; }

// Repaid coins are free coins.
void AddGold(base::Json& wallet, int64_t amount) {
  // A wallet or coin list of the wrong shape is replaced by an empty one, so the repaid amount has
  // somewhere to go. The first gold entry takes the whole amount; a new one is appended only when
  // there is none.
  if (!wallet.is_object()) wallet = base::Json::object();
  auto& list = wallet["FreeGoldCoinWallet"];
  if (!list.is_array()) list = base::Json::array();
  for (auto& r : list) {
    if (!r.is_object() || r.value("Type", 0) != kGoldCoin) continue;
    r["Amount"] = r.value("Amount", int64_t{0}) + amount;
    return;
  }
  list.push_back(base::Json{{"Type", kGoldCoin}, {"Amount", amount}});
}

}  // namespace

ContinentBank::ContinentBank() : tables_(std::make_unique<Tables>()) {}
// Defined here because unique_ptr needs the complete Tables to destroy it, and the header only
// declares that type.
ContinentBank::~ContinentBank() = default;

std::string ContinentBank::Load(const base::Json& bank) {
  if (!bank.is_object()) return "the bank is not an object";
  locked_ = bank.value("IsSavingsLock", false);
  secondsPerDay_ = bank.value("bankSecondsPerDay", int64_t{86400});
  if (secondsPerDay_ < 1) return "bankSecondsPerDay below 1";
  return {};
}

std::optional<base::Json> ContinentBank::Reply(CommandID cmd, const base::Json& request,
                                               int64_t now, base::Json& wallet) {
  switch (cmd) {
    case CommandID::GetBankInfo:
      return base::Json{{"SavingsGoldCoin", amount_},
                        {"IsSavingsLock", locked_},
                        {"SavingsType", type_},
                        {"SavingsEndTime", endTime_}};
    case CommandID::TownBankSavings: {
      if (type_ != 0) return Refused("EC_NoNeedAction");
      const uint16_t type = request.value("SavingsType", uint16_t{0});
      const int64_t amount = request.value("SavingsGoldCoin", int64_t{0});
      if (amount < core::GameConst::MinSavings || amount > core::GameConst::MaxSavings)
        return Refused("EC_InvalidParam");
      if (locked_ && type == 1) return Refused("EC_NoNeedAction");  // BDDT_1Day
      if (!core::Resmanager::BuiltInResources()) return Refused("EC_DataSheetError");
      datatables::DataTables::ThreadStore::Use use(tables_->store);
      const nDataTables::cBank_Data* term = nullptr;
      // There is no break, so the last row of a matching type wins. The pointer leads into the
      // sheet's own row, so the deposit copies the interest and works out the end time here
      // instead of keeping the row.
      for (const auto& row : datatables::BankTable()->Bank_Data)
        if (static_cast<uint16_t>(row.BankDepositDayType) == type) term = &row;
      if (!term || type == 0) return Refused("EC_InvalidParam");
      // Payment follows all the other checks, so none of their refusals can cost gold.
      if (!PayGoldFrom(wallet, amount)) return Refused("EC_InsufficientWallet");
      type_ = type;
      amount_ = amount;
      interest_ = term->Interest;
      // A 3-day term with 5 seconds to the day ends 3 * 5 * 1,000,000,000 nanoseconds, or 15
      // seconds, after `now`.
      endTime_ = now + static_cast<int64_t>(term->Day) * secondsPerDay_ * kSecond;
      return base::Json{{"SavingsEndTime", endTime_}};
    }
    case CommandID::TownBankWithdraw:
    case CommandID::TownBankEarlyWithdraw: {
      if (type_ == 0) return Refused("EC_NoNeedAction");
      const bool early = cmd == CommandID::TownBankEarlyWithdraw;
      if (!early && now < endTime_) return Refused("EC_NoNeedAction");
      // The payout reads the amount and interest, so it has to come before the slot is cleared
      // below.
      AddGold(wallet, early ? amount_ : datatables::BankPayout(amount_, interest_));
      type_ = 0;
      amount_ = 0;
      endTime_ = 0;
      interest_ = 0;
      return base::Json::object();
    }
    default:
      return std::nullopt;
  }
}

}  // namespace devserver
