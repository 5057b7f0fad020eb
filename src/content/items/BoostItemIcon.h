// The carousel of owned speed-up items shared by the speed-up popup (time-based town work) and
// the work-amount popup (alliance buildings): one BoostItemIcon cell per owned item of the
// acceleration kinds the work accepts, ordered by the item sheet's sorting order; a count held
// to 1 … the bound by the minus and plus buttons, the slider and the typed count; previous and
// next buttons that move the selection. Which item is offered first and the bound come from
// rules/item/BoostItems.h; what one item does, the explanation and the request are the
// popup's own (the virtual hooks below).
//
// Parts: Title, Scroll/Grid/<n> (cells: Icon, BG, Name, Count, Amount, and a toggle),
// CountSlider, CountInput, ItemExplain, LeftButton, RightButton, Minus, Plus, UseButton,
// BackButton. Cells are kept and reused on each rebuild; one toggle group per popup keeps one on.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "protocol/CoreRecords.h"
#include "tables/groups/ItemTable.h"
#include "ui/UIManager.h"
#include "widgets/CenterOnChild.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/UIInput.h"
#include "widgets/View.h"

namespace content {

class BoostItemIcon : public widgets::View {
 public:
  using OnSelectCallback = std::function<void(BoostItemIcon&)>;

  widgets::Part<widgets::UISprite> IconSprite{this, "Icon"};
  widgets::Part<widgets::UISprite> BGSprite{this, "BG"};
  widgets::Part<widgets::UILabel> NameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> CountLabel{this, "Count"};
  widgets::Part<widgets::UILabel> AmountLabel{this, "Amount"};
  widgets::UIToggle* curToggle = nullptr;
  packet_client2continent::InvenItem invenItem;
  OnSelectCallback OnSelect;

  void SetData(const packet_client2continent::InvenItem& item, OnSelectCallback onSelect,
               int toggleGroup);
  void OnChangeToggle();

 private:
  void InitIcon();
};

class BoostItemCarousel : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> TitleLabel{this, "Title"};
  // The carousel scrolls sideways in a clip three cells wide.
  widgets::Part<widgets::UIScrollView> ItemScrollView{this, "Scroll"};
  widgets::Part<widgets::UIGrid> ItemGrid{this, "Scroll/Grid"};
  // Centres the carousel on a cell and reports it (OnCenterItem).
  widgets::Part<widgets::UICenterOnChild> ItemCenterOnChild{this, "Scroll/Grid"};
  widgets::Part<widgets::UISlider> ItemCountSlider{this, "CountSlider"};
  widgets::Part<widgets::UIInput> ItemCountInput{this, "CountInput"};
  widgets::Part<widgets::UILabel> ItemExplainLabel{this, "ItemExplain"};
  widgets::Part<widgets::UIButton> LeftButton{this, "LeftButton"};
  widgets::Part<widgets::UIButton> RightButton{this, "RightButton"};
  widgets::Part<widgets::UIButton> SubButton{this, "Minus"};
  widgets::Part<widgets::UIButton> AddButton{this, "Plus"};
  widgets::Part<widgets::UIButton> UseButton{this, "UseButton"};
  widgets::Part<widgets::UIButton> BackButton{this, "BackButton"};

  std::vector<nDataTables::cAccelerationITEM_UseAttribute> AccelerationITEM_UseAttributeList;
  std::vector<nDataTables::cItem_AccelerationItem> accItemList;
  std::vector<packet_client2continent::InvenItem> invenItemList;
  std::optional<packet_client2continent::InvenItem> curInvenItem;
  packet_client2continent::InvenItem useInvenItem;
  int64_t useInvenItemMaxNum = 0;
  std::optional<nDataTables::cItem_AccelerationItem> useItemData;
  std::vector<BoostItemIcon*> BoostItemIconList;
  int curItemIconIdx = 0;
  bool bSetList = false;

  void SelectLeftBtn();
  void SelectRightBtn();
  void SelectSubBtn();
  void SelectAddBtn();
  void OnChangeSlider();
  void OnChangeInput();
  void SelectUseBtn();
  void ChangeUseNum(int64_t num);
  void OnSelectBoostItem(BoostItemIcon& itemIcon);
  // The centred cell's toggle turns on, which selects it.
  void OnCenterItem(engine::Object* centred);

 protected:
  void Awake() override;

  // Step 1: the use-attribute rows of those speed-up kinds and their items, in table order.
  void SelectItems(const std::vector<nDataTables::AccelerationType>& kinds);
  // Step 2: the owned ones, by sorting order; false when none is owned.
  bool UpdateInvenItemList();
  // Step 3: cells, default cell, bound and count; does nothing while the carousel is built.
  void SetBoostItemList();
  // Closes the popup with the no-item notice.
  void CloseForNoItem();
  // Binds the centring report to OnCenterItem.
  void BindCentring();

  virtual ui::PopupType OwnType() const = 0;
  virtual int toggleGroup() const = 0;
  // What one item of that row does, in the unit the default cell compares with Remaining().
  virtual int64_t CellAmount(const nDataTables::cItem_AccelerationItem& row) const = 0;
  virtual double Remaining() const = 0;
  virtual int64_t CalcBound() const = 0;
  virtual std::string ExplainText(const nDataTables::cItem_AccelerationItem& row,
                                  int64_t count) const = 0;
  virtual void StartUseAccelerationItem() = 0;
  // The preselection of the forced tutorial (the 5-minute item), when it runs.
  bool ForcedTutorial() const;

 private:
  // Springs the carousel so the cell at curItemIconIdx lies inside the visible area.
  void SpringToCurrentCell();
  bool showingCount_ = false;  // the controls are being set, not used
};

}  // namespace content
