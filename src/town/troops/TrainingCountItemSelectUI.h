// The choice of the training-count item: one row per owned item that raises the count of one
// training; tapping a row chooses it, tapping the chosen row clears the choice. Every choice
// goes to the training screen at once; the popup stays open until closed.
#pragma once

#include <functional>
#include <vector>

#include "protocol/CoreRecords.h"
#include "tables/enums/ItemEnums.h"
#include "ui/CommonList.h"
#include "ui/UIManager.h"

namespace town {

using OnSelectMaxTroopItemCB = std::function<void(const packet_client2continent::InvenItem&)>;

class TrainingCountItemSelectList : public widgets::View {
 public:
  widgets::Part<ui::CommonList> commonList{this, "Item"};
  widgets::Part<widgets::UIButton> button{this, "Button"};
  widgets::Part<widgets::UILabel> buttonLabel{this, "Button/Label"};
  packet_client2continent::InvenItem invenItem;
  bool isSelect = false;
  OnSelectMaxTroopItemCB SelectCB;

  void SetInfo(const packet_client2continent::InvenItem& item, OnSelectMaxTroopItemCB cb);
  void SetSelectState(bool selected);
  void SetButton();
  void OnClickSelectButton();

 protected:
  void Awake() override;
};

class TrainingCountItemSelectUI : public ui::PopupController {
 public:
  widgets::Part<engine::Object> listGrid{this, "Grid"};
  widgets::Part<widgets::UIButton> CloseButton{this, "CloseButton"};
  OnSelectMaxTroopItemCB onSelectMaxTroopItemCB;
  std::vector<packet_client2continent::InvenItem> itemList;
  nDataTables::ItemType currentSelectInvenItem = nDataTables::ItemType::IT_None;
  std::vector<engine::WeakHandle<TrainingCountItemSelectList>> listScriptList;

  void SetInfo(const packet_client2continent::InvenItem& selected, OnSelectMaxTroopItemCB cb);
  void Init();
  void SetList();
  void SetListState();
  void OnSelectMaxTroopItem(const packet_client2continent::InvenItem& item);

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace town
