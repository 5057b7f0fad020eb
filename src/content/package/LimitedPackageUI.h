// The limited-package popups: the small list (LimitedPackageSmall, one short row per offer) and
// the large one (LimitedPackage, one full row per offer, scrolled to a focused offer), with the
// action package rows and the action package's detail body.
//
//   auto* p = ui->MakePopup<content::LimitedPackageUI>(ui::PopupType::LimitedPackage);
//   p->SetInfo(int(CashSalesGroupType::CSGT_ActionCashPackage), 1);   // focus on offer type 1
//
// Parts (large): Scroll/Grid (rows "0".."n", action rows first, the earliest start first),
// PointerTarget (the scroll hint once there are two rows), BackButton, CloseButton. Rows:
// Title, Sale (+Label), OldCost, CurCost, Gold (+Label), GoldValueSmall, GoldValueBig (+Label),
// RemainTime, RemainCount (+Label), Explain, Texture, Items/<n>, BuyButton, DetailButton.
// The large popup closes both popups once it has no row; the small one stays open, empty.
// Normal offers show bare rows (their title) until their product rows exist.
#pragma once

#include <functional>
#include <string>

#include "core/GameNotification.h"
#include "protocol/QuestEventRecords.h"
#include "rules/package/CashPackageRules.h"
#include "tables/groups/CashPackageTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace content {

// What orders the rows of both popups.
class LimitedPackageBaseList : public widgets::View {
 public:
  nDataTables::CashSalesGroupType cashSalesGroupType{};
  int64_t startTime = 0;
  rules::GameUtils::LimitedPackageSortKey SortKey() const {
    return {cashSalesGroupType, startTime};
  }
};

// Rows of other package kinds, filled by their own product views; unset, the row shows its
// name only.
struct PackageRowHooks {
  // NormalCashPackageProduct::SetData on the row's object, with the data and the UI type.
  std::function<void(engine::Object&, const rules::GameUtils::cDisplayNormalPackageData&, int)>
      normalProduct;
  // GoldShopPackageSmallList::SetInfo on the row's object.
  std::function<void(engine::Object&, const rules::GameUtils::cDisplayNormalPackageData&)>
      goldShopSmall;
};
PackageRowHooks& GetPackageRowHooks();

// A normal offer's row in the limited popups and the shop.
class NormalPackageRow : public LimitedPackageBaseList {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  // uiType: NormalCashPackageUIType (2 limited); small: the small popup's form.
  void SetData(const rules::GameUtils::cDisplayNormalPackageData& data, int uiType, bool small);
};

// A normal offer's short row in the small popup: its name, picture and the time left in its
// display cycle; a tap opens the large popup on it.
class GoldShopPackageSmallList : public LimitedPackageBaseList {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> remainTimeLabel{this, "RemainTime"};
  widgets::Part<engine::Object> newNoti{this, "New"};
  widgets::Part<widgets::UITexture> texture{this, "Texture"};
  widgets::Part<widgets::UIButton> listButton{this, "Button"};

  packet_client2continent::NormalCashPackageInfo PackageInfo;
  nDataTables::cNormalCashPackageDisplay DisplayData;

  void SetInfo(const nDataTables::cNormalCashPackageDisplay& display,
               const nDataTables::cNormalCashPackage& package,
               const packet_client2continent::NormalCashPackageInfo& packageInfo);
  void SetInfo(const rules::GameUtils::cDisplayNormalPackageData& data) {
    SetInfo(data.DisplayData, data.PackageData, data.PackageInfo);
  }
  void OnClickList();

 protected:
  void Awake() override;
  void Update() override;
};

class LimitedActionPackageList : public LimitedPackageBaseList {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<engine::Object> saleObj{this, "Sale"};
  widgets::Part<widgets::UILabel> saleLabel{this, "Sale/Label"};
  widgets::Part<widgets::UILabel> oldCostLabel{this, "OldCost"};
  widgets::Part<widgets::UILabel> curCostLabel{this, "CurCost"};
  widgets::Part<engine::Object> goldObj{this, "Gold"};
  widgets::Part<widgets::UILabel> goldLabel{this, "Gold/Label"};
  widgets::Part<widgets::UILabel> GoldValueLabel_small{this, "GoldValueSmall"};
  widgets::Part<engine::Object> goldValueBigObj{this, "GoldValueBig"};
  widgets::Part<widgets::UILabel> GoldValueLabel_big{this, "GoldValueBig/Label"};
  widgets::Part<widgets::UILabel> remainTimeLabel{this, "RemainTime"};
  widgets::Part<engine::Object> remainCountObj{this, "RemainCount"};
  widgets::Part<widgets::UILabel> remainCountLabel{this, "RemainCount/Label"};
  widgets::Part<widgets::UILabel> explainLabel{this, "Explain"};
  widgets::Part<widgets::UITexture> texture{this, "Texture"};
  widgets::Part<widgets::UIGrid> grid{this, "Items"};
  widgets::Part<widgets::UIButton> buyButton{this, "BuyButton"};
  widgets::Part<widgets::UIButton> detailButton{this, "DetailButton"};

