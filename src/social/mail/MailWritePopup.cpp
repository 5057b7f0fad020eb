/*
 * Composes a mail and sends it in one of two ways: a plain message opens a messenger group with
 * the receivers, while a message with an item goes to a single receiver as a letter after a
 * confirmation. The receivers live as text in the nickname field and are split anew whenever they
 * are needed. The SetInfo methods fill the fields and SetBG switches the layout; whether the item
 * cell is shown is also the state that OnSend reads to pick the way.
 */
#include "social/mail/MailWritePopup.h"

#include <algorithm>

#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "login/LordRelations.h"
#include "protocol/AllianceCommands.h"
#include "protocol/LoginCommands.h"
#include "routine/HubAccess.h"
#include "routine/social/HubMail.h"
#include "routine/social/HubMessenger.h"
#include "rules/device/LordRules.h"
#include "rules/item/ItemUtils.h"
#include "rules/social/MailRules.h"
#include "rules/text/LocalText.h"
#include "rules/text/TextCheck.h"
#include "rules/town/TownHolder.h"
#include "social/mail/MailWidgets.h"
#include "ui/Popups.h"

namespace social {

namespace GU = rules::GameUtils;
namespace pc = packet_client2continent;
using mailui::Bind;
using mailui::kMail;
using mailui::Show;

namespace {

// Used both for cutting the input in OnChangeInput and for the limits told in the placeholder, so
// the two agree.
constexpr int kMaxMailBytes = 900;

routine::HubMessenger* WriteHub() { return routine::Hub<routine::HubMessenger>(); }

// Empty while the login data is incomplete; CheckCorrentNickname then skips the test for the
// player's own name.
std::string WriterNickname() {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyLordInfo_data || !town->MyLordInfo_data->LordInfo) return {};
  return town->MyLordInfo_data->LordInfo->Nickname.value_or("");
}

std::span<const pc::LordRelation> WriterBlocked() {
  if (!core::GameData::MyTownInfo) return {};
  return core::GameData::MyTownInfo->BlockLordList;
}

// A missing slot or a slot without an item counts as 0 letters.
int64_t LettersHeld() {
  const auto* slot = GU::GetInvenSlot(GU::MyInventories(), nDataTables::ItemType::IT_Letter1);
  return slot && slot->Item ? slot->Item->ItemCount : 0;
}

}  // namespace

// "Brenna, Ada" gives Brenna at the comma, nothing at the space because the current name is empty,
// and Ada at the end. Runs of separators thus never yield empty names, and a name cannot itself
// contain a comma or a space.
std::vector<std::string> SplitReceiverNicknames(const std::string& text) {
  std::vector<std::string> names;
  std::string current;
  for (char c : text) {
    if (c == ',' || c == ' ') {
      if (!current.empty()) names.push_back(std::move(current));
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) names.push_back(std::move(current));
  return names;
}

// Keeps the last copy of each name. For A, B, A the scan starts at index 2, finds an A at 0 and
// erases it, which leaves B, A with the index moved to 1; there the first A is the scanned one and
// the inner loop ends. The search is repeated after each erase because erasing invalidates the
// iterator.
std::vector<std::string> RemoveDuplicateReceivers(std::vector<std::string> names) {
  for (size_t i = names.size(); i-- > 0;) {
    // Each earlier copy removed moves the name scanned one place to the front.
    for (auto first = std::find(names.begin(), names.end(), names[i]);
         static_cast<size_t>(first - names.begin()) != i;
         first = std::find(names.begin(), names.end(), names[i])) {
      names.erase(first);
      --i;
    }
  }
  return names;
}

// One hook shared by all write popups. While it is empty, OnAttachItem opens the inventory popup
// instead.
std::function<void()>& MailWritePopup::openItemSelector() {
  static std::function<void()> open;
  return open;
}

void MailWritePopup::Awake() {
  PopupController::Awake();
  Bind(sendButton.Get(), this, &MailWritePopup::OnSend);
  Bind(findLordButton.Get(), this, &MailWritePopup::OnFindSendLord);
  Bind(attachItemButtonObj.Get(), this, &MailWritePopup::OnAttachItem);
  Bind(excludeItemButtonObj.Get(), this, &MailWritePopup::OnExcludeItem);
  Bind(backButton.Get(), this, &MailWritePopup::OnClickBackButton);
  if (auto* input = messageInput.Get()) {
    auto weak = WeakAs<MailWritePopup>();
    widgets::EventDelegate::Add(input->onChange, [weak] {
      if (auto* s = weak.Get()) s->OnChangeInput();
    });
  }
  // Hides the item cell, so a fresh popup counts as a plain mail until an item is attached.
  SetBG(WriteType::Common);
}

// Watches for the nickname field being selected. From then on the names count as typed by the
// player, and OnSendUserMail sends them as nicknames; nothing here resets the flag.
void MailWritePopup::Update() {
  if (!checkMakeUseNickname)
    if (auto* input = nicknameInput.Get(); input && input->IsSelected())
      checkMakeUseNickname = true;
}

void MailWritePopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (args.empty()) return;
  // The cast gives null unless the argument is exactly a std::string, and the popup is then left
  // as it is. The optional second argument must be a bool: "Brenna" with true prepares the flower
  // thanks, "Brenna" alone a plain mail.
  const auto* nickname = std::any_cast<std::string>(&args.front());
  if (!nickname) return;
  const auto* flower = args.size() > 1 ? std::any_cast<bool>(&args[1]) : nullptr;
  if (flower && *flower)
    SetInfo_FlowerGiftAppreciate(*nickname);
  else
    SetInfo(*nickname);
}

