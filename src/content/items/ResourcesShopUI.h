// The resource shop (PopupType::ResourcesShop): one tab per resource (food, wood, stone, iron,
// silver coin), each listing the packs that give it: first those the lord holds and may use here,
// then those sold here for gold coins, each by its sorting order; packs above the castle's level
// or not buyable are not listed. Each pack's button uses a held pack or buys one through the
// hub's item flows. The board ("Info/Title", "Info/Value") shows what the lord holds against
// what the opener needs of the tab's resource, or the protected amount when nothing is needed;
// a tab without packs shows its notice instead of an empty grid.
//
//   ui::UIManager::instance()->OpenResourcesShop(core::services::ResourcesShopTab::Food, {});
//
// Parts: Tabs/<Food|Wood|Stone|Iron|Silver> (toggles), Grids/<tab>/<n> (ResourcesShopProduct:
// Icon, BG, Name, Num, ItemCount, Desc, UseBuy/Button), Info (Icon, Title, Value), Noti/Label,
// BackButton. Lists are rebuilt on every wallet or inventory change. Main thread only.
#pragma once

#include <any>
#include <array>
#include <vector>

#include "core/GameNotification.h"
#include "core/services/HubPopups.h"
#include "tables/enums/TownEnums.h"
#include "tables/groups/ItemTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace ui {
class UseBuyButton;
}

namespace content {

// One pack: what it is, how many the lord holds, how much it gives, and the use-or-buy button.
class ResourcesShopProduct : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> IconSprite{this, "Icon"};
  widgets::Part<widgets::UISprite> BGSprite{this, "BG"};
  widgets::Part<widgets::UILabel> NameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> NumLabel{this, "Num"};
  widgets::Part<widgets::UILabel> ItemCountLabel{this, "ItemCount"};
  widgets::Part<widgets::UILabel> ItemDescLabel{this, "Desc"};
  nDataTables::cItem_ResourceItem curResourceItem;

  void SetData(const nDataTables::cItem_ResourceItem& row);
  ui::UseBuyButton* Button();
  // For templates that bind them: use or buy as the button does, the one-item buy popup, and one
  // bought at once from the gold-coin confirmation.
  void SelectUseBtn();
  void SelectBuyBtn();
  void SelectBuyConfirmBtn();
};

class ResourcesShopUI : public ui::PopupController {
 public:
  using eTabType = core::services::ResourcesShopTab;
  enum class eInfoType { Safety = 0, NeedRes = 1 };
  static constexpr int kTabGroup = 193;
  static constexpr std::array<const char*, 5> kTabNames = {"Food", "Wood", "Stone", "Iron",
                                                           "Silver"};

  struct ResourcesItemInfo {
    nDataTables::cItem_ResourceItem item_ResourceItem;
    int sortingOrder = 0;
    bool isHaveItem = false;
  };

  widgets::Part<widgets::UISprite> ResInfoIconSprite{this, "Info/Icon"};
  widgets::Part<widgets::UILabel> ResInfoTitleLabel{this, "Info/Title"};
  widgets::Part<widgets::UILabel> ResInfoValueLabel{this, "Info/Value"};
  widgets::Part<engine::Object> NotiObject{this, "Noti"};
  widgets::Part<widgets::UILabel> NotiLabel{this, "Noti/Label"};
  widgets::Part<widgets::UIButton> BackButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> CloseAllButton{this, "CloseAllButton"};

  eTabType curTabType = eTabType::Food;
  eInfoType curInfoType = eInfoType::Safety;
  std::vector<core::services::NeededResource> needResList;

  void SetData(eTabType tabType);
  void SetData(const std::vector<core::services::NeededResource>& needs, eTabType tabType);
  // {ResourcesShopTab, std::vector<NeededResource>} from the UI manager's opener; with needs the
  // board holds them against the lord's amounts.
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  // The packs listed for a resource, in the order shown (held first, then by sorting order).
  static std::vector<ResourcesItemInfo> ListedItems(nDataTables::StackableType resource,
                                                    int castleLevel);
  void InitUI();
  void SetInfoBoard();
  void OnChangeToggle(eTabType tab);
  widgets::UIToggle* TabToggle(eTabType tab);
  widgets::UIGrid* ShopGrid(eTabType tab);
  void OnClickBackButton() override;
  void OnClickCloseAllButton() { OnCloseAllPopup(); }

 protected:
  void Awake() override;
};

class ResourcesShopObserver : public core::GameNotification {
 public:
  void OnChangeInvenItem() override;
  void OnUpdateWalletInfo() override;
};

// The resource a tab lists (food for any unknown tab).
nDataTables::StackableType ResourceOfShopTab(core::services::ResourcesShopTab tab);

}  // namespace content
