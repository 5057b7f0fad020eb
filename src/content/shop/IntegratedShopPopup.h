// The integrated shop (PopupType::IntegratedShop): one tab per open shop of the popup's use
// type, in OrderIDX order, each with its page: a normal page of product cells, an exchange page
// (pick an owned cost item, a count, confirm) or a seasonal page (products plus the event's state
// and the shop's remaining time). The hub opens it after fetching every group
// (GameRoutine::OpenIntegratedShopPopup) and hands it the start shop and the use type.
//
//   routine::Hub<routine::HubIntegratedShop>()->OpenIntegratedShopPopup(IST_AllianceCoin);
//
// Parts: Title, Cost (Icon, Count), Tabs/<shop type> (Label, a toggle), Pages/<shop type>, and in
// a page List/<n> (product or exchange cells). Tabs and pages live while their shop is open; a
// shop that closes meanwhile loses both with a toast naming it.
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "core/GameNotification.h"
#include "engine/Routine.h"
#include "protocol/QuestEventRecords.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/groups/IntegratedShopTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/UIInput.h"
#include "widgets/View.h"

namespace content {

using nDataTables::IntegrateShopType;
using nDataTables::IntegrateShopUseType;

// One product: what it gives, what it costs, its limit or lock, and a buy button.
class IntegratedShopProductList : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> itemIcon{this, "Item/Icon"};
  widgets::Part<widgets::UILabel> itemName{this, "Item/Name"};
  widgets::Part<widgets::UILabel> itemCount{this, "Item/Count"};
  widgets::Part<widgets::UIButton> buyButton{this, "BuyButton"};
  widgets::Part<engine::Object> buyable{this, "Buyable"};
  widgets::Part<widgets::UILabel> buyableExplainLabel{this, "Buyable/Explain"};
  widgets::Part<widgets::UILabel> buyableCountLabel{this, "Buyable/Count"};
  widgets::Part<engine::Object> remain{this, "Remain"};
  widgets::Part<widgets::UILabel> remainTimeLabel{this, "Remain/Time"};
  widgets::Part<engine::Object> locked{this, "Locked"};
  widgets::Part<widgets::UILabel> lockLabel{this, "Locked/Label"};
  widgets::Part<widgets::UILabel> costValueLabel{this, "Cost/Value"};
  widgets::Part<widgets::UISprite> costSprite{this, "Cost/Icon"};

  int32_t productIDX = 0;
  IntegrateShopType type = IntegrateShopType::IST_None;
  bool timer = false;
  engine::RoutineHandle productTimer;

  void SetInfo(int32_t _productIDX, IntegrateShopType _type);
  void OnBuy();
  // One step of the reset countdown of a product sold out until the next reset.
  void TickReset();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StartResetTimer();
};

// A page of one shop; the popup builds it again on every shop or inventory change.
class IntegratedShopPageBase : public widgets::View {
 public:
  widgets::Part<engine::Object> list{this, "List"};

  IntegrateShopType type = IntegrateShopType::IST_None;
  packet_client2continent::IntegratedShopInfo info;
  std::vector<nDataTables::cIntegratedShop_Category> categoryList;

  void SetInfo(IntegrateShopType _type);
  virtual void SetList();
  virtual void SetPage() {}
  // The page's n-th cell (from 1), made on first use.
  engine::Object* Cell(std::size_t n);
  void HideCellsFrom(std::size_t n);
};

class IntegratedShopPageNormal : public IntegratedShopPageBase {};

// The normal list plus the seasonal event's state and the shop's remaining time, once a second
// while shown.
class IntegratedShopPageSeasonal : public IntegratedShopPageBase {
 public:
  widgets::Part<widgets::UILabel> stateLabel{this, "State"};
  widgets::Part<widgets::UILabel> remainTimeLabel{this, "RemainTime"};
  engine::RoutineHandle eventTimer;

  void SetState();
  void SetPage() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// A cell of the exchange lists: one item with the count the lord owns of it, and a toggle.
class IntegratedShopExchangeList : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> itemIcon{this, "Item/Icon"};
  widgets::Part<widgets::UILabel> itemName{this, "Item/Name"};
  widgets::Part<widgets::UILabel> itemCount{this, "Item/Count"};

  int32_t productIDX = 0;
  IntegrateShopType type = IntegrateShopType::IST_None;

  void SetInfo(IntegrateShopType _type, int32_t _productIDX, bool showCost);
  widgets::UIToggle* Toggle();
  void OnToggleExchangeList();
};

// Pick an owned cost item, choose a count within what can be bought, confirm one exchange.
class IntegratedShopPageExchange : public IntegratedShopPageBase {
 public:
  widgets::Part<engine::Object> on{this, "On"};
  widgets::Part<engine::Object> empty{this, "Empty"};
  // Item cells of the total cost and the total gain.
  widgets::Part<engine::Object> beforeItemList{this, "On/Before"};
  widgets::Part<engine::Object> afterItemList{this, "On/After"};
  widgets::Part<widgets::UIInput> input{this, "On/Input"};
  widgets::Part<widgets::UISlider> slider{this, "On/Slider"};
  widgets::Part<widgets::UILabel> maxCountLabel{this, "On/MaxCount"};
  widgets::Part<widgets::UIButton> exchangeButton{this, "On/ExchangeButton"};
  widgets::Part<widgets::UIButton> addButton{this, "On/Add"};
  widgets::Part<widgets::UIButton> decreaseButton{this, "On/Decrease"};
  widgets::Part<widgets::UIButton> fastSelectButton{this, "On/FastSelect"};

