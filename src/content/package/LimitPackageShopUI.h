// The package shop (LimitPackageShop): a strip of category tabs (limited normal packages, the
// day's group packages, supply and buff vouchers, growth packages) over the rows of the chosen
// one. A tab exists only while its category has something to show; with none, a notice.
//
//   hub->OpenLimitPackageShop(PackageCategoryType::PCT_BuffPackage);   // fetches, then opens
//   shop->SetTargetTab(PackageCategoryType::PCT_BuffPackage);          // the hub's call
//
// Parts: TabUI/TabScroll/TabGrid (tabs "0".."n" by OrderID, each a PackageShopTab),
// TabUI/PackageScroll/PackageTable (rows "0".."n"), NotExist (the no-package notice),
// BackButton, CloseButton. Each category's list is computed when the tabs are built and kept;
// switching tabs shows the kept list. Every hook that changes a list rebuilds everything, the
// shown category surviving while its tab does.
#pragma once

#include <functional>
#include <vector>

#include "core/GameNotification.h"
#include "tables/groups/CashPackageTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"

namespace content {

class PackageShopTab;

// A row of another package kind that shows its name until its own view fills it.
class PackageTitleRow : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
};

struct PackageShopRowHooks {
  // GroupCashPackageGroup::SetData on the row's object.
  std::function<void(engine::Object&, const nDataTables::cGroupCashPackageGroup&)> groupGroup;
  // GrowthPackageProduct::SetInfo on the row's object.
  std::function<void(engine::Object&, const nDataTables::cGrowthCashPackageDisplay&)> growthProduct;
};
PackageShopRowHooks& GetPackageShopRowHooks();

class LimitPackageShopUI : public ui::PopupController {
 public:
  widgets::Part<engine::Object> TabUIObj{this, "TabUI"};
  widgets::Part<widgets::UIScrollView> TabScroll{this, "TabUI/TabScroll"};
  widgets::Part<widgets::UIGrid> TabGrid{this, "TabUI/TabScroll/TabGrid"};
  widgets::Part<widgets::UIScrollView> PackageScroll{this, "TabUI/PackageScroll"};
  widgets::Part<widgets::UITable> PackageTable{this, "TabUI/PackageScroll/PackageTable"};
  widgets::Part<engine::Object> NotExistNotiObj{this, "NotExist"};
  widgets::Part<widgets::UILabel> notExistLabel{this, "NotExist/Label"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};

  nDataTables::PackageCategoryType targetCategoryType{};
  widgets::UIToggle* targetTabToggle = nullptr;
  int32_t MyCastleLevel = 0;

  void SetTargetTab(nDataTables::PackageCategoryType categoryType);
  void Init();
  void OnClickBackButton() override;
  void OnCloseAllPopup();

 protected:
  void Awake() override;
  void Start() override;

 private:
  using RowMaker = std::function<void(engine::Object& table, int& index)>;
  void AddTab(const nDataTables::cLimitPackageShop_Category& row, RowMaker rows, int count,
              int& tabIndex, std::optional<bool> newMark);
  void ShowRows(nDataTables::PackageCategoryType type, const RowMaker& rows);
  void AddLimitCategory(const nDataTables::cLimitPackageShop_Category& row, int& tabIndex);
  void AddGroupCategory(const nDataTables::cLimitPackageShop_Category& row, int& tabIndex);
  void AddVoucherCategory(const nDataTables::cLimitPackageShop_Category& row,
                          const std::vector<nDataTables::VoucherCashPackageGroupType>& groups,
                          int& tabIndex);
  void AddGrowthCategory(const nDataTables::cLimitPackageShop_Category& row, int& tabIndex);
};

class LimitPackageShopObserver : public core::GameNotification {
 public:
  void OnUpdateInitialLimitUsePackageList() override { Rebuild(); }
  void OnGetGroupCashPackageStateList() override { Rebuild(); }
  void OnGetVoucherCashPackageInfo() override { Rebuild(); }
  void OnNotiCastleLevelUp() override { Rebuild(); }
  void OnUpdateGrowthCashPackageStateList() override { Rebuild(); }
  void OnTakeGrowthCashPackageReward(nDataTables::GrowthCashPackageType) override { Rebuild(); }
  // Normal offers changed, such as one that ended while the shop shows it.
  void OnUpdateNormalCashPackageStateList() override { Rebuild(); }

 private:
  void Rebuild();
};

// Opens the shop just fetched on a category (the hub's hook).
void SetLimitPackageShopTab(nDataTables::PackageCategoryType categoryType);

void RegisterLimitPackageShopScreen();

}  // namespace content
