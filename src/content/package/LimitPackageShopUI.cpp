/*
 * Builds the package shop popup, a strip of category tabs over a table with the chosen tab's rows.
 * Init reads the castle level and the category table, and one method per kind of category filters
 * its offers into a list. AddTab turns a non-empty list into a tab holding a closure that makes
 * the rows. Choosing a tab runs ShowRows, which clears the table and calls that closure, so the
 * rows show the offers as they stood at the last Init. targetCategoryType carries the shown
 * category across rebuilds. An observer on the same object runs Init again when a hook reports a
 * change.
 */
#include "content/package/LimitPackageShopUI.h"

#include <algorithm>
#include <set>

#include "content/package/LimitedPackageUI.h"
#include "content/package/PackageShopParts.h"
#include "content/package/VoucherPackageRows.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/ItemShopCommands.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/package/CashPackageRules.h"
#include "rules/package/PackageRows.h"
#include "rules/package/VoucherRules.h"
#include "rules/text/LocalText.h"

namespace content {

namespace {

using namespace nDataTables;
namespace G = rules::GameUtils;
namespace pc = packet_client2continent;
using G::package_rows::FirstOfType;
using G::package_rows::Listed;

// Gives 0 for a type with no voucher row, so callers need no null check.
int VoucherGroupOf(int type) {
  const auto* v = G::VoucherCashPackageRow(type);
  return v ? static_cast<int>(v->VoucherCashPackageGroupType) : 0;
}

// Goes from package type to group to the group's DisplayOrder. A type without a group row counts
// as 0 and so sorts before groups with a positive order.
int VoucherGroupOrder(int type) {
  const auto* g = G::VoucherCashPackageGroupRow(VoucherGroupOf(type));
  return g ? g->DisplayOrder : 0;
}

// Serves running states and sale schedules alike, since both carry VoucherCashPackageType. The
// sort is stable, so packages of one group keep the order they came in.
template <class T>
void SortByGroupOrder(std::vector<T>& list) {
  std::stable_sort(list.begin(), list.end(), [](const T& a, const T& b) {
    return VoucherGroupOrder(a.VoucherCashPackageType) <
           VoucherGroupOrder(b.VoucherCashPackageType);
  });
}

// Takes the order from the first growth row of the type, or 0 when there is none.
int GrowthOrder(int type) {
  const auto* g = FirstOfType(datatables::CashPackageTable()->GrowthCashPackage,
                              &cGrowthCashPackage::GrowthCashPackageType, type);
  return g ? g->DisplayOder : 0;
}

}  // namespace

// One shared instance, made on the first call and handed out by reference so that other views can
// set their fillers. An unset hook is empty, which is why the row makers test it before calling.
PackageShopRowHooks& GetPackageShopRowHooks() {
  static PackageShopRowHooks hooks;
  return hooks;
}

void LimitPackageShopUI::Awake() {
  PopupController::Awake();
  // The observer must sit on this same object, because Rebuild looks the shop up beside itself.
  // The test keeps a second one from being added, which would run Init twice per hook.
  if (!GetObject().GetComponent<LimitPackageShopObserver>())
    GetObject().AddComponent<LimitPackageShopObserver>();
  widgets::EventDelegate::Set(backButton->onClick, [this] { OnClickBackButton(); });
  widgets::EventDelegate::Set(closeButton->onClick, [this] { OnCloseAllPopup(); });
}

void LimitPackageShopUI::Start() {
  PopupController::Start();
  Init();
}

// Stores the wish and nothing more. AddTab compares it during Init, so a call made after the tabs
// are built has no visible effect until the next rebuild.
void LimitPackageShopUI::SetTargetTab(PackageCategoryType categoryType) {
  targetCategoryType = categoryType;
}

void LimitPackageShopUI::Init() {
  // Read anew on each rebuild, so a castle level-up moves packages in and out of their level
  // ranges. Without town info the level is 0, which fails a range starting at 1.
  MyCastleLevel = core::GameData::MyTownInfo ? core::GameData::MyTownInfo->GetCastleLevel() : 0;
  const auto t = datatables::CashPackageTable();
  // A copy, so that sorting by OrderID leaves the table's own rows in place.
  std::vector<cLimitPackageShop_Category> categories = t->LimitPackageShop_Category;
  std::stable_sort(categories.begin(), categories.end(),
                   [](const auto& a, const auto& b) { return a.OrderID < b.OrderID; });
  ClearChildren(GetEngine(), TabGrid->GetObject());
  targetTabToggle = nullptr;  // every tab it could name is gone
  // New tabs wake (and bind their callbacks) only under an active strip.
  TabUIObj->SetActive(true);
  // Shared by the category methods and raised only when a tab is really made. If the second of
  // three categories is empty, the tabs are still named "0" and "1", without a gap.
  int tabIndex = 0;
  for (const auto& row : categories) {
    switch (row.PackageCategoryType) {
      case PackageCategoryType::PCT_LimitPackage:
        AddLimitCategory(row, tabIndex);
        break;
      case PackageCategoryType::PCT_TodayPackage:
        AddGroupCategory(row, tabIndex);
        break;
      case PackageCategoryType::PCT_SupplyPackage:
      case PackageCategoryType::PCT_BuffPackage: {
        // Supply and buff tabs differ only in the table that names their voucher groups; the rest
        // of the work is common.
        std::vector<VoucherCashPackageGroupType> groups;
        if (row.PackageCategoryType == PackageCategoryType::PCT_SupplyPackage) {
          for (const auto& s : t->LimitPackageShop_SupplyPackage)
            groups.push_back(s.VoucherCashPackageGroupType);
        } else {
          for (const auto& s : t->LimitPackageShop_BuffPackage)
            groups.push_back(s.VoucherCashPackageGroupType);
        }
        AddVoucherCategory(row, groups, tabIndex);
        break;
      }
      case PackageCategoryType::PCT_GrowthPackage:
        AddGrowthCategory(row, tabIndex);
        break;
      default:
        break;
    }
  }
  TabGrid->Reposition();
  // Set by AddTab as soon as one tab exists, so null here means that no category had anything to
  // show.
  if (targetTabToggle) {
    NotExistNotiObj->SetActive(false);
    // The local copy is needed because choosing the tab runs ShowRows, which sets targetTabToggle
    // to null while the toggle is still used below.
    widgets::UIToggle* chosen = targetTabToggle;
    chosen->Set(true);  // builds the tab's rows
    TabScroll->ResetPosition();
    // Scrolls the strip by the tab's negated position, which is valid only after the Reposition
    // above. A tab at x = 300 moves the strip by -300, bringing it to the start.
    const auto p = chosen->GetObject().LocalPosition();
    TabScroll->MoveRelative({-p.x, -p.y, 0});
  } else {
    // No tab will run ShowRows in this case, so rows left from an earlier build have to be removed
    // here.
    ClearChildren(GetEngine(), PackageTable->GetObject());
    TabUIObj->SetActive(false);
    NotExistNotiObj->SetActive(true);
    notExistLabel->SetText(rules::LocalText("String_UI_Package", 1105));
  }
  // Pulls the strip back when the move above went past its end, as it can for one of the last
  // tabs.
  TabScroll->RestrictWithinBounds(true);
}

void LimitPackageShopUI::AddTab(const cLimitPackageShop_Category& row, RowMaker rows, int count,
                                int& tabIndex, std::optional<bool> newMark) {
  // An empty category leaves before tabIndex is raised or a target is set. The count serves for
  // this test alone.
  if (count == 0) return;
  auto* tab = AddPackageView<PackageShopTab>(GetEngine(), "", &TabGrid->GetObject(),
                                             std::to_string(tabIndex++));
  // Tabs share one toggle group, so choosing one releases the tab chosen before.
  tab->TabToggle->group = 345;
  tab->SetTitle(rules::LocalText("String_UI_Package", row.CategoryNameCSV));
  // The first tab made is the fallback and the wanted category replaces it. If the wanted category
  // has no tab this time, the shop opens on the first one.
  if (!targetTabToggle) targetTabToggle = tab->TabToggle.Get();
  if (row.PackageCategoryType == targetCategoryType) targetTabToggle = tab->TabToggle.Get();
  // Copied out because row refers into a vector local to Init, which is gone by the time the
  // player taps the tab.
  const PackageCategoryType type = row.PackageCategoryType;
  tab->SetData([this, type, rows = std::move(rows)] { ShowRows(type, rows); });
  // Without a value the mark is left as the tab was made; limited and group tabs pass none.
  if (newMark) tab->SetNewMarkActive(*newMark);
}

void LimitPackageShopUI::ShowRows(PackageCategoryType type, const RowMaker& rows) {
  // Remembered so that the next Init comes back to the category the player is looking at.
  targetCategoryType = type;
  targetTabToggle = nullptr;
  engine::Object& table = PackageTable->GetObject();
  ClearChildren(GetEngine(), table);
  int index = 0;
  // The maker adds its rows under the table and names them from index, so the layout below must
  // wait until it returns.
  rows(table, index);
  PackageTable->Reposition();
  PackageScroll->ResetPosition();
}

// Lists the limited offers that have a shop row, fit the castle level and are not among the
// initial limited packages, ordered by the shop row's OrderID.
void LimitPackageShopUI::AddLimitCategory(const cLimitPackageShop_Category& row, int& tabIndex) {
  const auto t = datatables::CashPackageTable();
  const auto& limit = core::GameData::LimitCashPackageList;
  if (!limit) return;
  const auto& initial = Listed(limit->InitialLimitUsePackageList);
  struct Entry {
    int order;
    G::cDisplayNormalPackageData data;
    std::string prefab;
  };
  std::vector<Entry> list;
  for (const auto& info : Listed(limit->NormalCashPackageList)) {
    const int type = info.NormalCashPackageType;
    const auto* p = G::NormalCashPackageRow(type);
    // Both ends of the range are included: with 5 to 10, a castle at level 10 sees the package and
    // one at 11 does not.
    if (!p || MyCastleLevel < p->TownLevelMin || MyCastleLevel > p->TownLevelMax) continue;
    const auto* shop = FirstOfType(t->LimitPackageShop_LimitPackage,
                                   &cLimitPackageShop_LimitPackage::NormalCashPackageType, type);
    if (!shop || std::find(initial.begin(), initial.end(), type) != initial.end()) continue;
    Entry e{shop->OrderID, {}, {}};
    e.data.PackageInfo = info;
    e.data.PackageData = *p;
    if (const auto* d = G::NormalCashPackageDisplayRow(type)) e.data.DisplayData = *d;
    // The prefab is found in two steps, from the package's group to its precedence group and then
    // to that group's display row. If either is missing, the name stays empty.
    if (const auto* g = FirstOfType(t->NormalCashPackagePrecedenceGroup,
                                    &cNormalCashPackagePrecedenceGroup::NormalCashPackageGroupType,
                                    static_cast<int>(p->NormalCashPackageGroupType)))
      if (const auto* gd = FirstOfType(
              t->NormalCashPackagePrecedenceGroupDisplay,
              &cNormalCashPackagePrecedenceGroupDisplay::NormalCashPackagePrecedenceGroupType,
              g->NormalCashPackagePrecedenceGroupType))
        e.prefab = gd->PrefabName;
    list.push_back(std::move(e));
  }
  std::stable_sort(list.begin(), list.end(),
                   [](const Entry& a, const Entry& b) { return a.order < b.order; });
  const int count = static_cast<int>(list.size());
  AddTab(
      row,
      [this, list](engine::Object& table, int& index) {
        for (const auto& e : list) {
          auto* r = AddPackageView<NormalPackageRow>(GetEngine(), e.prefab, &table,
                                                     std::to_string(index++));
          r->SetData(e.data, 2, false);
        }
      },
      count, tabIndex, std::nullopt);
}

void LimitPackageShopUI::AddGroupCategory(const cLimitPackageShop_Category& row, int& tabIndex) {
  const auto& limit = core::GameData::LimitCashPackageList;
  const auto& states = limit ? Listed(limit->GroupCashPackageStateList)
                             : Listed(std::optional<std::vector<pc::LordGroupCashPackageState>>{});
  std::vector<cGroupCashPackageGroup> list;
  for (const auto& g : datatables::CashPackageTable()->GroupCashPackageGroup) {
    if (g.Available != 1) continue;
    const auto it = std::find_if(states.begin(), states.end(), [&](const auto& s) {
      return s.GroupCashPackageGroupType == static_cast<int>(g.GroupCashPackageGroupType);
    });
    // A group with no state passes this test. With MaxBuyCount 3, a BuyCnt of 2 still shows the
    // group and 3 hides it.
    if (it != states.end() && it->BuyCnt >= g.MaxBuyCount) continue;
    if (MyCastleLevel < g.TownLevelMin || MyCastleLevel > g.TownLevelMax) continue;
    // Only groups whose AllianceCondition is 1 ask for membership.
    if (g.AllianceCondition == 1 && !G::CheckJoinAlliance()) continue;
    list.push_back(g);
  }
  const int count = static_cast<int>(list.size());
  AddTab(
      row,
      [this, list](engine::Object& table, int& index) {
        for (const auto& g : list) {
          auto* r = AddPackageView<PackageTitleRow>(GetEngine(), g.PrefabName, &table,
                                                    std::to_string(index++));
          if (const auto& fill = GetPackageShopRowHooks().groupGroup) fill(r->GetObject(), g);
        }
      },
      count, tabIndex, std::nullopt);
}

// Gathers three lists for the tab: vouchers already running, vouchers on sale, and the
// select-period ones picked out of those on sale.
void LimitPackageShopUI::AddVoucherCategory(const cLimitPackageShop_Category& row,
                                            const std::vector<VoucherCashPackageGroupType>& groups,
                                            int& tabIndex) {
  auto inGroups = [&](int type) {
    const int g = VoucherGroupOf(type);
    return std::any_of(groups.begin(), groups.end(),
                       [&](VoucherCashPackageGroupType x) { return static_cast<int>(x) == g; });
  };
  std::vector<pc::LordVoucherCashPackageState> running;
  for (const auto& s : G::GetShowableBuyVoucherPackage())
    if (inGroups(s.VoucherCashPackageType)) running.push_back(s);
  SortByGroupOrder(running);
  std::vector<pc::VoucherCashPackageScheduleInfo> buyable;
  for (const auto& s : G::GetBuyableVoucherPackage())
    if (inGroups(s.VoucherCashPackageType)) buyable.push_back(s);
  // Sorted before the bundles are picked, so bundles inherits this order without a sort of its
  // own.
  SortByGroupOrder(buyable);
  std::vector<pc::VoucherCashPackageScheduleInfo> bundles;
  for (const auto& s : buyable)
    if (G::CheckSelectPeriodVoucherPackage(VoucherCashPackageType(s.VoucherCashPackageType)))
      bundles.push_back(s);
  // One entry per bundle group: the last of its entries.
  std::set<int> met;
  // Walks from the back so that the first entry met of each group is its last. With groups A, A, B
  // the B and the second A are kept and the first A is erased, leaving A, B.
  for (auto it = bundles.rbegin(); it != bundles.rend();) {
    if (met.insert(VoucherGroupOf(it->VoucherCashPackageType)).second) {
      ++it;
    } else {
      // std::next(it).base() is the forward iterator to the current element. Erase returns the one
      // after it, and turning that into a reverse iterator lands on the element before the erased
      // one, so none is skipped.
      it = decltype(it)(bundles.erase(std::next(it).base()));
    }
  }
  // Puts the new mark on the tab while at least one running voucher has not been taken today.
  const bool dayWaiting =
      std::any_of(running.begin(), running.end(), [](const auto& s) { return !s.IsTakeToday; });
  // Select-period entries are counted in both buyable and bundles, so this can exceed the rows
  // made: two on sale, one of them a bundle, give 3. That is enough, as AddTab only asks whether
  // it is 0.
  const int count = static_cast<int>(running.size() + buyable.size() + bundles.size());
  AddTab(
      row,
      [this, running, buyable, bundles](engine::Object& table, int& index) {
        auto display = [](int type) {
          const auto* d = G::VoucherCashPackageDisplayRow(type);
          return d ? *d : cVoucherCashPackageDisplay{};
        };
        for (const auto& s : running) {
          const auto d = display(s.VoucherCashPackageType);
          AddVoucherRow(GetEngine(), d, &table, std::to_string(index++))->SetInfo(s, d);
        }
        for (const auto& s : buyable) {
          // Select-period vouchers are passed over here and drawn by the next loop, once per group
          // and through SetInfoSelectPeriod.
          if (G::CheckSelectPeriodVoucherPackage(VoucherCashPackageType(s.VoucherCashPackageType)))
            continue;
          const auto d = display(s.VoucherCashPackageType);
          AddVoucherRow(GetEngine(), d, &table, std::to_string(index++))->SetInfo(s, d);
        }
        for (const auto& s : bundles) {
          const auto d = display(s.VoucherCashPackageType);
          AddVoucherRow(GetEngine(), d, &table, std::to_string(index++))->SetInfoSelectPeriod(s, d);
        }
      },
      count, tabIndex, dayWaiting);
}

void LimitPackageShopUI::AddGrowthCategory(const cLimitPackageShop_Category& row, int& tabIndex) {
  auto& limit = core::GameData::LimitCashPackageList;
  if (!limit) return;
  std::vector<int> types;
  // While something can be bought, only types passing the buy check are listed. The player's own
  // packages are looked at when nothing can be, and they stay while a level reward remains.
  if (G::CheckAnyGrowthPackageCanBuyState()) {
    for (const auto& s : Listed(limit->GrowthCashPackageList))
      if (G::CheckGrowthPackageCanBuyState(static_cast<int>(s.GrowthCashPackageType)))
        types.push_back(s.GrowthCashPackageType);
    std::stable_sort(types.begin(), types.end(),
                     [](int a, int b) { return GrowthOrder(a) < GrowthOrder(b); });
  } else if (limit->GrowthCashPackageStateList) {
    // A reference, so the sort reorders the list held in GameData and not a copy.
    auto& states = *limit->GrowthCashPackageStateList;
    std::stable_sort(states.begin(), states.end(), [](const auto& a, const auto& b) {
      return GrowthOrder(a.GrowthCashPackageType) < GrowthOrder(b.GrowthCashPackageType);
    });
    for (const auto& s : states)
      if (!G::GetMyGrowthPackageRemainRewardTownLevel(static_cast<int>(s.GrowthCashPackageType))
               .empty())
        types.push_back(s.GrowthCashPackageType);
  }
  std::vector<cGrowthCashPackageDisplay> list;
  bool ready = false;
  for (int type : types) {
    const auto* d = FirstOfType(datatables::CashPackageTable()->GrowthCashPackageDisplay,
                                &cGrowthCashPackageDisplay::GrowthCashPackageType, type);
    // A type without a display row is dropped before the count, so it cannot open an empty tab.
    if (!d) continue;
    list.push_back(*d);
    // One receivable reward among the listed packages is enough for the tab's new mark; once
    // found, the check is not called again.
    ready = ready || G::CheckGrowthPackageRewardReceivableState(GrowthCashPackageType(type));
  }
  const int count = static_cast<int>(list.size());
  AddTab(
      row,
      [this, list](engine::Object& table, int& index) {
        for (const auto& d : list) {
          auto* r = AddPackageView<PackageTitleRow>(GetEngine(), d.PrefabName, &table,
                                                    std::to_string(index++));
          // The growth view fills the row when its hook is set; otherwise the row shows just the
          // package name.
          if (const auto& fill = GetPackageShopRowHooks().growthProduct) {
            fill(r->GetObject(), d);
          } else {
            r->titleLabel->SetText(rules::LocalText("String_Name_CashPackage", d.PackageName));
          }
        }
      },
      count, tabIndex, ready);
}

void LimitPackageShopUI::OnClickBackButton() {
  if (ui::UIManager::HasInstance())
    ui::UIManager::instance()->ClosePopup(ui::PopupType::LimitPackageShop);
}

void LimitPackageShopUI::OnCloseAllPopup() {
  if (ui::UIManager::HasInstance()) ui::UIManager::instance()->CloseAllPopup();
}

// Finds the shop on the observer's own object and does nothing on an object without one.
void LimitPackageShopObserver::Rebuild() {
  if (auto* shop = GetObject().GetComponent<LimitPackageShopUI>()) shop->Init();
}

// Reaches the shop only if the manager already holds its popup object; otherwise the category is
// dropped, not kept for a later opening.
void SetLimitPackageShopTab(PackageCategoryType categoryType) {
  if (!ui::UIManager::HasInstance()) return;
  if (auto* shop = ui::UIManager::instance()->GetPopupObj<LimitPackageShopUI>(
          ui::PopupType::LimitPackageShop))
    shop->SetTargetTab(categoryType);
}

void RegisterLimitPackageShopScreen() {
  ui::UIManager::RegisterPopupController<LimitPackageShopUI>(ui::PopupType::LimitPackageShop);
}

}  // namespace content
