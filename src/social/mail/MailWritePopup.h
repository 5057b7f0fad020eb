// Writing to other lords (PopupType::MailWrite). The receivers are the nicknames typed in one
// field, separated by commas or blanks, or picked in the receiver chooser; sending makes a
// messenger group of them whose first line is the text, and the conversation opens. With a
// letter item one inventory item can be attached for a single receiver instead, which the
// server delivers as an item mail. A third mode prepares a thank-you note after a flower gift.
//
//   hub->OpenPopup_MailWrite("Brenna");   // the hub makes the popup and calls SetInfo
//   popup->SetInfo_AttachItem(item);      // the inventory's selector attaches an item
//
// The receivers field is the one source of the receiver list, for the chooser too.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "protocol/CoreRecords.h"
#include "ui/CommonList.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/UIInput.h"

namespace social {

// The receivers of a text: split at every ',' and ' ', empty pieces dropped, typed order and
// duplicates kept.
std::vector<std::string> SplitReceiverNicknames(const std::string& text);
// One of each name: scanning from the end, a name met again loses its earlier occurrence.
std::vector<std::string> RemoveDuplicateReceivers(std::vector<std::string> names);

class MailWritePopup : public ui::PopupController {
 public:
  enum class WriteType : int32_t { Common = 0, AttachItem = 1, FlowerGiftAppreciate = 2 };

  // Opens the inventory on its item selector; until the inventory offers one, the plain
  // inventory opens.
  static std::function<void()>& openItemSelector();

  widgets::Part<ui::CommonList> attachedItemList{this, "AttachedItem"};
  // The attached item's row shows its icon and name.
  widgets::Part<widgets::UISprite> attachedItemIcon{this, "AttachedItem/ItemIcon"};
  widgets::Part<widgets::UILabel> attachedItemName{this, "AttachedItem/ItemName"};
  widgets::Part<widgets::UILabel> attachItemHelpLabel{this, "AttachItemHelp"};
  widgets::Part<widgets::UILabel> giftItemCountLabel{this, "GiftItemCount"};
  widgets::Part<widgets::UIInput> nicknameInput{this, "NicknameInput"};
  widgets::Part<widgets::UIInput> messageInput{this, "MessageInput"};
  widgets::Part<widgets::UIButton> attachItemButtonObj{this, "AttachItemButton"};
  widgets::Part<widgets::UIButton> excludeItemButtonObj{this, "ExcludeItemButton"};
  widgets::Part<widgets::UIButton> sendButton{this, "SendButton"};
  widgets::Part<widgets::UIButton> findLordButton{this, "FindLordButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  packet_client2continent::InvenItem attachedItem;
  bool checkMakeUseNickname = false;

  void SetInfo(const std::string& nickname);
  void SetInfo_FlowerGiftAppreciate(const std::string& nickname);
  void SetInfo_AttachItem(const packet_client2continent::InvenItem& item);
  // The chooser's selection, joined into the receivers field.
  void SetInfo(const std::vector<std::string>& nicknames);
  std::vector<std::string> GetNickname();

  void OnSend();
  void OnChangeInput();
  void OnFindSendLord();
  void OnAttachItem();
  void OnExcludeItem();
  void OnClickBackButton() override;
  void OnCloseAllPopup();
  // The hub's arguments: the nickname, and whether it is a flower-gift thank-you.
  void SetQueuedArgs(const std::vector<std::any>& args) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void SetGiftLetter();
  void SetBG(WriteType type);
  bool CheckCorrentNickname(const std::vector<std::string>& names);
  bool IsItemMail();
  void OnSendUserMail(const std::string& text);
  void OnSendComposeItemMail(const std::vector<std::string>& names, const std::string& text);
  std::string Placeholder() const;
};

}  // namespace social
