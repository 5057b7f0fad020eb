// The gold package shop (popup GoldPackageShop) with its recommended, category and gold tabs;
// the normal package view every shop form shares (NormalCashPackageProduct); the gold tab's
// cells; the free gift's block; and the gold-shortage popup (GoldBuy) that offers the package
// tied to an action that runs short.
//
//   hub->OpenGoldShop();                 // the hub opens the shop and calls SetTargetTab
//   hub->OpenUI_BuyGoldCoinPopup(reason);  // GoldBuy for the reason's package group, if any
//
// GoldPackageShopUI parts: Tabs/Grid/<i> (a toggle with Label; a category's tab is a
// NormalCashPackageCategoryList), Table (rows: FreeGift, Row<i>,
// Gold/Products/<i>), BackButton, CloseAllButton. NormalCashPackageProduct parts: Title,
// Discount, Texture, GoldAmount/Label, GoldValueSmall, GoldValueBig/Label, LimitBuy/Label,
// OriPrice, Price, RemainTime, Next, Detail, PurchaseButton, Explain, Slots/<0..3>.
// GoldBuyUI parts: Product, GoToShop, BackButton. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/package/LimitedPackageUI.h"
#include "rules/package/GoldShopRules.h"
#include "tables/groups/ShopFreeGiftTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace content {

enum class NormalCashPackageUIType : int32_t {
  GoldShop = 0,
  Recommend = 1,
  Limited = 2,
  Detail = 3
};

class NormalCashPackageProduct : public LimitedPackageBaseList {
 public:
  static constexpr int kSlots = 4;
  widgets::Part<widgets::UILabel> TitleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> DiscountLabel{this, "Discount"};
  widgets::Part<widgets::UILabel> GoldAmountLabel{this, "GoldAmount/Label"};
  widgets::Part<engine::Object> GoldAmountObj{this, "GoldAmount"};
  widgets::Part<widgets::UITexture> PackageTexture{this, "Texture"};
  widgets::Part<widgets::UISprite> GoldIconSprite{this, "GoldIcon"};
  widgets::Part<widgets::UILabel> GoldValueLabel_small{this, "GoldValueSmall"};
  widgets::Part<widgets::UILabel> GoldValueLabel_big{this, "GoldValueBig/Label"};
  widgets::Part<widgets::UILabel> LimitBuyLabel{this, "LimitBuy/Label"};
  widgets::Part<engine::Object> LimitBuyObj{this, "LimitBuy"};
  widgets::Part<widgets::UILabel> ReaminTimeLabel{this, "RemainTime"};
  widgets::Part<widgets::UILabel> PackageExplainLabel{this, "Explain"};
  widgets::Part<widgets::UILabel> OriPriceLabel{this, "OriPrice"};
  widgets::Part<widgets::UILabel> PriceLabel{this, "Price"};
  widgets::Part<engine::Object> NextBtnObj{this, "Next"};
  widgets::Part<widgets::UIButton> NextBtn{this, "Next"};
  widgets::Part<widgets::UIButton> DetailBtn{this, "Detail"};
  widgets::Part<widgets::UIButton> PurchaseBtn{this, "PurchaseButton"};
  widgets::Part<engine::Object> SlotRoot{this, "Slots"};
  // The detail mode's full reward list (made only in that mode).
  static constexpr const char* kSubItemGrid = "SubItemGrid";

  std::vector<rules::GameUtils::cDisplayNormalPackageData> PackageList;
  int curPackageIdx = 0;
  packet_client2continent::NormalCashPackageInfo PackageInfo;
  nDataTables::cNormalCashPackage PackageData;
  nDataTables::cNormalCashPackageDisplay DisplayData;
  NormalCashPackageUIType UIType = NormalCashPackageUIType::GoldShop;

  void SetData(int32_t precedenceGroup,
               std::vector<rules::GameUtils::cDisplayNormalPackageData> list,
               NormalCashPackageUIType uiType);
  void SetData(const rules::GameUtils::cDisplayNormalPackageData& data,
               NormalCashPackageUIType uiType);
  void SetData(const packet_client2continent::NormalCashPackageInfo& info,
               const nDataTables::cNormalCashPackage& row,
               const nDataTables::cNormalCashPackageDisplay& display,
               NormalCashPackageUIType uiType);
  void OnClickNextBtn();
  void OnClickDetailBtn();
  void OnClickPurchaseBtn();
  void OnClickAlliancePackageReward(const packet_client2continent::InvenItem& item);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void InitUI();
  void SetRemainTime();
};

