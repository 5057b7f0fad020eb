// The build-item shop (PopupType::BuildItemShop): the items building upgrades ask for (golden
// arrows, war horns, shackles, civilization stones), one tab each, sold for gold coins through the
// hub's item-shop flow. A requirement row's shortcut opens it on the tab of the item it lacks; a
// tab whose first item needs a higher castle shows that notice and no goods.
//
//   ui->MakePopup(ui::PopupType::BuildItemShop, true) then SetQueuedArgs({uint16_t(item type)})
//
// Parts: Tabs/<tab number> (BuildItemTabList: Icon, Label, a toggle), Help/Label, Have (Icon,
// Count), List/<n> (BuildItemShopList: Item/Icon, Item/Name, Item/Count, UseBuy/Button),
// BackButton, CloseAllButton (takes the town camera back to where it was before the upgrade's
// zoom, then closes every popup). Tabs are made once; the list follows the tab. Main thread only.
#pragma once

#include <any>
#include <vector>

#include "core/GameNotification.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/groups/ShopTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace ui {
class UseBuyButton;
}

namespace content {

class BuildItemTabList : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> sprite{this, "Icon"};
  widgets::Part<widgets::UILabel> label{this, "Label"};
  nDataTables::BuildingUpgradeItemShopTapType tab{};

  void SetInfo(const nDataTables::cBuildingUpgradeItemShop_Display& row);
  widgets::UIToggle* Toggle();
};

// One goods: its item and amount, and the gold price button. The ticket shop's rows use it too.
class BuildItemShopList : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> itemIcon{this, "Item/Icon"};
  widgets::Part<widgets::UILabel> itemName{this, "Item/Name"};
  widgets::Part<widgets::UILabel> itemCount{this, "Item/Count"};
  nDataTables::GoodsType goodsType{};

  void SetInfo(nDataTables::GoodsType goods);
  ui::UseBuyButton* Button();
};

class BuildItemShopPopup : public ui::PopupController {
 public:
  static constexpr int kTabGroup = 199;

  widgets::Part<widgets::UIGrid> tabGrid{this, "Tabs"};
  widgets::Part<engine::Object> help{this, "Help"};
  widgets::Part<widgets::UILabel> helpLabel{this, "Help/Label"};
  widgets::Part<widgets::UILabel> haveItemCountLabel{this, "Have/Count"};
  widgets::Part<widgets::UISprite> curItemSprite{this, "Have/Icon"};
  widgets::Part<widgets::UIGrid> listGrid{this, "List"};
  // The list scrolls on its own object; a tab's list starts at its top.
  widgets::Part<widgets::UIScrollView> contentsScrollView{this, "List"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseAllButton"};

  nDataTables::BuildingUpgradeItemShopTapType tabType{};

  // {uint16_t item type} from the requirement row's shortcut.
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void SetInfo(nDataTables::ItemType itemType);
  void OnToggle(nDataTables::BuildingUpgradeItemShopTapType tab);
  void SetList();
  void SetHaveItem();
  void OnClickBackButton() override;
  void OnCloseAllPopup();

 protected:
  void Awake() override;

 private:
  bool tabsMade_ = false;
  void SetTab();
};

class BuildItemShopObserver : public core::GameNotification {
 public:
  void OnChangeInvenItem() override;
};

// The tab that sells an item: that of the goods mapped to it; BUST_None when none sells it.
nDataTables::BuildingUpgradeItemShopTapType BuildItemTabOfItem(nDataTables::ItemType itemType);

void RegisterBuildItemShopPopup();

}  // namespace content