void MailWritePopup::SetInfo(const std::string& nickname) {
  checkMakeUseNickname = true;
  if (auto* input = nicknameInput.Get()) input->Set(nickname, false);
  SetGiftLetter();
  SetBG(WriteType::Common);
}

void MailWritePopup::SetInfo_FlowerGiftAppreciate(const std::string& nickname) {
  // SetInfo ends in the common layout; the second SetBG then puts the ready text into the message.
  SetInfo(nickname);
  SetBG(WriteType::FlowerGiftAppreciate);
}

void MailWritePopup::SetInfo_AttachItem(const pc::InvenItem& item) {
  if (auto* cell = attachedItemList.Get()) cell->SetInfoForItem(item);
  // Kept apart from the cell because the send needs the item record itself.
  attachedItem = item;
  SetGiftLetter();
  SetBG(WriteType::AttachItem);
}

// Used by the receiver chooser. Unlike the single-name form it leaves checkMakeUseNickname alone,
// so receivers that were only picked from the lists are sent by lord ID.
void MailWritePopup::SetInfo(const std::vector<std::string>& nicknames) {
  if (auto* input = nicknameInput.Get())
    input->Set(GU::ConvertNicknameListToString(nicknames), false);
}

std::vector<std::string> MailWritePopup::GetNickname() {
  const auto* input = nicknameInput.Get();
  return input ? SplitReceiverNicknames(input->Value()) : std::vector<std::string>{};
}

void MailWritePopup::SetGiftLetter() {
  if (auto* label = giftItemCountLabel.Get())
    label->SetText(rules::LocalText(kMail, 10116, LettersHeld()));
}

std::string MailWritePopup::Placeholder() const {
  return rules::LocalText(kMail, 10231, GU::GetStringCount(true, 1),
                          GU::GetStringCount(true, kMaxMailBytes), GU::GetStringCount(false, 1),
                          GU::GetStringCount(false, kMaxMailBytes));
}

// The common layout only sets the default text and so keeps a message already written, while the
// other two replace the message. Without a message input just the item parts are switched.
void MailWritePopup::SetBG(WriteType type) {
  const bool item = type == WriteType::AttachItem;
  Show(excludeItemButtonObj.Get(), item);
  Show(attachedItemList.Get(), item);
  Show(attachItemButtonObj.Get(), !item);
  Show(attachItemHelpLabel.Get(), !item);
  auto* input = messageInput.Get();
  if (!input) return;
  switch (type) {
    case WriteType::Common:
      input->SetDefaultText(Placeholder());
      break;
    case WriteType::AttachItem:
      input->Set(rules::LocalText(kMail, 10135), false);
      break;
    case WriteType::FlowerGiftAppreciate:
      input->Set(rules::LocalText("String_UI_FlowerGift", 25), false);
      break;
  }
}

void MailWritePopup::OnChangeInput() {
  if (auto* input = messageInput.Get()) GU::SetUIInputLimitText(*input, kMaxMailBytes);
}

void MailWritePopup::OnFindSendLord() {
  login::ReqGetLordRelationListForOpenMailWriteChooseLordList();
}

void MailWritePopup::OnAttachItem() {
  // An item travels with a letter, so without one the selector is not opened at all.
  if (LettersHeld() <= 0) {
    WriteHub()->OpenNotifyPopup(rules::LocalText(kMail, 10118));
    return;
  }
  if (openItemSelector()) {
    openItemSelector()();
  } else if (ui::UIManager::HasInstance()) {
    ui::UIManager::instance()->MakePopup(ui::PopupType::InventoryShop);
  }
}

// Hiding the cell is enough to drop the item: attachedItem keeps its old value, but it is not read
// while IsItemMail is false.
void MailWritePopup::OnExcludeItem() { SetBG(WriteType::Common); }

void MailWritePopup::OnClickBackButton() {
  if (ui::UIManager::HasInstance()) ui::UIManager::instance()->ClosePopup(ui::PopupType::MailWrite);
}

