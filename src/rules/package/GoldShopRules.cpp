/*
 * Turns package table rows and purchase states into the lists the gold shop draws. On the gold
 * side, GetDisplayGoldPackageList splits the sheet by group, GetDisplayGoldCashPackage sorts one
 * group and reduces its rows to PackagePickRow, and PickDisplayPackage answers with an index into
 * that sorted order. On the normal side, BuildGoldShopNormalData cuts the buyable list to one
 * entry per package group, then joins it to the category mapping and precedence rows through
 * GetPrecedencePackageDic. The two Sort functions reorder such a dictionary, or one of its page
 * lists, in place.
 */
#include "rules/package/GoldShopRules.h"

#include <algorithm>
#include <limits>

#include "core/GameData.h"
#include "protocol/ItemShopCommands.h"
#include "rules/package/PackageRows.h"

namespace rules::GameUtils {

namespace {

using namespace nDataTables;
using package_rows::FirstOfType;
using package_rows::Listed;

// The braces fill PackagePickRow by position, so this order has to follow the struct's fields; two
// swapped int32_t values would still compile.
PackagePickRow GoldPickRow(const cGoldCashPackage& row,
                           const std::vector<LordGoldCashPackageState>& states) {
  return {static_cast<int>(row.GoldCashPackageType),
          row.LimitBuy,
          row.MaxBuyCount,
          row.LimitBuyCondition,
          static_cast<int>(row.LimitBuyConditionPackage),
          GoldPackageBoughtCount(states, static_cast<int>(row.GoldCashPackageType))};
}

bool BoughtOut(const PackagePickRow& r) { return r.bought >= r.maxBuyCount; }

}  // namespace

// The walk takes the first row that is unlimited or not yet bought out, and a row with a condition
// ends it either way. With A limited to 1 buy and B following A, 0 buys of A give index 0; after 1
// buy the walk passes A, finds it bought out as B's prerequisite and gives index 1.
std::optional<std::size_t> PickDisplayPackage(
    const std::vector<PackagePickRow>& rows,
    const std::function<std::optional<PackagePickRow>(int type)>& sheet) {
  if (rows.empty()) return std::nullopt;
  const PackagePickRow& first = rows.front();
  // Only the front row can hide the whole group. Its prerequisite is looked up through sheet, so
  // it may belong to another group; if it is missing or unlimited it does not count as bought out
  // and the group stays hidden.
  if (first.limitBuyCondition == 1 && first.limitBuyConditionPackage != 0) {
    const auto pre = sheet ? sheet(first.limitBuyConditionPackage) : std::nullopt;
    if (!pre || pre->limitBuy == 0 || !BoughtOut(*pre)) return std::nullopt;
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const PackagePickRow& r = rows[i];
    if (r.limitBuyCondition != 0) {
      // A follow-up package shows once the one it follows inside the group is bought out.
      auto pre = std::find_if(rows.begin(), rows.end(), [&](const PackagePickRow& p) {
        return p.type == r.limitBuyConditionPackage;
      });
      // A prerequisite outside the group, or one without a limit, sends the pick back to the front
      // row.
      if (pre == rows.end() || pre->limitBuy == 0) return 0;
      return BoughtOut(*pre) ? i : 0;
    }
    if (r.limitBuy == 0 || !BoughtOut(r)) return i;
  }
  // Reached when every row is limited and bought out: the group still shows its front row, which
  // CanBuyGoldPackage then refuses.
  return 0;
}

// A type without a state counts as 0 buys; of several states for one type the first is used.
int64_t GoldPackageBoughtCount(const std::vector<LordGoldCashPackageState>& states, int type) {
  for (const auto& s : states)
    if (s.GoldCashPackageType == type) return s.BuyCnt;
  return 0;
}

std::optional<cGoldCashPackage> GetDisplayGoldCashPackage(
    std::vector<cGoldCashPackage> groupList, const std::vector<cGoldCashPackage>& sheet,
    const std::vector<LordGoldCashPackageState>& states) {
  // Sorting has to come before the rows are built, because PickDisplayPackage returns a position
  // that must mean the same package in rows and in groupList. The list is a by-value copy, so the
  // caller's order is untouched, and equal sales orders keep their incoming order.
  std::stable_sort(groupList.begin(), groupList.end(), [](const auto& a, const auto& b) {
    return a.GoldPakageSalesOder < b.GoldPakageSalesOder;
  });
  std::vector<PackagePickRow> rows;
  for (const auto& r : groupList) rows.push_back(GoldPickRow(r, states));
  auto pick = PickDisplayPackage(rows, [&](int type) -> std::optional<PackagePickRow> {
    const auto* r = FirstOfType(sheet, &cGoldCashPackage::GoldCashPackageType, type);
    if (!r) return std::nullopt;
    return GoldPickRow(*r, states);
  });
  if (!pick) return std::nullopt;
  return groupList[*pick];
}

std::vector<cDisplayGoldPackageData> GetDisplayGoldPackageList(
    const cCashPackageTable& tables, const std::vector<LordGoldCashPackageState>& states) {
  // unique drops only neighbouring repeats, so the sort must run first: groups 3, 1, 3 become 1,
  // 3. This ascending order also settles ties in the final stable sort.
  std::vector<int> groups;
  for (const auto& r : tables.GoldCashPackage)
    groups.push_back(static_cast<int>(r.GoldCashPackageGroupType));
  std::sort(groups.begin(), groups.end());
  groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
  std::vector<cDisplayGoldPackageData> out;
  for (int group : groups) {
    std::vector<cGoldCashPackage> list;
    for (const auto& r : tables.GoldCashPackage)
      if (static_cast<int>(r.GoldCashPackageGroupType) == group) list.push_back(r);
    auto pick = GetDisplayGoldCashPackage(list, tables.GoldCashPackage, states);
    if (!pick) continue;
    const int type = static_cast<int>(pick->GoldCashPackageType);
    const auto* display = FirstOfType(tables.GoldCashPackageDisplay,
                                      &cGoldCashPackageDisplay::GoldCashPackageType, type);
    // A pick without a display row drops its group; no other row of the group is tried.
    if (!display) continue;
    const auto* order = FirstOfType(tables.GoldCashPackageGroupOder,
                                    &cGoldCashPackageGroupOder::GoldCashPackageGroupType, group);
    cDisplayGoldPackageData d;
    d.DisplayOrder = order ? order->OrderNum : std::numeric_limits<int>::max();
    // Stopping at the first match agrees with GoldPackageBoughtCount, so the pick and the
    // remaining count rest on the same state. Without a match StateInfo stays empty.
    for (const auto& s : states)
      if (s.GoldCashPackageType == type) {
        d.StateInfo = s;
        break;
      }
    d.PackageData = *pick;
    d.DisplayData = *display;
    out.push_back(std::move(d));
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const auto& a, const auto& b) { return a.DisplayOrder < b.DisplayOrder; });
  return out;
}

