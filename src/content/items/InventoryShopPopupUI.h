// The lord's inventory and item shop (PopupType::InventoryShop), three pages: the inventory (a
// four-column grid of the owned items by category, with an information panel opened between
// rows under a tapped item), the shop (goods for gold, ItemShopProduct cells by tab) and the
// item selector of mail writing (items that cannot be attached are covered; select attaches).
//
//   auto* p = ui->MakePopup<content::InventoryShopPopupUI>(ui::PopupType::InventoryShop);
//   p->SetStartPopupTap(content::InventoryShopPopupUI::PopupToggleType::Shop);
//
// The grid never holds a cell per item: cells exist for the first 20 entries and for the eight
// live rows around the scroll position; others are hidden, and positions are computed once per
// rebuild. Parts: Pages/Inventory, Pages/Shop (toggles), Categories/<All, Special, Resource,
// Battle, Buff, Greatman, Etc>, NpcExplain, ResourceBtn, CrownCounter, PresentCounter,
// InvenScroll/Items (cells "<sorted index>", "Blank<k>", "Info", "ScrollAssistor"), ShopScroll/
// Grid (products "<n>"), BackButton, and the hidden templates InvenItemObj, InvenInfoObj,
// ScrollAssistorObj, UseEffObj, ShopProductObj.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "content/items/InventoryItemInfo.h"
#include "content/items/ItemShopProduct.h"
#include "content/items/ItemSlot.h"
#include "core/GameNotification.h"
#include "engine/Routine.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/ShopEventEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"

namespace content {

// The grid's geometry: cells of 115 with gaps of 3 across and 5 down, four columns.
namespace InventoryGrid {
inline constexpr int kColumns = 4;
inline constexpr float kRowHeight = 120;
inline constexpr float kPanelWidth = 466, kPanelHeight = 175;
inline constexpr float kPanelExtra = kPanelHeight - kRowHeight;  // 55
inline constexpr int kStartRow = -1, kEndRow = 7;
inline constexpr float kCellSize = 115, kGapX = 3, kGapY = 5;
// The centres of `count` cells flowed into the view's width of four columns.
std::vector<engine::Vec3> Positions(int count);
// The index before which a panel under entry i goes (the next row's start).
int PanelIndex(int i);
int BlankCount(int visible);
// Entry i's place among `positions`, lowered by a row and the panel's extra height from the
// panel on.
engine::Vec3 CellPosition(const std::vector<engine::Vec3>& positions, int i,
                          std::optional<int> panelIndex);
struct Window {
  int first = 0, end = 0;  // live entries: first <= i < end
};
Window LiveWindow(float scrollOffset, bool panelOpen);
// Re-layout does nothing while pulled above the top by more than a row or past the list.
bool OutOfRange(float scrollOffset, int visible);
}  // namespace InventoryGrid

class InventoryShopPopupUI : public ui::PopupController {
 public:
  enum class PopupToggleType { Inventory = 0, Shop = 1, ItemSelector = 2 };
  static constexpr int ITEM_COLUMN_COUNT = 4;

  struct ShopProductInfo {
    int GoodsLineUp = 0;
    nDataTables::GoodsType GoodsType{};
    nDataTables::GoodsRibbonType GoodsRibbonType{};
    int DiscountRate = 0;
    int SalesPrice = 0;
    int VisibleTownLevel = 0;
    nDataTables::ShopTapType shopTapType{};
    ItemShopProduct* itemShopProduct = nullptr;
  };

