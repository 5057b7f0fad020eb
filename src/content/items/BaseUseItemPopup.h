// Popups that list use-item rows: BaseUseItemPopup keeps a grid of UseItemList rows (name, count,
// explanation, value, grade and icon, and a use-or-buy button that opens the hub's use or buy
// popup of the item). Subclasses (the VIP item popup, the ticket shop) add the rows they offer
// and give OnUse and OnClickBackButton.
//
//   class TicketShop : public content::BaseUseItemPopup { ... };
//   popup->AddList(ItemType::IT_Stamina1);    // a row bound to OnUse
//   popup->Reflesh(ItemType::IT_Stamina1);    // re-binds the rows up to that one
//
// Parts: Scroll, Scroll/Grid (the rows, "Scroll/Grid/<n>" from 0) and the hidden row template
// UseItemListObj. A row's parts: Name, Count, Explain, Value, Grade, Icon, UseBuy (UseBuyButton).
// A row redraws when the wallet changes.
#pragma once

#include <functional>

#include "core/GameNotification.h"
#include "tables/enums/ItemEnums.h"
#include "ui/UIManager.h"
#include "ui/UseBuyButton.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace content {

class UseItemList : public widgets::View {
 public:
  using UseItemCallBack = std::function<void(nDataTables::ItemType _ItemType, bool _ExistItem)>;

  widgets::Part<widgets::UILabel> lbItemName{this, "Name"};
  widgets::Part<widgets::UILabel> lbItemCount{this, "Count"};
  widgets::Part<widgets::UILabel> lbItemExplain{this, "Explain"};
  widgets::Part<widgets::UILabel> lbItemValue{this, "Value"};
  widgets::Part<widgets::UISprite> spItemGrade{this, "Grade"};
  widgets::Part<widgets::UISprite> spItemIcon{this, "Icon"};
  widgets::Part<ui::UseBuyButton> m_UseBuyButton{this, "UseBuy"};
  nDataTables::ItemType itemType{};
  // Shop goods of the item: the button always offers the goods at their price.
  int32_t goodsType = 0;

  // Type 0 keeps the previous type. The callback is not kept: the use-or-buy button acts.
  void SetInfo(nDataTables::ItemType _ItemType, const UseItemCallBack& _CallBack);
  void SetUI();
  void OnUpdateWalletInfo() { SetUI(); }

 protected:
  void Awake() override;
};

// Redraws its row when the wallet changes.
class UseItemListObserver : public core::GameNotification {
 public:
  void OnUpdateWalletInfo() override;
};

class BaseUseItemPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UIScrollView> scrollView{this, "Scroll"};
  widgets::Part<widgets::UIGrid> grid{this, "Scroll/Grid"};
  widgets::Part<engine::Object> useItemListObj{this, "UseItemListObj"};
  nDataTables::ItemType ItemType{};

  virtual UseItemList* AddList(nDataTables::ItemType _ItemType);
  virtual void Reflesh(nDataTables::ItemType type);
  // Every row goes; one row for the last type added stays.
  void OnUpdate();
  virtual void OnUse(nDataTables::ItemType _ItemType, bool _ExistItem) {
    (void)_ItemType;
    (void)_ExistItem;
  }
  void OnClickBackButton() override {}

  std::vector<UseItemList*> Rows() const;

 protected:
  void Awake() override;
  UseItemList::UseItemCallBack UseCallback();
};

}  // namespace content
