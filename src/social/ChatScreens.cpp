// The chat screens' popup types, and the seams of lower layers they fill.
#include "field/FieldBookmark.h"
#include "field/WorldTreasurePopups.h"
#include "routine/social/HubChat.h"
#include "social/ChatLordPopup.h"
#include "social/ChatTranslation.h"
#include "social/ChatWindow.h"
#include "social/EmoticonPicker.h"
#include "social/ShareToChat.h"

namespace social {

// Fills the seams through which other layers reach the chat screens. UnregisterChatScreens empties
// the hooks again but leaves the popup controllers registered.
void RegisterChatScreens() {
  using ui::PopupType;
  ui::UIManager::RegisterPopupController<ChattingPopup>(PopupType::Chatting);
  // The same class serves both chat types, so the window has to close itself by its own popupType
  // and not by a fixed one.
  ui::UIManager::RegisterPopupController<ChattingPopup>(PopupType::Chatting_Vertical);
  ui::UIManager::RegisterPopupController<MoveChannelPopup>(PopupType::MoveChannel);
  ui::UIManager::RegisterPopupController<ChattingLordPopup>(PopupType::ChattingLord);
  ui::UIManager::RegisterPopupController<ChattingLordPopup>(PopupType::ChattingLord_Vertical);
  ui::UIManager::RegisterPopupController<EmoticonPopup>(PopupType::Emoticon);
  ui::UIManager::RegisterPopupController<MailSharedPopup>(PopupType::MailShared);
  InstallChatTranslation();
  auto& horn = routine::HubChat::ChatWindowHooks();
  // Both horn hooks are static functions that look for the current chat window when called, so
  // they can stay set while none is open; such a call does nothing.
  horn.sendNoticeUseHorn = &ChattingPopup::SendNoticeUseHorn;
  horn.sendNoticeUseGoldCoin = &ChattingPopup::SendNoticeUseGoldCoin;
  // A bookmark can lack its name or its coordinate; an empty text or an empty list then goes to
  // the share popup.
  field::BookMarkList::shareBookMark = [](const core::BookMarkInfo& b) {
    MailSharedPopup::ShareBookMark(b.Name.value_or(""),
                                   b.Coordinate.value_or(std::vector<int32_t>{}));
  };
  field::WorldTreasureInfoUI::shareToChat = &MailSharedPopup::ShareWorldTreasure;
}

void UnregisterChatScreens() {
  UninstallChatTranslation();
  auto& horn = routine::HubChat::ChatWindowHooks();
  horn.sendNoticeUseHorn = nullptr;
  horn.sendNoticeUseGoldCoin = nullptr;
  field::BookMarkList::shareBookMark = nullptr;
  field::WorldTreasureInfoUI::shareToChat = nullptr;
}

}  // namespace social