  packet_client2continent::LordActionCashPackageState lordActionCashPackageState;
  nDataTables::cActionCashPackageDisplay actionCashPackageDisplay;

  void SetInfo(const nDataTables::cActionCashPackageDisplay& _Display,
               const packet_client2continent::LordActionCashPackageState& _State);
  int GetCashProductType() const { return lordActionCashPackageState.ActionCashPackageType; }
  void OnBuy();
  void OnDetailInfo();
  void OnEndLordActionCashPackage();

 protected:
  void Awake() override;
  void Update() override;
};

// A small row's tap: the small list closes and the large popup opens on that package.
void OpenLimitedPackageOn(nDataTables::CashSalesGroupType group, int type);

class LimitedActionPackageSmallList : public LimitedPackageBaseList {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> remainTimeLabel{this, "RemainTime"};
  widgets::Part<engine::Object> newNoti{this, "New"};
  widgets::Part<widgets::UITexture> texture{this, "Texture"};
  widgets::Part<widgets::UIButton> listButton{this, "Button"};

  packet_client2continent::LordActionCashPackageState lordActionCashPackageState;
  nDataTables::cActionCashPackageDisplay actionCashPackageDisplay;

  void SetInfo(const nDataTables::cActionCashPackageDisplay& _Display,
               const packet_client2continent::LordActionCashPackageState& _State);
  void OnClickList();

 protected:
  void Awake() override;
  void Update() override;
};

// The action package in the detail popup: every reward, the gold, prices and time left.
class ActionPackageDetailInfoGroup : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<engine::Object> goldObj{this, "Gold"};
  widgets::Part<widgets::UILabel> goldLabel{this, "Gold/Label"};
  widgets::Part<widgets::UILabel> remainTimeLabel{this, "RemainTime"};
  widgets::Part<widgets::UILabel> oldCostLabel{this, "OldCost"};
  widgets::Part<widgets::UILabel> curCostLabel{this, "CurCost"};
  widgets::Part<widgets::UIWidget> scrollBG{this, "ScrollBG"};
  widgets::Part<widgets::UIScrollView> scrollView{this, "Scroll"};
  widgets::Part<widgets::UIGrid> grid{this, "Scroll/Grid"};
  widgets::Part<widgets::UIButton> buyButton{this, "BuyButton"};
  int bigScrollHeight = 420, smallScrollHeight = 340;

  packet_client2continent::LordActionCashPackageState lordActionCashPackageState;
  nDataTables::cActionCashPackageDisplay actionCashPackageDisplay;

  void SetInfo(const nDataTables::cActionCashPackageDisplay& _Display,
               const packet_client2continent::LordActionCashPackageState& _State);
  void OnBuy();
  void OnEndLordActionCashPackage();
  void OnGetActionCashPackageStateInfo();

 protected:
  void Awake() override;
  void Update() override;
};

class LimitedPackageSmallUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UIScrollView> scrollView{this, "Scroll"};
  widgets::Part<widgets::UIGrid> grid{this, "Scroll/Grid"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  void Init();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Start() override;
};

class LimitedPackageUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UIScrollView> scrollView{this, "Scroll"};
  widgets::Part<widgets::UIGrid> listGrid{this, "Scroll/Grid"};
  // The scroll hint's template (kept hidden) and the place its copy goes.
  widgets::Part<engine::Object> ScrollPointerObj{this, "Pointer/Template"};
  widgets::Part<engine::Object> PointerTargetObj{this, "Pointer/Target"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};

  bool PlayedPointerAni = false;
  int focusCashSalesGroupType = 0;
  int focusCashProductType = 0;
  int totalPackageCnt = 0;

  void SetInfo(int _GroupType, int _ProductType);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void InitUI();
  bool CheckFocusPackage(nDataTables::CashSalesGroupType _CashSalesGroupType, int type) const;
  void OnClickBackButton() override;
  void OnClickCloseButton();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SortGridChildObject(std::vector<LimitedPackageBaseList*>& rows);
  void AddInduceScrollPointer();
};

// The hooks of both popups and of the action rows and body on the same object.
class LimitedPackageObserver : public core::GameNotification {
 public:
  void OnEndLordActionCashPackage() override;
  void OnGetActionCashPackageStateInfo() override;
  void OnUpdateGrowthCashPackageStateList() override;
  void OnUpdateNormalCashPackageStateList() override;
};

// The offer under the open detail popup has ended: says so and closes the detail.
void CloseEndedPackageDetail();

void RegisterLimitedPackageScreens();

}  // namespace content
