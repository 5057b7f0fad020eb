/*
 * Works out what a wallet holds, what a cost lacks, which holdings a spending route may draw on,
 * what time or resources cost in gold coins, and how amounts are written. Lookups in the optional
 * wallet lists feed the totals, and the totals feed the checks and the texts. Gold prices are read
 * off a line between neighbouring table rows. No wallet is changed here: callers pass wallets and
 * rows in and get back new values or pointers into what they passed.
 */
#include "rules/item/WalletUtils.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "rules/text/Notices.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/TownUtils.h"

namespace rules::GameUtils {

namespace {

using List = std::optional<std::vector<Resource>>;

// The first entry of the type wins; a missing list and a missing entry both give null, which
// AmountOf reads as 0. The pointer reaches into the wallet's own list and holds only while that
// list is unchanged.
const Resource* Find(const List& list, StackableType type) {
  if (!list) return nullptr;
  for (const Resource& r : *list)
    if (r.Type == static_cast<uint16_t>(type)) return &r;
  return nullptr;
}

int64_t AmountOf(const Resource* r) { return r ? r->Amount : 0; }

Resource Make(StackableType type, int64_t amount) {
  Resource r;
  r.Type = static_cast<uint16_t>(type);
  r.Amount = amount;
  return r;
}

int64_t SatAdd(int64_t a, int64_t b) { return base::time_internal::SaturatingAdd(a, b); }

// A float price to a whole number, rounded by `round`; a price the table cannot give (no slope,
// out of range) falls back to `fallback`.
template <class Round>
int64_t ToPrice(float value, Round round, int64_t fallback) {
  const float r = round(value);
  if (!std::isfinite(r)) return fallback;
  // The bound is the largest float below 2^63. Casting a float that does not fit int64_t is
  // undefined, so such values are pinned to the limits first.
  if (r >= 9.2233715e18f) return INT64_MAX;
  if (r <= -9.2233715e18f) return INT64_MIN;
  return static_cast<int64_t>(r);
}

// One section of a price list that is linear between its rows: the gold coins at `value` between
// the section before c and c, in single precision.
float SectionPrice(float value, float pValue, float pGold, float cValue, float cGold) {
  // The divisor is the value bought per gold coin. With rows (60, 10) and (120, 20) it is 60 / 10
  // = 6, so value 90 costs 10 + 30 / 6 = 15. Rows of equal value can give infinity or NaN, which
  // the callers must replace.
  return pGold + (value - pValue) / ((cValue - pValue) / (cGold - pGold));
}

// Types other than these four, and a town without a depot row, get 0, so GetUseWallet counts their
// whole amount as unprotected.
int64_t ProtectionOf(const nDataTables::cBuildingAbility_Depot* depot, uint16_t type) {
  if (!depot) return 0;
  switch (static_cast<StackableType>(type)) {
    case StackableType::RT_Iron:
      return depot->ProtectIronRes;
    case StackableType::RT_Food:
      return depot->ProtectFoodRes;
    case StackableType::RT_Wood:
      return depot->ProtectWoodRes;
    case StackableType::RT_Stone:
      return depot->ProtectStoneRes;
    default:
      return 0;
  }
}

std::string UnitAmount(int64_t amount) {
  // Printed as the scaled amount rounded down to one decimal, in integers so that no
  // floating-point step can round a value up.
  if (amount >= 999'999'999'999'999) return "999.9T";
  struct Unit {
    int64_t threshold;
    int64_t tenth;
    char letter;
  };
  // Largest unit first, because the loop takes the first threshold the amount reaches. 1'999'999 /
  // 100'000 gives 19 tenths, printed as 1.9M.
  static constexpr Unit kUnits[] = {{1'000'000'000'000, 100'000'000'000, 'T'},
                                    {1'000'000'000, 100'000'000, 'G'},
                                    {1'000'000, 100'000, 'M'},
                                    {1'000, 100, 'K'}};
  if (amount < 1'000) return std::to_string(amount);
  for (const Unit& u : kUnits) {
    if (amount < u.threshold) continue;
    const int64_t tenths = amount / u.tenth;
    return std::to_string(tenths / 10) + '.' + std::to_string(tenths % 10) + u.letter;
  }
  return std::to_string(amount);
}

}  // namespace

const Resource* GetMyGeneralResource(const Wallet& wallet, StackableType type) {
  return Find(wallet.RcsWallet, type);
}
const Resource* GetMySafeResource(const Wallet& wallet, StackableType type) {
  return Find(wallet.SafeRcsWallet, type);
}
int64_t GetMySafeResourceAmount(const Wallet& wallet, StackableType type) {
  return AmountOf(GetMySafeResource(wallet, type));
}
int64_t GetMyFreeGoldCoinAmount(const Wallet& wallet) {
  return AmountOf(Find(wallet.FreeGoldCoinWallet, StackableType::ST_GoldCoin));
}
int64_t GetMyPurchasedGoldCoinAmount(const Wallet& wallet) {
  return AmountOf(Find(wallet.GoldCoinWallet, StackableType::ST_GoldCoin));
}

// Gold coins have two wallets of their own, free and purchased; every other type adds the general
// and the safe wallet.
Resource GetMyTotalResource(const Wallet& wallet, StackableType type) {
  if (type == StackableType::ST_GoldCoin)
    return Make(type,
                SatAdd(GetMyFreeGoldCoinAmount(wallet), GetMyPurchasedGoldCoinAmount(wallet)));
  return Make(type, SatAdd(AmountOf(GetMyGeneralResource(wallet, type)),
                           GetMySafeResourceAmount(wallet, type)));
}
int64_t GetMyTotalResourceAmount(const Wallet& wallet, StackableType type) {
  return GetMyTotalResource(wallet, type).Amount;
}
bool CheckTotalAmount(const Wallet& wallet, StackableType type, int64_t needAmount) {
  return GetMyTotalResourceAmount(wallet, type) >= needAmount;
}
// Holding 300 of a needed 500 gives 200. A covered need still yields an entry, with amount 0, so
// GetScarceResourceList keeps one entry per need in the same order.
Resource GetScarceResource(const Wallet& wallet, StackableType type, int64_t amount) {
  const int64_t total = GetMyTotalResourceAmount(wallet, type);
  return Make(type, total >= amount ? 0 : amount - total);
}
std::vector<Resource> GetScarceResourceList(const Wallet& wallet,
                                            std::span<const Resource> needRes) {
  std::vector<Resource> out;
  out.reserve(needRes.size());
  for (const Resource& r : needRes)
    out.push_back(GetScarceResource(wallet, static_cast<StackableType>(r.Type), r.Amount));
  return out;
}

// On a shortfall this passes the missing part, not the whole need, to ShowLackResource.
// CheckTotalAmount is the same test without that side effect.
bool OpenPopupAfterCheckTotalAmount(const Wallet& wallet, StackableType type, int64_t need) {
  const int64_t total = GetMyTotalResourceAmount(wallet, type);
  if (total >= need) return true;
  ShowLackResource(type, need - total);
  return false;
}

bool ResourceUseAbleCheck(std::span<const nDataTables::cResource_Attribute> rows,
                          StackableType type,
                          std::span<const packet_client2continent::BuildingObj> buildings) {
  for (const auto& row : rows) {
    if (row.ResourceType != type) continue;
    const auto* building = GetBuildingObj(buildings, row.RequireBuildingType);
    // The first row of the type decides, and a missing building counts as not met.
    return building && building->Level >= row.RequireBuildingLevel;
  }
  return false;
}

void AddUseWallet(std::vector<Resource>& useWallet, std::span<const Resource> wallet) {
  for (const Resource& r : wallet) {
    auto it = std::find_if(useWallet.begin(), useWallet.end(),
                           [&](const Resource& u) { return u.Type == r.Type; });
    if (it == useWallet.end())
      it = useWallet.insert(useWallet.end(), Make(static_cast<StackableType>(r.Type), 0));
    it->Amount = SatAdd(it->Amount, r.Amount);
  }
}

const nDataTables::cBuildingAbility_Depot* FindDepotRow(
    std::span<const nDataTables::cBuildingAbility_Depot> rows, std::optional<int32_t> depotLevel) {
  if (!depotLevel) return nullptr;
  for (const auto& row : rows)
    if (row.Level == *depotLevel) return &row;
  return nullptr;
}

// Splits each general resource at the depot's protection, then merges the parts and wallets the
// route's flags allow. With protection 300, 1000 iron splits into 300 protected and 700 not, while
// 200 iron is all protected. The order of the flags decides which types come first in the result.
std::vector<Resource> GetUseWallet(const nDataTables::cUseWallet_Attribute& route,
                                   const Wallet& wallet,
                                   const nDataTables::cBuildingAbility_Depot* depot) {
  std::vector<Resource> notProtected, protectedPart;
  if (wallet.RcsWallet) {
    for (const Resource& r : *wallet.RcsWallet) {
      const int64_t protection = ProtectionOf(depot, r.Type);
      if (protection < r.Amount) {
        protectedPart.push_back(Make(static_cast<StackableType>(r.Type), protection));
        notProtected.push_back(Make(static_cast<StackableType>(r.Type), r.Amount - protection));
      } else {
        protectedPart.push_back(r);
      }
    }
  }
  // Static because listOf returns a reference, so an absent list needs an empty one that outlives
  // the lambda call.
  static const std::vector<Resource> kNone;
  auto listOf = [](const List& l) -> const std::vector<Resource>& { return l ? *l : kNone; };
  std::vector<Resource> out;
  if (route.WT_NotProtected == 1) AddUseWallet(out, notProtected);
  if (route.WT_Protected == 1) AddUseWallet(out, protectedPart);
  if (route.WT_Safe == 1) AddUseWallet(out, listOf(wallet.SafeRcsWallet));
  if (route.WT_FreeGoldCoin == 1) AddUseWallet(out, listOf(wallet.FreeGoldCoinWallet));
  if (route.WT_PurchasedGoldCoin == 1) AddUseWallet(out, listOf(wallet.GoldCoinWallet));
  return out;
}

std::vector<Resource> GetUseWallet(std::span<const nDataTables::cUseWallet_Attribute> routes,
                                   int32_t type, const Wallet& wallet,
                                   const nDataTables::cBuildingAbility_Depot* depot) {
  for (const auto& route : routes)
    if (static_cast<int32_t>(route.UseWalletRoute) == type)
      return GetUseWallet(route, wallet, depot);
  return {};
}

// Finds the two rows around the time and reads the price between them, so the rows must be in
// ascending SectionValue. With 60 s for 10 coins and 120 s for 20, 105 s gives 10 + 45 / 6 = 17.5,
// rounded down to 17. A positive time costs 1 up to the first row or without rows; zero or less is
// free.
int64_t ExchangeNanoSecToGoldCoin(std::span<const nDataTables::cAccelerationTimeToGoldCoin> rows,
                                  int64_t nanoSec) {
  if (nanoSec < 1) return 0;
  if (rows.empty()) return 1;
  auto s = [](const nDataTables::cAccelerationTimeToGoldCoin& r) {
    return ChangeSecToNanoSec(r.SectionValue);
  };
  if (nanoSec <= s(rows[0])) return 1;
  // Starting at the last row makes a time beyond the table continue the last slope: 195 s in the
  // same example gives 32.5, so 32.
  size_t c = rows.size() - 1;
  for (size_t i = 1; i < rows.size(); ++i) {
    if (s(rows[i]) >= nanoSec) {
      c = i;
      break;
    }
  }
  // A one-row table has no row before c, so its line starts at the origin.
  const bool single = rows.size() == 1;
  const float pValue = single ? 0.f : static_cast<float>(s(rows[c - 1]));
  const float pGold = single ? 0.f : static_cast<float>(rows[c - 1].GoldCoinAmount);
  const float price =
      SectionPrice(static_cast<float>(nanoSec), pValue, pGold, static_cast<float>(s(rows[c])),
                   static_cast<float>(rows[c].GoldCoinAmount));
  return ToPrice(
      price, [](float f) { return std::floor(f); }, rows[c].GoldCoinAmount);
}

int64_t ExchangeSecToGoldCoin(std::span<const nDataTables::cAccelerationTimeToGoldCoin> rows,
                              int64_t sec) {
  return ExchangeNanoSecToGoldCoin(rows, ChangeSecToNanoSec(sec));
}
int64_t ExchangeSecToGoldCoin(std::span<const nDataTables::cAccelerationTimeToGoldCoin> rows,
                              float sec) {
  // Partial seconds are dropped: 2.9 s is priced as 2 s. The clamp to the int32_t range keeps the
  // cast defined, and an infinite or NaN time becomes 0, which is free.
  const float f = std::floor(sec);
  const int64_t whole =
      std::isfinite(f) ? static_cast<int64_t>(std::clamp(f, -2.1474836e9f, 2.1474835e9f)) : 0;
  return ExchangeSecToGoldCoin(rows, whole);
}
int64_t ExchangeSecToGoldCoin(std::span<const nDataTables::cAccelerationTimeToGoldCoin> rows,
                              double sec) {
  return ExchangeSecToGoldCoin(rows, static_cast<float>(sec));
}

// Sums the unrounded prices and rounds up once at the end, unlike the time price, which rounds
// down. Two prices of 1.25 make 2.5 and cost 3; rounding each up first would give 4. The rows of
// one type must be in ascending SectionValue.
int64_t ExchangeResourceToGoldCoin(
    std::span<const nDataTables::cAccelerationResourceToGoldCoin> rows,
    std::span<const Resource> resList) {
  float sum = 0.f;
  std::vector<const nDataTables::cAccelerationResourceToGoldCoin*> typeRows;
  for (const Resource& res : resList) {
    const auto type = static_cast<StackableType>(res.Type);
    if (type == StackableType::ST_GoldCoin) {
      sum += static_cast<float>(res.Amount);
      continue;
    }
    if (res.Amount <= 0) continue;
    typeRows.clear();
    for (const auto& row : rows)
      if (row.ResourceType == type) typeRows.push_back(&row);
    if (typeRows.empty() || res.Amount <= typeRows[0]->SectionValue) {
      sum += 1.f;
      continue;
    }
    // The first row was ruled out above, so with two or more rows c is at least 1 and c - 1 is
    // valid.
    size_t c = typeRows.size() - 1;
    for (size_t i = 0; i < typeRows.size(); ++i) {
      if (typeRows[i]->SectionValue >= res.Amount) {
        c = i;
        break;
      }
    }
    const bool single = typeRows.size() == 1;
    const float pValue = single ? 0.f : static_cast<float>(typeRows[c - 1]->SectionValue);
    const float pGold = single ? 0.f : static_cast<float>(typeRows[c - 1]->GoldCoinAmount);
    const float price = SectionPrice(static_cast<float>(res.Amount), pValue, pGold,
                                     static_cast<float>(typeRows[c]->SectionValue),
                                     static_cast<float>(typeRows[c]->GoldCoinAmount));
    // The fallback is applied per resource, so one section without a usable slope cannot spoil the
    // whole sum.
    sum += std::isfinite(price) ? price : static_cast<float>(typeRows[c]->GoldCoinAmount);
  }
  return ToPrice(
      sum, [](float f) { return std::ceil(f); }, 0);
}

std::string GetAmountStr(int64_t amount, bool bUnitStr) {
  if (bUnitStr) return UnitAmount(amount);
  std::string s = base::Format("{0:#,##}", amount);
  return s.empty() ? "0" : s;
}

// GetAmountStr does not know the type, so the rule that gold coins are written in full, even when
// units are asked for, is applied here.
std::string GetTotalAmountStr(const Wallet& wallet, StackableType type, bool bUnitStr) {
  return GetAmountStr(GetMyTotalResourceAmount(wallet, type),
                      bUnitStr && type != StackableType::ST_GoldCoin);
}
std::string GetMyFreeGoldCoinAmountStr(const Wallet& wallet, bool bUnitStr) {
  return GetAmountStr(GetMyFreeGoldCoinAmount(wallet), bUnitStr);
}
std::string GetMyPurchasedGoldCoinAmountStr(const Wallet& wallet, bool bUnitStr) {
  return GetAmountStr(GetMyPurchasedGoldCoinAmount(wallet), bUnitStr);
}
std::string GetSafeAmountStr(const Wallet& wallet, StackableType type) {
  return GetAmountStr(GetMySafeResourceAmount(wallet, type), true);
}

// Writes held/needed and tags only an unmet need: 300 held of 500 gives 300/[FF2424]500. The unit
// flag applies to gold coins here too.
std::string CheckAmountStr(const Wallet& wallet, StackableType type, int64_t needAmount,
                           bool bUnitStr) {
  const int64_t total = GetMyTotalResourceAmount(wallet, type);
  std::string out = GetAmountStr(total, bUnitStr) + '/';
  if (total < needAmount) out += LESS_COUNT_COLOR;
  return out + GetAmountStr(needAmount, bUnitStr);
}

std::string CheckNeedAmountStr(const Wallet& wallet, StackableType type, int64_t needAmount,
                               bool bUnitStr) {
  return CheckNeedAmountStr(GetMyTotalResourceAmount(wallet, type), type, needAmount, bUnitStr);
}

// Writes the need alone: 1500 food reads 1.5K with 1500 held and [FF2424]1.5K with 1000.
std::string CheckNeedAmountStr(int64_t total, StackableType type, int64_t needAmount,
                               bool bUnitStr) {
  std::string need = CheckNeedAmountStr_unRedColor(type, needAmount, bUnitStr);
  if (total < needAmount) need.insert(0, LESS_COUNT_COLOR);
  return need;
}

std::string CheckNeedAmountStr_unRedColor(StackableType type, int64_t amount, bool bUnitStr) {
  return GetAmountStr(amount, bUnitStr && type != StackableType::ST_GoldCoin);
}

std::vector<nDataTables::cBuyGoldPopup> SortedBuyGoldRows(
    std::span<const nDataTables::cBuyGoldPopup> rows, int32_t _Type) {
  std::vector<nDataTables::cBuyGoldPopup> out;
  for (const auto& row : rows)
    if (static_cast<int32_t>(row.BuyGoldActionType) == _Type) out.push_back(row);
  // Stable, so rows of equal DisplayOrder keep table order. CheckOpenPackage takes the first row
  // with an open package, so this order decides which group it returns.
  std::stable_sort(out.begin(), out.end(),
                   [](const nDataTables::cBuyGoldPopup& a, const nDataTables::cBuyGoldPopup& b) {
                     return a.DisplayOrder < b.DisplayOrder;
                   });
  return out;
}

}  // namespace rules::GameUtils
