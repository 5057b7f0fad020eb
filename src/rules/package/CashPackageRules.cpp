/*
 * Checks the offers and states held in GameData against the cash-package sheets. Normal offers run
 * through a chain: the buyable ones are filtered out of the reply, gathered by package group, and
 * cut down to one shown offer per group. Action offers are filtered and sorted when
 * SetActionCashPackageStateInfo stores them, and the countdown relies on that order by reading the
 * front entry. Growth checks compare the levels already taken with the reward sheet and, where
 * receiving or buying is asked about, with the castle level.
 */
#include "rules/package/CashPackageRules.h"

#include <algorithm>
#include <limits>
#include <map>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/ItemShopCommands.h"
#include "rules/item/IconWidgets.h"
#include "rules/package/GoldShopRules.h"
#include "rules/package/PackageRows.h"
#include "rules/text/TimeUtils.h"
#include "text/QorLocal.h"

namespace rules::GameUtils {

namespace {

using namespace nDataTables;
using namespace package_rows;
namespace pc = packet_client2continent;

// Without a town the level is 0, so a normal package with a minimum town level of 1 or more is not
// offered then.
int PackageCastleLevel() {
  const auto& town = core::GameData::MyTownInfo;
  return town ? town->GetCastleLevel() : 0;
}

// The empty list is static because the function returns a reference, which must outlive the call
// when no reply is held.
const std::vector<pc::NormalCashPackageInfo>& MyNormalOffers() {
  static const std::vector<pc::NormalCashPackageInfo> kNone;
  const auto& list = core::GameData::NormalCashPackageInfoList;
  return list ? Listed(list->PackageList) : kNone;
}

const std::vector<pc::LordGrowthCashPackageState>& MyGrowthStates() {
  static const std::vector<pc::LordGrowthCashPackageState> kNone;
  const auto& limit = core::GameData::LimitCashPackageList;
  return limit ? Listed(limit->GrowthCashPackageStateList) : kNone;
}

// The result points into the held state list, so use it before that list is replaced.
const pc::LordGrowthCashPackageState* MyGrowthState(int type) {
  for (const auto& s : MyGrowthStates()) {
    if (s.GrowthCashPackageType == type) return &s;
  }
  return nullptr;
}

bool HoldsLevel(const std::vector<int32_t>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// The table holder is dereferenced without a test here and in the lookups below, so the
// cash-package tables have to be loaded before any of them runs.
const cNormalCashPackage* NormalCashPackageRow(int type) {
  return FirstOfType(datatables::CashPackageTable()->NormalCashPackage,
                     &cNormalCashPackage::NormalCashPackageType, type);
}
const cNormalCashPackageDisplay* NormalCashPackageDisplayRow(int type) {
  return FirstOfType(datatables::CashPackageTable()->NormalCashPackageDisplay,
                     &cNormalCashPackageDisplay::NormalCashPackageType, type);
}
const cActionCashPackage* ActionCashPackageRow(int type) {
  return FirstOfType(datatables::CashPackageTable()->ActionCashPackage,
                     &cActionCashPackage::ActionCashPackageType, type);
}
const cActionCashPackageDisplay* ActionCashPackageDisplayRow(int type) {
  return FirstOfType(datatables::CashPackageTable()->ActionCashPackageDisplay,
                     &cActionCashPackageDisplay::ActionCashPackageType, type);
}

const NormalCashPackageInfo* MyNormalCashPackageInfo(int type) {
  for (const auto& i : MyNormalOffers()) {
    if (i.NormalCashPackageType == type) return &i;
  }
  return nullptr;
}

// A LimitBuy other than 1 passes without looking at the count. With LimitBuy 1 and MaxBuyCount 3,
// a BuyCnt of 2 passes and 3 fails; a null `mine` fails too, since a limited package needs the
// lord's own record.
bool CheckNormalPackageBuyable(const cNormalCashPackage& row, const NormalCashPackageInfo* mine) {
  return row.LimitBuy != 1 || (mine && mine->BuyCnt < row.MaxBuyCount);
}

std::vector<NormalCashPackageInfo> GetBuyableNormalPackage() {
  std::vector<NormalCashPackageInfo> out;
  const int castle = PackageCastleLevel();
  for (const auto& info : MyNormalOffers()) {
    const auto* row = NormalCashPackageRow(info.NormalCashPackageType);
    // Both rows are required: the sales row carries the limits tested below, the display row what
    // the screens show.
    if (!row || !NormalCashPackageDisplayRow(info.NormalCashPackageType)) continue;
    if (!CheckNormalPackageBuyable(*row, MyNormalCashPackageInfo(info.NormalCashPackageType)))
      continue;
    // Both bounds are inclusive: for levels 5 to 10, a castle of 10 keeps the offer and 11 drops
    // it.
    if (castle < row->TownLevelMin || castle > row->TownLevelMax) continue;
    out.push_back(info);
  }
  return out;
}

std::optional<cDisplayNormalPackageData> GetDisplayNormalPackage(
    std::vector<cDisplayNormalPackageData>& groupList) {
  // The caller's list itself is reordered. The sort must come before the rows are built, because
  // the pick is an index into this order; equal sales orders keep their incoming order.
  std::stable_sort(groupList.begin(), groupList.end(), [](const auto& a, const auto& b) {
    return a.PackageData.NormalCashPackageSalesOder < b.PackageData.NormalCashPackageSalesOder;
  });
  // Joins a sheet row with the lord's own buy count, 0 when he holds no such offer. It serves the
  // listed packages and also those looked up by type during the pick.
  auto pickRow = [](const cNormalCashPackage& r) {
    const auto* mine = MyNormalCashPackageInfo(static_cast<int>(r.NormalCashPackageType));
    return PackagePickRow{static_cast<int>(r.NormalCashPackageType),
                          r.LimitBuy,
                          r.MaxBuyCount,
                          r.LimitBuyCondition,
                          static_cast<int>(r.LimitBuyConditionPackage),
                          mine ? mine->BuyCnt : 0};
  };
  std::vector<PackagePickRow> rows;
  for (const auto& e : groupList) rows.push_back(pickRow(e.PackageData));
  // The lookup reaches the whole sheet, so a package named as a buying condition can be judged
  // even when it is not in groupList.
  auto pick = PickDisplayPackage(rows, [&](int type) -> std::optional<PackagePickRow> {
    const auto* r = NormalCashPackageRow(type);
    if (!r) return std::nullopt;
    return pickRow(*r);
  });
  if (!pick) return std::nullopt;
  return groupList[*pick];
}

std::vector<NormalCashPackageInfo> GetBuyableNormalPackageInLimitedPopup() {
  // A vector of pairs keeps the groups in order of first appearance, where a map would sort them
  // by number: offers of groups 7, 3, 7 give the pick of 7, then that of 3.
  std::vector<std::pair<int, std::vector<cDisplayNormalPackageData>>> groups;
  for (const auto& info : GetBuyableNormalPackage()) {
    const auto* display = NormalCashPackageDisplayRow(info.NormalCashPackageType);
    // A limited prefab name of "0" keeps the package out of this popup, though it stays in the
    // buyable list.
    if (!display || display->PrefabName_LimitedPackage == "0") continue;
    const auto* row = NormalCashPackageRow(info.NormalCashPackageType);
    if (!row) continue;
    auto g = std::find_if(groups.begin(), groups.end(), [&](const auto& p) {
      return p.first == info.NormalCashPackageGroupType;
    });
    // The iterator is taken anew from insert, since growing the vector can invalidate the old one
    // and the next line uses it.
    if (g == groups.end()) g = groups.insert(groups.end(), {info.NormalCashPackageGroupType, {}});
    g->second.push_back({0, info, *row, *display});
  }
  std::vector<NormalCashPackageInfo> out;
  for (auto& [group, list] : groups) {
    // A group whose pick is empty adds nothing, so the result holds at most one offer per group.
    if (auto shown = GetDisplayNormalPackage(list)) out.push_back(shown->PackageInfo);
  }
  return out;
}

bool CheckLimitedPackageActiveState() {
  const auto& actions = core::GameData::lordActionCashPackageStateList;
  // One held action offer settles the answer, and the costlier walk over the normal offers is then
  // skipped.
  return (actions && !actions->empty()) || !GetBuyableNormalPackageInLimitedPopup().empty();
}

int64_t GetRemainTimeOfEarliestLimitedPackage(int& _displayStandardTime_Day) {
  // The out value is set to 0 on every path, before the early return.
  _displayStandardTime_Day = 0;
  const auto& actions = core::GameData::lordActionCashPackageStateList;
  if (!actions || actions->empty()) return -1;
  // The front is the most recently started offer when the list was stored by
  // SetActionCashPackageStateInfo. The result is an end time and not a remaining span, so the
  // caller has to subtract the current time.
  const int64_t end = actions->front().ExpireTime;
  return end == std::numeric_limits<int64_t>::max() ? -1 : end;
}

// The start is worked back from the expiry: a BuyTimeHour of 24 takes off 86400 seconds, converted
// to the unit of ExpireTime. Without a sheet row the hours are 0 and the start equals the expiry.
int64_t GetStartTimeActionPackage(const LordActionCashPackageState& state) {
  const auto* row = ActionCashPackageRow(state.ActionCashPackageType);
  const int64_t hours = row ? row->BuyTimeHour : 0;
  return state.ExpireTime - ChangeSecToNanoSec(hours * 3600);
}

// Works on its own copy, so the caller's list stays as it was unless moved in. States with no buys
// left go first, then starts of 100, 300 and 200 come out as 300, 200, 100; equal starts keep
// their incoming order.
std::vector<LordActionCashPackageState> FilterAndSortActionCashPackage(
    std::vector<LordActionCashPackageState> states) {
  std::erase_if(states, [](const auto& s) { return s.RemainBuyCnt < 1; });
  std::stable_sort(states.begin(), states.end(), [](const auto& a, const auto& b) {
    return GetStartTimeActionPackage(a) > GetStartTimeActionPackage(b);
  });
  return states;
}

void SetActionCashPackageStateInfo(std::vector<LordActionCashPackageState> states) {
  // A new vector replaces the held one, so pointers into the old list must not be kept across this
  // call. The holder is set even when no state remains, which is why readers test for both null
  // and empty.
  core::GameData::lordActionCashPackageStateList =
      std::make_shared<std::vector<LordActionCashPackageState>>(
          FilterAndSortActionCashPackage(std::move(states)));
}

int64_t GetStartTimeActionPackage(std::string_view _UUID) {
  const auto& actions = core::GameData::lordActionCashPackageStateList;
  if (!actions) return 0;
  for (const auto& s : *actions) {
    // The schedule id may be unset, so it is tested before it is compared; such a state is never
    // matched.
    if (s.ScheduleUUID && *s.ScheduleUUID == _UUID) return GetStartTimeActionPackage(s);
  }
  return 0;
}

std::string GetActionPackageName(ActionCashPackageType type) {
  const auto* d = ActionCashPackageDisplayRow(static_cast<int>(type));
  return d ? text::QorLocal::Format("String_Name_CashPackage", d->PackageName) : std::string();
}
std::shared_ptr<engine::Asset> GetActionPackageTexture(ActionCashPackageType type) {
  const auto* d = ActionCashPackageDisplayRow(static_cast<int>(type));
  return d ? GetPackageTexture(d->PackageTexture) : nullptr;
}
void SetActionPackageTexture(widgets::UITexture* texture, ActionCashPackageType type) {
  const auto* d = ActionCashPackageDisplayRow(static_cast<int>(type));
  const std::string name = d ? d->PackageTexture : std::string();
  // SetTexture runs even without a display row, so a widget that served another package does not
  // keep that picture.
  SetTexture(texture, GetActionPackageTexture(type), GetPackageTexturePath(name));
}
std::string GetActionPackageExplain(ActionCashPackageType type) {
  const auto* d = ActionCashPackageDisplayRow(static_cast<int>(type));
  return d ? text::QorLocal::Format("String_Explain_CashPackage", d->PackageExplain)
           : std::string();
}
std::string GetActionPackageSummaryExplain(ActionCashPackageType type) {
  const auto* d = ActionCashPackageDisplayRow(static_cast<int>(type));
  return d ? text::QorLocal::Format("String_Explain_CashPackage", d->PackageShortExplain)
           : std::string();
}
int GetCashSalesGroupTypeSortValue(CashSalesGroupType group) {
  switch (group) {
    case CashSalesGroupType::CSGT_ActionCashPackage:
      return 1;
    case CashSalesGroupType::CSGT_NormalCashPackage:
      return 2;
    case CashSalesGroupType::CSGT_GrowthCashPackage:
      return 3;
    default:
      // The largest value places the remaining groups behind the three ranked ones, and level with
      // each other.
      return std::numeric_limits<int32_t>::max();
  }
}

// The group decides first and the start only breaks ties: an action offer started at 500 comes
// before a normal one started at 100. Starts are compared rather than subtracted, as a 64-bit
// difference may not fit the int result.
int LimitedPopupSort(const LimitedPackageSortKey& a, const LimitedPackageSortKey& b) {
  const int ka = GetCashSalesGroupTypeSortValue(a.cashSalesGroupType);
  const int kb = GetCashSalesGroupTypeSortValue(b.cashSalesGroupType);
  if (ka != kb) return ka < kb ? -1 : 1;
  if (a.startTime != b.startTime) return a.startTime < b.startTime ? -1 : 1;
  return 0;
}

// Having a state entry is what counts as bought, whatever rewards were taken from it.
bool CheckBoughtGrowthPackage(GrowthCashPackageType type) {
  return MyGrowthState(static_cast<int>(type)) != nullptr;
}

// Lists the untaken levels of a bought package, including those above the current castle level; a
// package not bought gives an empty list.
std::vector<int> GetMyGrowthPackageRemainRewardTownLevel(GrowthCashPackageType type) {
  std::vector<int> out;
  const auto* state = MyGrowthState(static_cast<int>(type));
  if (!state) return out;
  const auto& taken = Listed(state->TownLevelRewardList);
  for (const auto& r : datatables::CashPackageTable()->GrowthCashPackageTownLevelReward) {
    if (r.GrowthCashPackageType != type) continue;
    // Several reward rows may share a level, so a level already listed is skipped. Rows for 5, 5,
    // 10 and 15 with 10 taken give 5 and 15.
    if (std::find(out.begin(), out.end(), r.TownLevel) != out.end() ||
        HoldsLevel(taken, r.TownLevel))
      continue;
    out.push_back(r.TownLevel);
  }
  return out;
}

std::vector<int> GetMyGrowthPackageRemainRewardTownLevel(int type) {
  return GetMyGrowthPackageRemainRewardTownLevel(static_cast<GrowthCashPackageType>(type));
}

// One untaken level at or below the castle is enough: with 5 and 15 left, a castle of 8 gives
// true, while 15 alone gives false. A package not bought has no levels listed and gives false.
bool CheckGrowthPackageRewardReceivableState(GrowthCashPackageType type) {
  const int castle = PackageCastleLevel();
  const auto levels = GetMyGrowthPackageRemainRewardTownLevel(type);
  return std::any_of(levels.begin(), levels.end(), [castle](int l) { return l <= castle; });
}

// Walks only the packages the lord has a state for, and stops at the first with a reward ready.
bool CheckGrowthPackageRewardRelievableState() {
  const auto& states = MyGrowthStates();
  return std::any_of(states.begin(), states.end(), [](const auto& s) {
    return CheckGrowthPackageRewardReceivableState(
        static_cast<GrowthCashPackageType>(s.GrowthCashPackageType));
  });
}

bool CheckGrowthPackageRewardRelievableState(int type) {
  return CheckGrowthPackageRewardReceivableState(static_cast<GrowthCashPackageType>(type));
}

bool CheckGrowthPackageCanBuyState(GrowthCashPackageType type) {
  if (CheckBoughtGrowthPackage(type)) return false;
  const auto* row = FirstOfType(datatables::CashPackageTable()->GrowthCashPackage,
                                &cGrowthCashPackage::GrowthCashPackageType, static_cast<int>(type));
  // The top level is inclusive: with MaxTownLevel 10, a castle of 10 may still buy and 11 may not.
  // A type without a sheet row cannot be bought.
  return row && row->MaxTownLevel >= PackageCastleLevel();
}

bool CheckGrowthPackageCanBuyState(int type) {
  return CheckGrowthPackageCanBuyState(static_cast<GrowthCashPackageType>(type));
}

// Gives false at the first sheet level of a bought package that is missing from its taken list,
// and true otherwise, also when no growth package is bought. The castle level plays no part.
bool CheckAnyGrowthPackageCanBuyState() {
  const auto& rewards = datatables::CashPackageTable()->GrowthCashPackageTownLevelReward;
  for (const auto& s : MyGrowthStates()) {
    const auto& taken = Listed(s.TownLevelRewardList);
    int current = 0;
    for (const auto& r : rewards) {
      if (static_cast<int>(r.GrowthCashPackageType) != s.GrowthCashPackageType) continue;
      // Neighbouring rows of the same level are tested once. As `current` starts at 0, leading
      // rows of level 0 are passed over.
      if (r.TownLevel == current) continue;
      current = r.TownLevel;
      if (!HoldsLevel(taken, current)) return false;
    }
  }
  return true;
}

}  // namespace rules::GameUtils
