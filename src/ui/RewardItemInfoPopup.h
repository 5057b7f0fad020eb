// The popups that list a reward's items (RewardItemInfo for one item, RewardItemGroupInfo for
// a group): a title, a name-and-explanation block for one item and a grid of common list rows.
// A template that carries a "ToolTip" object shows the tapped row's item there for 2 seconds
// or until the next touch.
#pragma once

#include <vector>

#include "engine/Routine.h"
#include "protocol/CoreRecords.h"
#include "ui/UIManager.h"
#include "widgets/Layout.h"

namespace ui {

class RewardItemInfoPopup : public PopupController {
 public:
  widgets::Part<widgets::UILabel> popupTitleLabel{this, "Title"};
  widgets::Part<widgets::UIGrid> grid{this, "Scroll/Grid"};
  widgets::Part<widgets::UILabel> itemNameCountLabel{this, "NameCount"};
  widgets::Part<widgets::UILabel> itemExplainLabel{this, "Explain"};
  engine::Object* itemObject = nullptr;  // the row template; rows are synthesized without it
  engine::Vec3 toolTipPosOffset{0, 60, 0};
  std::vector<packet_client2continent::InvenItem> invenItemList;
  packet_client2continent::InvenItem currentClickItem{};
  bool useToolTip = false;

  virtual void SetInfo(const packet_client2continent::InvenItem& item);
  void SetInfo(const std::vector<packet_client2continent::InvenItem>& items);
  void SetPopupTitle(const std::string& title);
  void OnClickBackButton() override;
  engine::Object* ToolTip() const;

 protected:
  void Update() override;

 private:
  void BuildRows();
  void OnClickRow(engine::Object& row);
  void CloseToolTip();
  static engine::Routine HideAfter(RewardItemInfoPopup* self);
  engine::RoutineHandle hide_;
  int64_t skipFrame_ = -1;
};

}  // namespace ui