void MailWritePopup::OnCloseAllPopup() {
  if (ui::UIManager::HasInstance()) ui::UIManager::instance()->CloseAllPopup();
}

bool MailWritePopup::IsItemMail() {
  const auto* cell = attachedItemList.Get();
  return cell && cell->GetObject().ActiveSelf();
}

// Reports only the first problem found: the player's own name, then no receiver, then a blocked
// one. A key of 0 means the names passed.
bool MailWritePopup::CheckCorrentNickname(const std::vector<std::string>& names) {
  const std::string me = WriterNickname();
  int key = 0;
  if (std::find(names.begin(), names.end(), me) != names.end() && !me.empty())
    key = 10137;
  else if (names.empty())
    key = 10138;
  else if (GU::CheckBlockUser(WriterBlocked(), std::span<const std::string>(names)))
    key = 10141;
  if (key) WriteHub()->OpenNotifyPopup(rules::LocalText(kMail, key));
  return key == 0;
}

void MailWritePopup::OnSend() {
  const std::vector<std::string> names = GetNickname();
  if (!CheckCorrentNickname(names)) return;
  const int max = GU::GetQuilltalkMaxEntryUser();
  // Counted before duplicates are removed, so the same name entered twice takes two places.
  if (static_cast<int>(names.size()) > max) {
    WriteHub()->OpenNotifyPopup(rules::LocalText(kMail, 29, max));
    return;
  }
  auto* input = messageInput.Get();
  std::string text = input ? input->Value() : std::string();
  const bool item = IsItemMail();
  // An item mail may be left without a message and then carries the default text. An empty plain
  // message goes to the check below unchanged.
  if (item && text.empty()) text = input ? input->DefaultText() : Placeholder();
  if (!GU::CheckStringQuillTalkMessage(text)) return;
  if (item)
    OnSendComposeItemMail(names, text);
  else
    OnSendUserMail(text);
}

void MailWritePopup::OnSendUserMail(const std::string& text) {
  // True once a nickname was passed to SetInfo or the field was selected; the names then go out as
  // they are and need not belong to a known lord. Otherwise they are turned into lord IDs below.
  if (checkMakeUseNickname) {
    WriteHub()->MakeQuillTalkGroupUseLordNickname(RemoveDuplicateReceivers(GetNickname()), text);
    return;
  }
  // Typed names reach lords the player knows: alliance members first, then friends.
  std::vector<std::string> ids;
  const auto& alliance = core::GameData::MyAllianceInfo;
  const auto& town = core::GameData::MyTownInfo;
  for (const std::string& name : GetNickname()) {
    std::string id;
    if (alliance && alliance->AllianceMemberPrivateList_data)
      for (const auto& m : alliance->AllianceMemberPrivateList_data->List.value_or(
               std::vector<pc::AllianceLordProfile>{}))
        if (m.Nickname.value_or("") == name) {
          id = m.LordID.value_or("");
          break;
        }
    // Friends are searched only when the alliance gave no ID. A name found in neither list adds no
    // receiver.
    if (id.empty() && town)
      for (const auto& f : town->FriendLordList)
        if (f.Nickname.value_or("") == name) {
          id = f.DstLordID.value_or("");
          break;
        }
    if (!id.empty()) ids.push_back(id);
  }
  WriteHub()->MakeQuillTalkGroupUseLordID(RemoveDuplicateReceivers(std::move(ids)), text);
}

void MailWritePopup::OnSendComposeItemMail(const std::vector<std::string>& names,
                                           const std::string& text) {
  if (names.size() > 1) {
    WriteHub()->OpenNotifyPopup(rules::LocalText(kMail, 10132));
    return;
  }
  if (!ui::UIManager::HasInstance()) return;
  auto* ok = ui::UIManager::instance()->MakePopup<ui::OKPopup>(ui::PopupType::OK);
  if (!ok) return;
  // Item, receiver and text are copied into the callback, so the confirmation sends what was on
  // screen when it opened, even if the write popup has changed or closed since.
  const pc::InvenItem item = attachedItem;
  // Needs at least one name, which OnSend ensures through CheckCorrentNickname.
  const std::string receiver = names.front();
  auto weak = WeakAs<MailWritePopup>();
  ok->SetPopupTitle(rules::LocalText(kMail, 10113), rules::LocalText(kMail, 10134),
                    rules::LocalText(kMail, 10117), [weak, item, receiver, text] {
                      routine::Hub<routine::HubMail>()->ReqComposeMailUseLetter(
                          item, static_cast<uint16_t>(nDataTables::ItemType::IT_Letter1), receiver,
                          text);
                      // Only the closing depends on the popup still being there; it follows the
                      // request at once, without waiting for a reply.
                      if (auto* s = weak.Get()) s->OnClickBackButton();
                    });
}

}  // namespace social
