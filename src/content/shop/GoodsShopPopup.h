// The gift goods shop (PopupType::GoodsShop): the goods of one goods popup type in tabs
// (flowers, eggs), each with its item and amount, ribbon and gold-coin price, and the lord's
// count of the tab's display item. A goods cell hands the purchase to the hub's item-shop flow.
//
//   hub->OpenPopup_GoodsShop(GoodsPopupType::GSPT_Gift, GoodsPopupTabType::GPTT_Egg);
//
// Parts: Title, Have/Icon, Have/Count, Tabs/<tab number> (Icon, Label), Goods/<goods type>
// (content::ItemShopProduct: Item, Price, Ribbon, Ribbon/Label, Button), BackButton. Prices
// above the lord's gold coins show in red; the cell still offers the purchase. Main thread only.
#pragma once

#include <any>
#include <vector>

#include "core/GameNotification.h"
#include "tables/enums/ItemEnums.h"
#include "tables/groups/ShopTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace content {

class GoodsShopTabList : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> sprite{this, "Icon"};
  widgets::Part<widgets::UILabel> label{this, "Label"};
  nDataTables::cShop_GoodsPopupDisplay info;

  void SetInfo(const nDataTables::cShop_GoodsPopupDisplay& row, bool on);
  widgets::UIToggle* Toggle();
  void OnToggleTab();
};

class GoodsShopPopup : public ui::PopupController {
 public:
  static constexpr int kTabGroup = 141;

  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UISprite> itemSprite{this, "Have/Icon"};
  widgets::Part<widgets::UILabel> haveCountLabel{this, "Have/Count"};
  widgets::Part<widgets::UIGrid> tabGrid{this, "Tabs"};
  widgets::Part<widgets::UIGrid> goodsGrid{this, "Goods"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseAllButton"};

  nDataTables::GoodsPopupType popupType = nDataTables::GoodsPopupType::GSPT_None;
  nDataTables::GoodsPopupTabType tabType = nDataTables::GoodsPopupTabType::GPTT_None;
  std::vector<nDataTables::cShop_GoodsPopupDisplay> displayList;

  // {GoodsPopupType, GoodsPopupTabType} from the hub's opener.
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void SetInfo(nDataTables::GoodsPopupType type, nDataTables::GoodsPopupTabType tab);
  void OnClickBackButton() override;

  void SetGoods();
  void SetHaveItem();

 protected:
  void Awake() override;

 private:
  const nDataTables::cShop_GoodsPopupDisplay* TabRow() const;
  void SetTabs();
};

// Beside the popup: inventories refresh the owned count, the wallet the price colours.
class GoodsShopObserver : public core::GameNotification {
 public:
  void OnChangeInvenItem() override { Owned(); }
  void OnChangeTicketInvenItem() override { Owned(); }
  void OnChangeSlotMaterialtInvenItem() override { Owned(); }
  void OnUpdateArtifactFragmentInventory() override { Owned(); }
  void OnUpdateWalletInfo() override;

 private:
  void Owned();
};

void RegisterGoodsShopPopup();

}  // namespace content
