// The representative package's popup (RepresentativePackage): the featured normal package with
// its title, rewards, discount, purchase limit, store and struck prices and remaining time, and
// its purchase button.
//
//   popup->SetData(*core::CashPackageHolders::RepresentativePackage);
//
// Parts: Title, Discount (+Label), GoldValue, LimitBuy (+Label), OriPrice, Price, RemainTime,
// Scroll/Grid (reward lines "<n>"), SubItemObj (hidden line template), PurchaseButton,
// BackButton. Opened without SetData it shows the package the hub holds; a new choice shows
// the new package, and the popup closes when none is left.
#pragma once

#include <memory>

#include "core/GameNotification.h"
#include "rules/package/RepresentativePackage.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace content {

class RepresentativePackageUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> TitleLabel{this, "Title"};
  widgets::Part<engine::Object> DiscountObj{this, "Discount"};
  widgets::Part<widgets::UILabel> DiscountLabel{this, "Discount/Label"};
  widgets::Part<widgets::UILabel> GoldValueLabel_small{this, "GoldValue"};
  widgets::Part<engine::Object> goldValueBigObj{this, "GoldValueBig"};
  widgets::Part<widgets::UILabel> GoldValueLabel_big{this, "GoldValueBig/Label"};
  widgets::Part<widgets::UISprite> GoldIconSprite{this, "Gold/Icon"};
  widgets::Part<widgets::UILabel> GoldAmountLabel{this, "Gold/Amount"};
  widgets::Part<widgets::UITexture> PackageTexture{this, "Texture"};
  widgets::Part<widgets::UITexture> bgTexture{this, "BG"};
  widgets::Part<engine::Object> LimitBuyObj{this, "LimitBuy"};
  widgets::Part<widgets::UILabel> LimitBuyLabel{this, "LimitBuy/Label"};
  widgets::Part<widgets::UILabel> OriPriceLabel{this, "OriPrice"};
  widgets::Part<widgets::UILabel> PriceLabel{this, "Price"};
  widgets::Part<widgets::UILabel> ReaminTimeLabel{this, "RemainTime"};
  widgets::Part<widgets::UIScrollView> scrollView{this, "Scroll"};
  widgets::Part<widgets::UIGrid> grid{this, "Scroll/Grid"};
  widgets::Part<engine::Object> SubItemObj{this, "SubItemObj"};
  widgets::Part<widgets::UIButton> PurchaseBtn{this, "PurchaseButton"};
  widgets::Part<widgets::UIButton> DetailBtn{this, "DetailButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};

  void SetData(const core::RepresentativePackageDataGroup& _representativePackageData);
  void OnClickPurchaseBtn();
  void OnClickDetailBtn();
  void OnClickBackButton() override;
  void OnClickCloseButton();
  // The hub chose again: the new package, or close when none is left.
  void OnChangeRepresentativePackage();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void SetItemList();
  void SetBG();
  std::shared_ptr<const core::RepresentativePackageDataGroup> data_;
  std::string shownTime_;
};

// Tells the popup on its object of the hub's new choice.
class RepresentativePackageObserver : public core::GameNotification {
 public:
  void OnChangeRepresentativePackage() override;
};

void RegisterRepresentativePackageScreen();

}  // namespace content
