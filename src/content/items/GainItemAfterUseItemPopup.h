// The items the lord has just received, one common row each in list order. The hub opens it
// after a reward box was used (PopupType::GainItemAfterUseItem) and after the items of mails
// were taken (PopupType::MailTextItemReceive); one class serves both, and its back button
// closes whichever of the two it was opened as.
//
//   hub popups: OpenPopupWithArgs(HubPopup::GainItemAfterUseItem, false, {items});
//   popup->SetInfo(items);                 // or set invenItemList and call SetUI()
//
// Parts: BackButton, Grid (the rows, "Grid/<n>") and the hidden row template ItemListObj.
#pragma once

#include <any>
#include <vector>

#include "protocol/CoreRecords.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Layout.h"

namespace content {

class GainItemAfterUseItemPopup : public ui::PopupController {
 public:
  widgets::Part<engine::Object> gainItemAfterUseItemListObj{this, "ItemListObj"};
  widgets::Part<widgets::UIGrid> grid{this, "Grid"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  std::vector<packet_client2continent::InvenItem> invenItemList;

  void SetInfo(const std::vector<packet_client2continent::InvenItem>& _InvenItemList);
  // Adds the rows of invenItemList; a second call adds nothing.
  void SetUI();
  // Closes the type its view object is named after.
  void OnClickBackButton() override;
  // {std::vector<InvenItem>}
  void SetQueuedArgs(const std::vector<std::any>& args) override;

 protected:
  void Awake() override;

 private:
  bool rowsAdded_ = false;
};

// The popup type a gained-items view object's name stands for ("MailTextItemReceivePopup(Clone)",
// with "_Ar" in the right-to-left layout); None for another name.
ui::PopupType GainItemPopupTypeOfName(std::string name);

void RegisterGainItemAfterUseItemPopup();

}  // namespace content
