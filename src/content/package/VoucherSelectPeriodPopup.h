// The period choice of a bundle voucher (VoucherSelectPeriod for a group of more packages than
// the select constant, VoucherBuffSelectPeriod otherwise): one row per period on sale, each with
// its name, explanation, icon, prices and buy button.
//
//   content::OpenVoucherSelectPeriod(VoucherCashPackageGroupType::VCPGT_Daily_Gold_1);
//
// Parts: Scroll/Grid (rows "<n>": Name, Explain, Icon, BuyButton with OldCost and CurCost),
// BackButton. It rebuilds on new voucher information and closes once no period is on sale.
#pragma once

#include "core/GameNotification.h"
#include "tables/groups/CashPackageTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace content {

class VoucherSelectPeriodList : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> nameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> explainLabel{this, "Explain"};
  widgets::Part<widgets::UILabel> oldCostLabel{this, "BuyButton/OldCost"};
  widgets::Part<widgets::UILabel> curCostLabel{this, "BuyButton/CurCost"};
  widgets::Part<widgets::UISprite> iconSprite{this, "Icon"};
  widgets::Part<widgets::UIButton> buyButton{this, "BuyButton"};
  nDataTables::VoucherCashPackageType voucherCashPackageType{};

  void SetInfo(nDataTables::VoucherCashPackageType type);
  void OnBuy();

 protected:
  void Awake() override;
};

class VoucherSelectPeriodPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UIScrollView> scrollView{this, "Scroll"};
  widgets::Part<widgets::UIGrid> grid{this, "Scroll/Grid"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  nDataTables::VoucherCashPackageGroupType voucherCashPackageGroupType{};

  void SetInfo(nDataTables::VoucherCashPackageGroupType group);
  void Init();
  void OnClickBackButton() override;
  void OnGetVoucherCashPackageInfo();

 protected:
  void Awake() override;
  void Start() override;
};

class VoucherSelectPeriodObserver : public core::GameNotification {
 public:
  void OnGetVoucherCashPackageInfo() override;
};

// The popup type a bundle group opens: VoucherBuffSelectPeriod up to the select constant's
// number of packages, VoucherSelectPeriod above it.
ui::PopupType VoucherSelectPeriodPopupType(nDataTables::VoucherCashPackageGroupType group);
// Opens the period choice of a group (a bundle row's and a bundle detail's period button).
void OpenVoucherSelectPeriod(nDataTables::VoucherCashPackageGroupType group);

}  // namespace content