  static constexpr int standartToggleGroupIndex = 15;
  int64_t amount = 1;
  int32_t productIDX = 0;
  int64_t maxCount = 0;
  int64_t minValue = 1;
  std::size_t activeCells = 0;
  bool settingNum_ = false;  // the count sets the slider: not a pick of the player

  void SetList() override;
  void SetProduct(int32_t _productIDX);
  void SetNum(int64_t value);
  void OnExchange();
  void OnFastSelect();
  void OnInput();
  void OnSlider();
  void OnAdd() { SetNum(amount + 1); }
  void OnDecrease() { SetNum(amount - 1); }

 protected:
  void Awake() override;
};

class IntegratedShopTabList : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> label{this, "Label"};
  nDataTables::cIntegratedShop_GroupMatch groupMatch;

  void SetInfo(const nDataTables::cIntegratedShop_GroupMatch& row);
  widgets::UIToggle* Toggle();
  void OnToggleTab();
};

class IntegratedShopPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> TitleLabel{this, "Title"};
  widgets::Part<engine::Object> costItem{this, "Cost"};
  widgets::Part<widgets::UISprite> costItemSprite{this, "Cost/Icon"};
  widgets::Part<widgets::UILabel> costItemLabel{this, "Cost/Count"};
  widgets::Part<widgets::UIGrid> tabGrid{this, "Tabs"};
  widgets::Part<engine::Object> pageGroup{this, "Pages"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseAllButton"};

  static constexpr int kTabGroup = 200;
  std::optional<nDataTables::cIntegratedShop_GroupMatch> curGroupMatch;
  std::vector<nDataTables::cIntegratedShop_GroupMatch> groupList;
  std::vector<engine::WeakHandle<IntegratedShopTabList>> tabs;
  IntegrateShopType startType = IntegrateShopType::IST_None;
  IntegrateShopUseType useType = IntegrateShopUseType::ISUT_MainShop;

  void SetForcedStartType(IntegrateShopType type, IntegrateShopUseType use);
  // {IntegrateShopType, IntegrateShopUseType} from the hub.
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void Init();
  void SetCostItem();
  void OnToggleIntegratedShopTab(const nDataTables::cIntegratedShop_GroupMatch& row);
  // Drops the tabs and pages of shops gone from the kept records, then rebuilds the pages.
  void OnUpdateIntegratedShopInfo();
  void ResetPage();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  bool built_ = false;
  IntegratedShopPageBase* MakePage(const nDataTables::cIntegratedShop_GroupMatch& row);
  void ShowPageOf(IntegrateShopType type);
};

// The popup's and pages' share of the hub's fan-out.
class IntegratedShopObserver : public core::GameNotification {
 public:
  void OnToggleIntegratedShopTab(const nDataTables::cIntegratedShop_GroupMatch& row) override;
  void OnChangeInvenItem() override;
  void OnChangeTicketInvenItem() override;
  void OnChangeSlotMaterialtInvenItem() override;
  void OnUpdateWalletInfo() override;
  void OnUpdateIntegratedShopInfo() override;
  void OnToggleIntegratedExchangeList(IntegrateShopType _Type, int32_t _ProductIDX) override;
  void OnFinishHammerTimer(const packet_client2continent::HammerObj&,
                           const packet_client2continent::BuildingObj&, bool) override;
  void OnFinishPeriodHammerTimer(const packet_client2continent::HammerObj&) override;

 private:
  IntegratedShopPopup* Popup();
  void Rebuild();
};

// The exchange count rules shared by the exchange page and the fragment exchange: a chosen count
// within [minValue, maxCount] (maxCount wins when below minValue), the count of a slider position,
// and the count typed (0 when not a whole 32-bit number).
int64_t ClampExchangeCount(int64_t value, int64_t minValue, int64_t maxCount);
int64_t ExchangeCountOfSlider(int64_t maxCount, float value);
int64_t ExchangeCountOfInput(const std::string& typed);
// The fast select's pick: the maximum, or back to the minimum when already there.
inline int64_t FastSelectExchangeCount(int64_t amount, int64_t minValue, int64_t maxCount) {
  return amount == maxCount ? minValue : maxCount;
}
// The exchange's confirmation (cost and gain in the text); its button sends the exchange.
void ConfirmIntegratedExchange(IntegrateShopType shop, int32_t productIDX, int64_t amount);
// An item's icon, name and a count (empty when 0) on the given widgets, any of them absent.
void ShowIntegratedItem(widgets::UISprite* icon, widgets::UILabel* name, widgets::UILabel* count,
                        nDataTables::ItemType type, int64_t n);

void RegisterIntegratedShopPopup();

}  // namespace content