// An empty StateInfo means 0 buys, and 5 buys against a maximum of 3 give 0, not -2. LimitBuy is
// not looked at here, which is why CanBuyGoldPackage tests it first.
int64_t GoldPackageRemainCount(const cDisplayGoldPackageData& data) {
  const int64_t bought = data.StateInfo ? data.StateInfo->BuyCnt : 0;
  return std::max<int64_t>(0, data.PackageData.MaxBuyCount - bought);
}

bool CanBuyGoldPackage(const cDisplayGoldPackageData& data) {
  return data.PackageData.LimitBuy == 0 || GoldPackageRemainCount(data) > 0;
}

// Mapping rows lead the join, so precedence groups follow mapping order, while pages inside a
// group follow the precedence rows as listed, not their OrderID. Mappings 7, 9 with precedence
// rows (9, A), (7, B), (7, C) give 7: B, C and then 9: A, if all three are on sale.
PrecedenceDic GetPrecedencePackageDic(
    const std::vector<cDisplayNormalPackageData>& saleList,
    const std::vector<cNormalCashPackageCategoryMapping>& mappingList,
    const std::vector<cNormalCashPackagePrecedenceGroup>& precedence) {
  PrecedenceDic dic;
  for (const auto& m : mappingList) {
    for (const auto& p : precedence) {
      if (p.NormalCashPackagePrecedenceGroupType != m.NormalCashPackagePrecedenceGroupType)
        continue;
      // Only the first entry of a package group is used; further ones in saleList are ignored.
      auto entry = std::find_if(saleList.begin(), saleList.end(), [&](const auto& e) {
        return e.PackageData.NormalCashPackageGroupType == p.NormalCashPackageGroupType;
      });
      if (entry == saleList.end()) continue;
      auto slot = std::find_if(dic.begin(), dic.end(), [&](const auto& d) {
        return d.first == p.NormalCashPackagePrecedenceGroupType;
      });
      // A slot is made only once there is an entry for it, so no group has an empty page list. The
      // iterator is taken from insert because growing the vector invalidates the old one.
      if (slot == dic.end())
        slot = dic.insert(dic.end(), {p.NormalCashPackagePrecedenceGroupType, {}});
      slot->second.push_back(*entry);
    }
  }
  return dic;
}

namespace {

std::vector<cNormalCashPackageCategoryMapping> MappingOf(const cCashPackageTable& tables,
                                                         NormalCashPackageUIGroupType category) {
  std::vector<cNormalCashPackageCategoryMapping> out;
  for (const auto& m : tables.NormalCashPackageCategoryMapping)
    if (m.NormalCashPackageUIGroupType == category) out.push_back(m);
  return out;
}

// One pick per package group, in the order the groups first appear.
std::vector<cDisplayNormalPackageData> SaleList(
    const std::vector<cDisplayNormalPackageData>& list) {
  std::vector<std::pair<int, std::vector<cDisplayNormalPackageData>>> groups;
  for (const auto& e : list) {
    const int g = static_cast<int>(e.PackageData.NormalCashPackageGroupType);
    auto it =
        std::find_if(groups.begin(), groups.end(), [&](const auto& p) { return p.first == g; });
    if (it == groups.end()) it = groups.insert(groups.end(), {g, {}});
    it->second.push_back(e);
  }
  std::vector<cDisplayNormalPackageData> out;
  for (auto& [g, entries] : groups)
    if (auto pick = GetDisplayNormalPackage(entries)) out.push_back(*pick);
  return out;
}

}  // namespace