class GoldPackageProduct : public widgets::View {
 public:
  widgets::Part<engine::Object> BestRibonObj{this, "Best"};
  widgets::Part<widgets::UILabel> TitleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> BuyCountLabel{this, "BuyCount"};
  widgets::Part<widgets::UILabel> PriceLabel{this, "Price"};
  widgets::Part<widgets::UIButton> PurchaseBtn{this, "PurchaseButton"};
  rules::GameUtils::cDisplayGoldPackageData data;

  void SetData(const rules::GameUtils::cDisplayGoldPackageData& entry);
  void OnClickPurchaseBtn();

 protected:
  void Awake() override;
};

class GoldShopFreeGiftInfo : public widgets::View {
 public:
  static constexpr int kSlots = 4;
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> explainLabel{this, "Explain"};
  widgets::Part<widgets::UILabel> PackageExplainLabel{this, "PackageExplain"};
  widgets::Part<widgets::UIButton> receiveButton{this, "ReceiveButton"};
  widgets::Part<widgets::UIButton> detailButton{this, "DetailButton"};
  widgets::Part<widgets::UITexture> texture{this, "Texture"};
  // The shop block's cells; the detail body lists every item under its grid instead.
  widgets::Part<engine::Object> SlotRoot{this, "Slots"};
  widgets::Part<widgets::UIGrid> grid{this, "Scroll/Grid"};
  nDataTables::cGoldShopFreeGift_Display display;
  bool isDetailPopup = false;

  void SetInfo(const nDataTables::cGoldShopFreeGift_Display& row, bool detail);
  void SetUI();
  void SetItemList();
  void OnClickReceiveButton();
  void OnClickDetailInfo();

 protected:
  void Awake() override;
};

// A category button: the category row's name as its title; a tap (its toggle switching on)
// runs the callback it was given.
class NormalCashPackageCategoryList : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> TitleLabel{this, "Label"};
  widgets::Part<widgets::UIToggle> ToggleBtn{this, ""};
  std::function<void()> onClick;

  void SetData(const nDataTables::cNormalCashPackageCategoryDisplay& category,
               std::function<void()> callback);
  void OnClickObject();
};

class GoldPackageShopUI : public ui::PopupController {
 public:
  enum class ePackageTabType : int32_t { Normal = 0, Gold = 1 };
  static constexpr int kTabGroup = 3370;

  widgets::Part<widgets::UIScrollView> TabScroll{this, "Tabs"};
  widgets::Part<widgets::UIGrid> TabGrid{this, "Tabs/Grid"};
  widgets::Part<widgets::UIScrollView> PackageScroll{this, "Scroll"};
  widgets::Part<widgets::UITable> PackageTable{this, "Scroll/Table"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseAllButton"};

  ePackageTabType targetTabType = ePackageTabType::Normal;
  nDataTables::NormalCashPackageUIGroupType targetCategoryType{1};
  rules::GameUtils::GoldShopNormalData normal;
  std::vector<rules::GameUtils::cDisplayGoldPackageData> displayGoldPackageDataList;

  void SetTargetTab(ePackageTabType tabType, nDataTables::NormalCashPackageUIGroupType category);
  void Init();
  void InitNormalPackageData();
  void InitGoldPackageData();
  void InitTabs();
  void SetNormalCashPackage(nDataTables::NormalCashPackageUIGroupType category,
                            const rules::GameUtils::PrecedenceDic& dic);
  void InitGoldPackageObjectList();
  void OnUpdateGoldCashPackageStateList();
  void OnClickBackButton() override;
  void OnCloseAllPopup();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ClearTable();
  void AddGoldShopFreeGiftList();
  // The package folder's template of that name, loaded on first use and kept hidden under the
  // shop until it closes; null when there is none.
  engine::Object* CachedTemplate(const std::string& prefabName);
  // A table entry named `name`: a copy of the cached template, or a bare view without one.
  template <class T>
  T* AddTableView(const std::string& prefabName, const std::string& name);
  std::map<std::string, engine::WeakHandle<engine::Object>> templateCache_;
  bool started_ = false;
};

class GoldBuyUI : public ui::PopupController {
 public:
  widgets::Part<NormalCashPackageProduct> product{this, "Product"};
  widgets::Part<widgets::UIButton> goToShopButton{this, "GoToShop"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  nDataTables::NormalCashPackageGroupType normalCashPackageGroupType{};
  std::optional<rules::GameUtils::cDisplayNormalPackageData> displayNormalPackageData;

  void SetInfo(nDataTables::NormalCashPackageGroupType group);
  bool IsNullDisplayNormalPackageData() const { return !displayNormalPackageData; }
  void OnClickOpenGoldShop();
  void OnClickBackButton() override;
  // The manager hands over the package group asked for.
  void SetQueuedArgs(const std::vector<std::any>& args) override;

 protected:
  void Awake() override;
};

void RegisterGoldShopScreens();

}  // namespace content