  widgets::Part<widgets::UIToggle> inventoryToggle{this, "Pages/Inventory"};
  widgets::Part<widgets::UIToggle> shopToggle{this, "Pages/Shop"};
  widgets::Part<widgets::UIGrid> gridCategoryToggle{this, "Categories"};
  widgets::Part<widgets::UILabel> lbNpcExplain{this, "NpcExplain"};
  widgets::Part<widgets::UIButton> objResourceBtn{this, "ResourceBtn"};
  widgets::Part<engine::Object> objCrownCounter{this, "CrownCounter"};
  widgets::Part<engine::Object> objPresentCounter{this, "PresentCounter"};
  widgets::Part<widgets::UIScrollView> InvenScrollView{this, "InvenScroll"};
  widgets::Part<widgets::UIPanel> invenPanel{this, "InvenScroll"};
  widgets::Part<engine::Object> objItemParent{this, "InvenScroll/Items"};
  widgets::Part<engine::Object> objInvenItem{this, "InvenItemObj"};
  widgets::Part<engine::Object> objInvenInfoItem{this, "InvenInfoObj"};
  widgets::Part<engine::Object> objScrollAssistor{this, "ScrollAssistorObj"};
  widgets::Part<engine::Object> ItemUseEffObj{this, "UseEffObj"};
  widgets::Part<engine::Object> shopProductObj{this, "ShopProductObj"};
  widgets::Part<widgets::UIScrollView> shopScrollView{this, "ShopScroll"};
  widgets::Part<widgets::UIGrid> shopGrid{this, "ShopScroll/Grid"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  PopupToggleType curPopupType = PopupToggleType::Inventory;
  nDataTables::InventoryItemGroupType curInvenCategoryType =
      nDataTables::InventoryItemGroupType::IIGT_None;
  nDataTables::ShopTapType curShopCategoryType = nDataTables::ShopTapType::STT_None;
  std::vector<InventoryItemData> invenItemData;
  std::vector<int> curVisibleItems;  // indices into invenItemData
  std::vector<ItemSlot*> emptyItemSlotList;
  InventoryItemInfo* itemInfoObj = nullptr;
  ItemSlot* curSelectedInfoItem = nullptr;
  int itemInfoObjIdx = 0;
  bool infoItemPosCorrection = false;
  engine::Object* addedObjScrollAssistor = nullptr;
  std::vector<engine::Vec3> gridPosList;
  std::vector<ShopProductInfo> shopProductInfoList;

  // The mail composer's attach: the item selector opens, or the open popup becomes it.
  static void OpenItemSelector();
  // Hands a selected item to the open mail composer (installed by the composition root).
  static std::function<void(const packet_client2continent::InvenItem&)>& attachToMail();

  void SetStartPopupTap(PopupToggleType _type);
  void SetStartPopupState(PopupToggleType _type, nDataTables::ShopTapType _shopCategoryType);
  void SetStartPopupState(PopupToggleType _type,
                          nDataTables::InventoryItemGroupType _curInvenCategoryType);
  void ResetPopup();
  void SetPointObj(nDataTables::ItemType) {}

  void OnPopupToggle_Inventory();
  void OnPopupToggle_Shop();
  void CategoryToggleUpdated(nDataTables::InventoryItemGroupType category,
                             nDataTables::ShopTapType tab);
  void OnClickResourceInfoBtn();
  void OnClickItemIcon(ItemSlot& _selectedItem);
  void InfoBtn_OnUse(const InventoryItemData& _data);
  void InfoBtn_OnCombine(const InventoryItemData& _data);
  void InfoBtn_OnSelect(const InventoryItemData& _data);
  void OnClickBackButton() override;
  void OnCloseAllPopup();
  void OnChangeInvenItem();

  void InvenItemSetting();
  void SetInventory(nDataTables::InventoryItemGroupType category, bool scrollReset);
  void HideOutOfScrollviewItem();
  void StartUseItemUseAnimation(nDataTables::ItemType type, int64_t count);
  void SetShop(nDataTables::ShopTapType _shopTapType);
  static std::vector<ShopProductInfo> GetShopProductInfoList(nDataTables::ShopTapType _ShopTapType);
  void OnClickShopProductItem(nDataTables::GoodsType _GoodsType,
                              nDataTables::GoodsRibbonType _GoodsRibbonType, int _DiscountRate,
                              int _SalesPrice, widgets::UISprite* _IconSprite);

  // The content's vertical scroll offset: 0 at the top, growing downwards.
  float ScrollOffset();
  bool PanelOpen() const { return curSelectedInfoItem != nullptr; }
  bool inputBlocked = false;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void InitPopupType();
  // The "new" marks go, the HUD recounts, a standing input block lifts.
  void ClearNewMarks();
  void PopupTypeToggleUpdated();
  ItemSlot* MakeCell(int entry);
  void ClosePanel();
  void SetBlock(bool on);
  void StopDragRoutine();
  engine::RoutineHandle dragRoutine_;
  bool started_ = false;
};

// The popup's hooks: every inventory change rebuilds the grid.
class InventoryShopObserver : public core::GameNotification {
 public:
  void OnChangeInvenItem() override;
  void OnChangeSlotMaterialtInvenItem() override;
};

}  // namespace content
