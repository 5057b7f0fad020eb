// The compose-item popups: ComposeItemPopup (ComposeItem for recipes of six or more, ComposeItem2
// below) shows one event's recipe, how many compositions the owned ingredients allow and a count
// from 0 up to that; ComposeItemSelectPopup (ComposeItemSelect) lists the events that take an
// item by their result, for the player to pick one; ComposeItemInfoPopup (ComposeItemInfo) shows
// one item with a message.
//
//   hub->OpenPopupForComposeItem(uuid, itemType);        // the hub opens ComposeItem or 2
//   select->SetInfo(itemType);
//
// ComposeItemPopup parts: Help, MaxCount, Scroll/Grid (rows "<n>": a common row and Count),
// RowObj (hidden template), Slider, Input, Minus, Plus, Max, ComposeButton (+Label), BackButton.
// ComposeItemSelectPopup parts: Scroll/Grid (rows "<n>" with Toggle), RowObj, Empty,
// SelectButton (+Label), BackButton. Every inventory or event-list change recomputes them; the
// composition popup closes itself once nothing more can be composed or the event is gone.
#pragma once

#include <any>
#include <string>
#include <vector>

#include "core/GameNotification.h"
#include "protocol/CoreRecords.h"
#include "tables/enums/ItemEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/UIInput.h"

namespace content {

// One ingredient row: the item with the count each composition needs, and owned against needed.
class ComposeItemList : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> countLabel{this, "Count"};

  // The owned count, read from the lord's inventories.
  void SetInfo(const packet_client2continent::InvenItem& item);
};

class ComposeItemPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> helpLabel{this, "Help"};
  widgets::Part<widgets::UILabel> maxCountLabel{this, "MaxCount"};
  widgets::Part<widgets::UIScrollView> scrollView{this, "Scroll"};
  widgets::Part<widgets::UIGrid> grid{this, "Scroll/Grid"};
  widgets::Part<engine::Object> rowObj{this, "RowObj"};
  widgets::Part<widgets::UISlider> slider{this, "Slider"};
  widgets::Part<widgets::UIInput> input{this, "Input"};
  widgets::Part<widgets::UIButton> minus{this, "Minus"};
  widgets::Part<widgets::UIButton> plus{this, "Plus"};
  widgets::Part<widgets::UIButton> fast{this, "Max"};
  widgets::Part<widgets::UIButton> button{this, "ComposeButton"};
  widgets::Part<widgets::UILabel> buttonLabel{this, "ComposeButton/Label"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  int64_t count = 0;
  int64_t maxCount = 0;
  std::string uuid;

  void SetInfo(const std::string& _uuid);
  void SetCount(int64_t n);
  void OnSlider();
  void OnChangeInput();
  void OnFastSelect();
  void OnRepeatIncrease() { SetCount(count + 1); }
  void OnRepeatDecrease() { SetCount(count - 1); }
  void OnCompose();
  void OnClickBackButton() override;
  // The hooks: show the event again, close when nothing more can be composed.
  void Refresh();

  // {std::string uuid}
  void SetQueuedArgs(const std::vector<std::any>& args) override;

 protected:
  void Awake() override;

 private:
  bool showing_ = false;
};

class ComposeItemSelectPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UIScrollView> scrollView{this, "Scroll"};
  widgets::Part<widgets::UIGrid> grid{this, "Scroll/Grid"};
  widgets::Part<engine::Object> rowObj{this, "RowObj"};
  widgets::Part<engine::Object> empty{this, "Empty"};
  widgets::Part<widgets::UIButton> selectButton{this, "SelectButton"};
  widgets::Part<widgets::UILabel> selectLabel{this, "SelectButton/Label"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  nDataTables::ItemType itemType{};
  std::string selectedUUID;

  void SetInfo(nDataTables::ItemType a);
  void OnToggle(const std::string& _uuid) { selectedUUID = _uuid; }
  void OnSelect();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
};

class ComposeItemInfoPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> msgLabel{this, "Message"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  void SetInfo(const packet_client2continent::InvenItem& obj);
  void OnClickBackButton() override;

 protected:
  void Awake() override;
};

// Forwards the inventory and event hooks to the compose popups on the same object.
class ComposeItemObserver : public core::GameNotification {
 public:
  void OnGetComposeItemEventInfoList() override { Refresh(); }
  void OnChangeInvenItem() override { Refresh(); }
  void OnUpdateArtifactFragmentInventory() override { Refresh(); }
  void OnChangeSlotMaterialtInvenItem() override { Refresh(); }

 private:
  void Refresh();
};

void RegisterComposeItemPopups();

}  // namespace content
