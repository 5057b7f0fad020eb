/*
 * Chooses the one package to feature and moves on through the candidates of a sales group by sales
 * order. GetRepresentativePackage first checks whether the schedule has run out, then either keeps
 * the package in CashPackageHolders::RepresentativePackage or picks the next from
 * GetShowableeRepresentativePackageDic. The position (group and order) and the schedule's start
 * tick live in the local save, so a later pick goes on from the saved position. The pick is
 * returned to the caller; the holder itself is only read or cleared here.
 */
#include "rules/package/RepresentativePackage.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "protocol/ItemShopCommands.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/device/LocalSave.h"
#include "rules/package/CashPackageRules.h"
#include "rules/package/PackageRows.h"
#include "rules/text/TimeUtils.h"

namespace rules::GameUtils {

namespace {

using namespace nDataTables;
using namespace package_rows;
using core::CashPackageHolders;
using core::RepresentativePackageDataGroup;

// Without a transport the tick is 0, which puts it before any positive saved tick, so a schedule
// of zero or more minutes does not count as run out.
int64_t RepresentativeServerTick() {
  const auto* net = core::services::Get<core::services::Transport>();
  return net ? net->CurServerTick() : 0;
}

// Bought at least once.
bool BoughtOnce(int type) {
  // A package without a purchase entry counts as not bought.
  const auto* mine = MyNormalCashPackageInfo(type);
  return mine && mine->BuyCnt >= 1;
}

}  // namespace

// Filters the server's offers down to those that may be featured and groups copies of their rows
// by sales group. The map keeps group numbers ascending, which the search for the next group in
// GetRepresentativePackage relies on.
std::map<int, std::vector<RepresentativePackageDataGroup>> GetShowableeRepresentativePackageDic() {
  std::map<int, std::vector<RepresentativePackageDataGroup>> out;
  const auto& list = core::GameData::NormalCashPackageInfoList;
  if (!list || !list->PackageList) return out;
  const auto tables = datatables::CashPackageTable();
  // Without town info the level is 0, so packages with a TownLevelMin above 0 are left out.
  const int castle = core::GameData::MyTownInfo ? core::GameData::MyTownInfo->GetCastleLevel() : 0;
  for (const auto& offer : *list->PackageList) {
    const int type = offer.NormalCashPackageType;
    const auto* p = NormalCashPackageRow(type);
    const auto* d = NormalCashPackageDisplayRow(type);
    const auto* mine = MyNormalCashPackageInfo(type);
    if (!p || !d || !mine) continue;
    if (!CheckNormalPackageBuyable(*p, mine)) continue;
    if (castle < p->TownLevelMin || castle > p->TownLevelMax) continue;
    if (FirstOfType(tables->AllianceCashPackageMapping,
                    &cAllianceCashPackageMapping::NormalCashPackageType, type) &&
        !CheckJoinAlliance())
      continue;
    // One purchase of the prerequisite is enough here; it need not be bought out.
    if (p->LimitBuyCondition == 1 && !BoughtOnce(static_cast<int>(p->LimitBuyConditionPackage)))
      continue;
    const auto* rd = FirstOfType(tables->RepresentativePackageDisplay,
                                 &cRepresentativePackageDisplay::NormalCashPackageType, type);
    const auto* r = FirstOfType(tables->RepresentativePackage_Data,
                                &cRepresentativePackage_Data::NormalCashPackageType, type);
    // A sales order of 0 keeps a package out of the rotation.
    if (!rd || !r || r->RepresentativePackageSalesOder == 0) continue;
    const int e1 = static_cast<int>(r->ExposureConditionPackage1);
    const int e2 = static_cast<int>(r->ExposureConditionPackage2);
    // A condition of 0 asks for nothing; when both are set, both packages must have been bought.
    if ((e1 != 0 && !BoughtOnce(e1)) || (e2 != 0 && !BoughtOnce(e2))) continue;
    out[r->RepresentativePackageSalesGroup].push_back({*mine, *p, *d, *r, *rd});
  }
  return out;
}

RepresentativePackagePtr GetRepresentativePackage(bool skip, int64_t serverTick) {
  // Must run before any save below, since the check reads the saved group and schedule.
  const bool reset = CheckRepresentativePackageResetTime(serverTick);
  if (reset || skip) CashPackageHolders::RepresentativePackage = nullptr;
  RepresentativePackagePtr result;
  // Reached with a package only when neither reset nor skip cleared the holder, so the early
  // return never passes over the schedule save at the end. The returned copy carries the newest
  // purchase entry; the held object is not changed.
  if (const auto current = CashPackageHolders::RepresentativePackage) {
    const int type = static_cast<int>(current->PackageData.NormalCashPackageType);
    const auto* mine = MyNormalCashPackageInfo(type);
    if (mine && CheckNormalPackageBuyable(current->PackageData, mine)) {
      auto kept = std::make_shared<RepresentativePackageDataGroup>(*current);
      kept->PackageInfo = *mine;
      SaveRepresentativePackageInfo(kept->RepresentationData.RepresentativePackageSalesOder,
                                    kept->RepresentationData.RepresentativePackageSalesGroup);
      return kept;
    }
  }
  auto candidates = GetShowableeRepresentativePackageDic();
  if (!candidates.empty()) {
    int order = GetRepresentativePackageCurOrder() + (skip ? 1 : 0);
    int group = GetRepresentativePackageCurGroup();
    // Starts over: group 0 if it has candidates, otherwise the lowest group above it.
    if (reset) group = order = 0;
    auto it = candidates.find(group);
    // The saved group may have no candidates left. With 2 saved and groups 1 and 3 available, 3 is
    // taken; with only 1 available, the search wraps to 1. The order restarts at 0 because the
    // saved one belonged to the old group.
    if (it == candidates.end()) {
      it = candidates.upper_bound(group);
      if (it == candidates.end()) it = candidates.begin();
      order = 0;
    }
    auto& list = it->second;
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
      return a.RepresentationData.RepresentativePackageSalesOder <
             b.RepresentationData.RepresentativePackageSalesOder;
    });
    // Relies on the sort above. With orders 1, 3, 5, a position of 3 gives 5, and a position of 5
    // finds nothing and wraps to 1 in the same group.
    auto next = std::find_if(list.begin(), list.end(), [order](const auto& c) {
      return c.RepresentationData.RepresentativePackageSalesOder > order;
    });
    const auto& chosen = next == list.end() ? list.front() : *next;
    result = std::make_shared<RepresentativePackageDataGroup>(chosen);
    SaveRepresentativePackageInfo(chosen.RepresentationData.RepresentativePackageSalesOder,
                                  chosen.RepresentationData.RepresentativePackageSalesGroup);
  }
  // The clock restarts after a reset even when there was no candidate to pick.
  if (reset) SaveRepresentativePackageSchedule(serverTick);
  return result;
}

