// The inventory's small views: InventoryItemInfo, the information panel the grid opens under a
// tapped item (name, explanation, the castle level it needs, and use, combine and select
// buttons reported back to the grid), and InventoryResourcesInfoUI, what the lord's resource
// items would give of each wallet resource (opened as InventoryResourcesInfo).
//
//   info->SetOnClickCallBack(onUse, onCombine, onSelect);
//   info->SetData(entry, /*_arrowIdx=*/i % 4, /*_selectMode=*/false);
//
// Panel parts: Name, Explain, Condition, Arrows/<0..3>, Buttons (Use, Combine, Select, each with
// its Label). Totals parts: Food, Wood, Stone, Iron, SilverCoin, GoldCoin, BackButton.
#pragma once

#include <functional>
#include <memory>

#include "protocol/CoreRecords.h"
#include "tables/enums/ItemEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/View.h"

namespace nDataTables {
struct cItem_List;
}

namespace content {

class ItemSlot;

// One inventory entry: the lord's slot, its item-list row, its cell once made.
struct InventoryItemData {
  std::shared_ptr<packet_client2continent::InvenSlot> invenSlot;
  const nDataTables::cItem_List* item_List = nullptr;
  ItemSlot* itemObject = nullptr;
  bool isInCurCategory = false;
  nDataTables::ItemType Type() const;
};

// What the panel offers for an item in normal mode.
struct ItemInfoButtons {
  bool use = false;
  bool condition = false;  // the castle level label
  bool combine = false;
  bool small = false;  // the narrow explanation (room for the buttons)
};
// From the item's rows, the castle level and the running compose events.
ItemInfoButtons InfoButtonsFor(nDataTables::ItemType type, int castleLevel);

class InventoryItemInfo : public widgets::View {
 public:
  using OnClickInfoFucBtn = std::function<void(const InventoryItemData& _data)>;
  static constexpr int ExplainSmallSize = 596;
  static constexpr int ExplainBigSize = 892;

  widgets::Part<widgets::UILabel> lbItemName{this, "Name"};
  widgets::Part<widgets::UILabel> lbItemExplain{this, "Explain"};
  widgets::Part<widgets::UILabel> lbItemUseCondition{this, "Condition"};
  widgets::Part<widgets::UIGrid> gridBtns{this, "Buttons"};
  widgets::Part<widgets::UIButton> objUseBtn{this, "Buttons/Use"};
  widgets::Part<widgets::UIButton> objCombineBtn{this, "Buttons/Combine"};
  widgets::Part<widgets::UIButton> objSelectBtn{this, "Buttons/Select"};
  widgets::Part<widgets::UILabel> useLabel{this, "Buttons/Use/Label"};
  widgets::Part<widgets::UILabel> combineLabel{this, "Buttons/Combine/Label"};
  widgets::Part<widgets::UILabel> selectLabel{this, "Buttons/Select/Label"};
  static constexpr int kArrows = 4;

  OnClickInfoFucBtn onclickUseBtn, onclickCombineBtn, onClickSelector;
  InventoryItemData itemData;
  bool selectMode = false;

  void SetData(const InventoryItemData& _data, int _arrowIdx, bool _selectMode);
  void SetOnClickCallBack(OnClickInfoFucBtn _onUse, OnClickInfoFucBtn _onCombine,
                          OnClickInfoFucBtn _onSelect);
  void OnClickUseBtn();
  void OnClickCombineBtn();
  void OnClickSelectorbtn();
  engine::Object* Arrow(int index);

 protected:
  void Awake() override;
};

// The sum of ItemAmount × owned count of the resource's items, saturating.
int64_t ResourceItemTotal(nDataTables::StackableType resource);

class InventoryResourcesInfoUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> FoodItemLabel{this, "Food"};
  widgets::Part<widgets::UILabel> WoodItemLabel{this, "Wood"};
  widgets::Part<widgets::UILabel> StoneItemLabel{this, "Stone"};
  widgets::Part<widgets::UILabel> IronItemLabel{this, "Iron"};
  widgets::Part<widgets::UILabel> SilverCoinItemLabel{this, "SilverCoin"};
  widgets::Part<widgets::UILabel> GoldCoinItemLabel{this, "GoldCoin"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace content