GoldShopNormalData BuildGoldShopNormalData(
    const std::vector<cDisplayNormalPackageData>& buyable, const cCashPackageTable& tables,
    const std::vector<NormalRecommendCashPackageInfo>& recommend, int castleLevel) {
  GoldShopNormalData data;
  data.MyCastleLevel = castleLevel;
  const auto sale = SaleList(buyable);
  // These point into the table's own rows, so tables must stay unchanged during the build; no
  // pointer ends up in the result.
  std::vector<const cNormalCashPackageCategoryDisplay*> categories;
  for (const auto& c : tables.NormalCashPackageCategoryDisplay)
    if (c.CastleLv <= castleLevel) categories.push_back(&c);
  std::stable_sort(categories.begin(), categories.end(), [](const auto* a, const auto* b) {
    return a->UICategoryOder < b->UICategoryOder;
  });
  for (const auto* c : categories) {
    // A category listed twice keeps its first tab.
    if (std::any_of(data.CategoryDic.begin(), data.CategoryDic.end(),
                    [&](const auto& d) { return d.first == c->NormalCashPackageUIGroupType; }))
      continue;
    auto dic = GetPrecedencePackageDic(sale, MappingOf(tables, c->NormalCashPackageUIGroupType),
                                       tables.NormalCashPackagePrecedenceGroup);
    // A category with nothing on sale gets no tab.
    if (!dic.empty())
      data.CategoryDic.emplace_back(c->NormalCashPackageUIGroupType, std::move(dic));
  }
  // Picked per recommended group from the full buyable list. A group recommended twice leaves the
  // result unchanged, since the join stops at its first entry.
  std::vector<cDisplayNormalPackageData> recommended;
  for (const auto& r : recommend) {
    std::vector<cDisplayNormalPackageData> group;
    for (const auto& e : buyable)
      if (static_cast<int>(e.PackageData.NormalCashPackageGroupType) ==
          r.NormalCashPackageGroupType)
        group.push_back(e);
    if (auto pick = GetDisplayNormalPackage(group)) recommended.push_back(*pick);
  }
  data.RecommendPrecedenceDic = GetPrecedencePackageDic(
      recommended, MappingOf(tables, NormalCashPackageUIGroupType::NCPUGT_Recommend),
      tables.NormalCashPackagePrecedenceGroup);
  return data;
}

bool IsAllianceCashPackage(const cCashPackageTable& tables, int type) {
  return FirstOfType(tables.AllianceCashPackageMapping,
                     &cAllianceCashPackageMapping::NormalCashPackageType, type) != nullptr;
}

std::vector<cDisplayNormalPackageData> GetGoldShopBuyableList(bool inAlliance) {
  const auto tables = datatables::CashPackageTable();
  std::vector<cDisplayNormalPackageData> out;
  for (const auto& info : GetBuyableNormalPackage()) {
    const auto* row = NormalCashPackageRow(info.NormalCashPackageType);
    const auto* display = NormalCashPackageDisplayRow(info.NormalCashPackageType);
    // Both rows are copied into the entry, so an offer lacking either is dropped.
    if (!row || !display) continue;
    if (!inAlliance && IsAllianceCashPackage(*tables, info.NormalCashPackageType)) continue;
    out.push_back({0, info, *row, *display});
  }
  return out;
}

void SortPrecedenceDicByMapping(PrecedenceDic& dic,
                                const std::vector<cNormalCashPackageCategoryMapping>& mapping) {
  // Groups without a mapping row sort last and keep their relative order. With OrderID 2 for group
  // 7 and 1 for group 9, the result is 9, 7. Both returns must deduce the same type, so OrderID
  // has to stay int32_t.
  auto order = [&](int32_t group) {
    for (const auto& m : mapping)
      if (m.NormalCashPackagePrecedenceGroupType == group) return m.OrderID;
    return std::numeric_limits<int32_t>::max();
  };
  std::stable_sort(dic.begin(), dic.end(),
                   [&](const auto& a, const auto& b) { return order(a.first) < order(b.first); });
}

void SortPrecedencePages(int32_t precedenceGroup, std::vector<cDisplayNormalPackageData>& pages,
                         const std::vector<cNormalCashPackagePrecedenceGroup>& rows) {
  // Both keys are compared because a package group can be listed under several precedence groups,
  // each row with its own OrderID. Pages without a row go last.
  auto order = [&](const cDisplayNormalPackageData& e) {
    for (const auto& r : rows)
      if (r.NormalCashPackagePrecedenceGroupType == precedenceGroup &&
          r.NormalCashPackageGroupType == e.PackageData.NormalCashPackageGroupType)
        return r.OrderID;
    return std::numeric_limits<int32_t>::max();
  };
  std::stable_sort(pages.begin(), pages.end(),
                   [&](const auto& a, const auto& b) { return order(a) < order(b); });
}

}  // namespace rules::GameUtils