RepresentativePackagePtr GetRepresentativePackage(bool skip) {
  return GetRepresentativePackage(skip, RepresentativeServerTick());
}

bool CheckRepresentativePackageResetTime(int64_t serverTick) {
  const int group = GetRepresentativePackageCurGroup();
  const int64_t saved = GetRepresentativePackageSchedule();
  const auto* row =
      FirstOfType(datatables::CashPackageTable()->RepresentativePackageSchedule,
                  &cRepresentativePackageSchedule::RepresentativePackageSalesGroup, group);
  // A schedule that was never saved reads as 0 and does not run out; timing starts once
  // SaveRepresentativePackageSchedule has stored a tick.
  if (!row || saved <= 0) return false;
  const int64_t minutes = ChangeNanoToSec(serverTick - saved) / 60;
  // Whole minutes and a strict comparison: a 60-minute schedule is still running at 60 minutes 59
  // seconds and has run out at 61 minutes.
  return row->RepresentativePackageScheduleMin < minutes;
}

bool CheckRepresentativePackageResetTime() {
  return CheckRepresentativePackageResetTime(RepresentativeServerTick());
}

bool CheckRepresentativePackageState() {
  return CashPackageHolders::RepresentativePackage != nullptr;
}

bool CheckIsRepresentativePackage(int _packageType) {
  const auto& rep = CashPackageHolders::RepresentativePackage;
  return rep && static_cast<int>(rep->PackageData.NormalCashPackageType) == _packageType;
}

int GetRepresentativePackageCurOrder() {
  int32_t v = 0;
  LoadLocalData(LocalSaveKey::LSK_RepresentativePackageSalesOder, v);
  return v;
}

int GetRepresentativePackageCurGroup() {
  int32_t v = 0;
  LoadLocalData(LocalSaveKey::LSK_RepresentativePackageSalesGroup, v);
  return v;
}

// Order and group are saved together, since an order has meaning only within its group. Both are
// written as int32_t, the type the getters load.
void SaveRepresentativePackageInfo(int _order, int _group) {
  SaveLocalData(LocalSaveKey::LSK_RepresentativePackageSalesOder, static_cast<int32_t>(_order));
  SaveLocalData(LocalSaveKey::LSK_RepresentativePackageSalesGroup, static_cast<int32_t>(_group));
}

void SaveRepresentativePackageSchedule(int64_t _tick) {
  SaveLocalData(LocalSaveKey::LSK_RepresentativePackageExposureSchedule, _tick);
}

int64_t GetRepresentativePackageSchedule() {
  int64_t v = 0;
  LoadLocalData(LocalSaveKey::LSK_RepresentativePackageExposureSchedule, v);
  return v;
}

}  // namespace rules::GameUtils
