/*
 * Runs the popup about one lord and the actions menu of a chat or messenger line, which share the
 * relation lookups, the confirmation popup and the portrait report. Opening the lord popup waits
 * for the lord's data from the hub, while the line menu is built at once from the entry types
 * given to it. At most one line menu is tracked, in gMenu, and opening and closing go through that
 * handle. Server replies and confirmations arrive later, when popup or menu may be gone, so their
 * callbacks hold weak handles or copied values instead of a bare this.
 */
#include "social/ChatLordPopup.h"

#include <map>

#include "core/ChattingInfo.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/Services.h"
#include "field/FieldPopupBinding.h"
#include "login/LordRelations.h"
#include "login/ProfileImageUI.h"
#include "platform/AndroidServices.h"
#include "protocol/CoreRecords.h"
#include "protocol/EventCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/LoginCommands.h"
#include "protocol/SocialCommands.h"
#include "protocol/SocialRecords.h"
#include "protocol/TownCommands.h"
#include "routine/HubAccess.h"
#include "routine/HubSend.h"
#include "routine/alliance/HubAllianceMembership.h"
#include "routine/lord/HubLord.h"
#include "routine/social/HubChat.h"
#include "routine/social/HubMail.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/text/LocalText.h"
#include "rules/text/Notices.h"
#include "rules/text/TextFormat.h"
#include "social/ChatLine.h"
#include "social/ChatWindow.h"
#include "tables/groups/ChatingTable.h"
#include "tables/groups/MailTable.h"
#include "ui/ExLabel.h"
#include "ui/Popups.h"
#include "widgets/Markup.h"
#include "widgets/UICamera.h"

namespace social {

namespace pc = packet_client2continent;
using nDataTables::AdditionFunctionType;
using nDataTables::LordRelationType;

namespace {

// The menu opened last by OpenLineMenu. The handle is weak and owns nothing, so a menu destroyed
// by other means simply reads as null here.
engine::WeakHandle<ChattingAdditionalFunction> gMenu;

routine::HubAllianceMembership* Hub() { return routine::Hub<routine::HubAllianceMembership>(); }

// The result points into the login relation list, so use it at once and do not keep it across a
// request that may change the list. Null means either no such list or no entry for this lord;
// entries without an ID are passed over.
const pc::LordRelation* Relation(LordRelationType type, const std::string& lordID) {
  auto* list = login::RelationList(type);
  if (!list) return nullptr;
  for (const auto& r : *list)
    if (r.DstLordID && *r.DstLordID == lordID) return &r;
  return nullptr;
}

// A missing list counts as zero, so the limit checks treat it like an empty one.
size_t RelationCount(LordRelationType type) {
  auto* list = login::RelationList(type);
  return list ? list->size() : 0;
}

// Names must match exactly, with the raw nickname and not the escaped one; entries without a
// nickname never match.
bool BlockedByNickname(const std::string& nickname) {
  auto* list = login::RelationList(LordRelationType::LRT_Block);
  if (!list) return false;
  for (const auto& r : *list)
    if (r.Nickname && *r.Nickname == nickname) return true;
  return false;
}

// Returns null when the popup cannot be made; the question is then not shown and neither callback
// is handed on, so callers must not rely on one of them running.
ui::OKPopup* Ask(const std::string& title, const std::string& text, const std::string& ok,
                 core::voidDelegate onOk, core::voidDelegate onClose = nullptr) {
  auto* popup = ui::UIManager::instance()->MakePopup<ui::OKPopup>(ui::PopupType::OK);
  if (popup) popup->SetPopupTitle(title, text, ok, std::move(onOk), std::move(onClose));
  return popup;
}

// Empty while any part of the player's town or lord data is not there yet.
std::string OwnNickname() {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyLordInfo_data || !town->MyLordInfo_data->LordInfo) return {};
  return town->MyLordInfo_data->LordInfo->Nickname.value_or("");
}

// The lord popup and the line menu report a portrait alike: never the own one, and only once
// the player confirms; the report's own reply handles a report made too soon.
void AskReportPortrait(const std::string& nickname, const std::string& lordID,
                       core::voidDelegate onReported) {
  // Compares the raw names; escaping happens only for the text shown in the question below.
  if (nickname == OwnNickname()) {
    rules::ShowOKPopup(rules::LocalText("String_UI_Chatting", 40047));
    return;
  }
  Ask(rules::LocalText("String_UI_LordInfo", 13),
      rules::LocalText("String_UI_LordInfo", 14, widgets::EscapeMarkup(nickname)),
      rules::LocalText("String_UI_Common", 100005), [lordID, onReported = std::move(onReported)] {
        // The follow-up runs as soon as the request is sent and does not wait for its reply, so it
        // must not assume the report was accepted.
        login::ReqReportPortrait(lordID);
        if (onReported) onReported();
      });
}

// The hub's cached portrait information of the lord, marked in use.
bool HasProfilePicture(const std::string& lordID) {
  // A lord with nothing cached counts as having no picture, and the line menu then picks its
  // entries as for a lord without one.
  const auto info = login::GetProfileImageInfo(lordID);
  return info && info->IsUsed;
}

// The text a line shows on its side: the emoticon label's own text, else the label's; the
// message itself when the line has no label.
std::string ShownLineText(MessageBaseList* line, const std::string& message) {
  widgets::UILabel* label = line ? line->Selected().chat.Get() : nullptr;
  if (!label) return message;
  if (auto* ex = label->GetObject().GetComponent<ui::ExLabel>()) return ex->msg;
  return label->Text();
}

}  // namespace

// Hands out a reference so that OnCopy can write through it; the text stays until the next copy,
// independent of the menu that made it.
std::string& LastCopiedText() {
  static std::string text;
  return text;
}

// ---- The lord popup -------------------------------------------------------------------------

void ChattingLordPopup::Awake() {
  // The handlers bound here read nickname, lordID and allianceUUID, so SetInfo has to fill them
  // before a tap can do anything useful.
  PopupController::Awake();
  field::BindClick(lordInfoButton.Get(), this, &ChattingLordPopup::OnLordInfo);
  field::BindClick(friendButton.Get(), this, &ChattingLordPopup::OnFriend);
  field::BindClick(blockButton.Get(), this, &ChattingLordPopup::OnBlockButton);
  field::BindClick(allianceButton.Get(), this, &ChattingLordPopup::OnAlliance);
  field::BindClick(mailButton.Get(), this, &ChattingLordPopup::OnMail);
  field::BindClick(report.Get(), this, &ChattingLordPopup::OnReportProfile);
  field::BindClick(backButton.Get(), this, &ChattingLordPopup::OnClickBackButton);
}

void ChattingLordPopup::SetInfo(const std::string& nick, const std::string& id,
                                const std::string& alliance) {
  // The name is stored as it came, because OnMail and the name comparisons need the real one; each
  // place that shows it as label text escapes it there.
  nickname = nick;
  lordID = id;
  allianceUUID = alliance;
  nicknameLabel->SetText(widgets::EscapeMarkup(nick));
  report->GetObject().SetActive(false);
  // The answer can arrive after the popup has closed, hence the weak handle. It only records
  // whether there is a portrait and lets UpdateRelationCB redraw the buttons.
  login::ReqGetPortraitInfo(id, [weak = WeakAs<ChattingLordPopup>()](bool isUse) {
    auto* self = weak.Get();
    if (!self) return;
    self->haveProfile = isUse;
    self->UpdateRelationCB();
  });
  // Fills the block and friend labels right away instead of leaving them blank until the portrait
  // answer comes.
  UpdateRelationCB();
}

// Reads the relation lists afresh on each call, so it must run after every change to them; the add
// and remove callbacks below do so. The block button's texts follow what a tap will do: 3 is also
// the confirm text of OnRemoveBlock and 40016 that of OnBlock.
void ChattingLordPopup::UpdateRelationCB() {
  const bool blocked = Relation(LordRelationType::LRT_Block, lordID) != nullptr;
  blockLabel->SetText(rules::LocalText("String_UI_Chatting", blocked ? 3 : 40016));
  const bool friendOf = Relation(LordRelationType::LRT_Friend, lordID) != nullptr;
  friendLabel->SetText(rules::LocalText("String_UI_Chatting", friendOf ? 5 : 4));
  report->GetObject().SetActive(haveProfile);
}

void ChattingLordPopup::OnLordInfo() { login::OpenLordPopup(lordID); }

void ChattingLordPopup::OnFriend() {
  // Decides by the list at the time of the tap and not by the label, which may have been drawn
  // before the relation changed.
  if (Relation(LordRelationType::LRT_Friend, lordID)) return OnRemoveFriend();
  OnAddFriend();
}

void ChattingLordPopup::OnAddFriend() {
  auto weak = WeakAs<ChattingLordPopup>();
  Ask(rules::LocalText("String_UI_OtherLordInfo", 20001),
      rules::LocalText("String_UI_OtherLordInfo", 20002, widgets::EscapeMarkup(nickname)),
      rules::LocalText("String_UI_OtherLordInfo", 20003), [weak] {
        auto* self = weak.Get();
        if (!self) return;
        // Checked on confirmation, since the list may have changed while the question was open.
        // The limit itself refuses here: with a limit of 50, a list of 49 still takes a friend and
        // one of 50 does not.
        if (Relation(LordRelationType::LRT_Friend, self->lordID)) {
          rules::ShowToast(rules::LocalText("String_UI_OtherLordInfo", 20004));
        } else if (RelationCount(LordRelationType::LRT_Friend) >=
                   static_cast<size_t>(core::GameConst::MaxFriendLordCount)) {
          rules::ShowToast(rules::LocalText("String_UI_OtherLordInfo", 100001));
        } else {
          // The inner callback captures the weak handle again and not self, which is good only
          // during the confirmation. If the popup closes before the reply, the toast still appears
          // and only the label update is dropped.
          login::ReqAddLordRelation(self->lordID, LordRelationType::LRT_Friend, [weak] {
            rules::ShowToast(rules::LocalText("String_UI_OtherLordInfo", 20005));
            if (auto* s = weak.Get()) s->UpdateRelationCB();
          });
        }
      });
}

void ChattingLordPopup::OnRemoveFriend() {
  auto weak = WeakAs<ChattingLordPopup>();
  Ask(rules::LocalText("String_UI_OtherLordInfo", 10037),
      rules::LocalText("String_UI_OtherLordInfo", 10038, widgets::EscapeMarkup(nickname)),
      rules::LocalText("String_UI_OtherLordInfo", 10037), [weak] {
        auto* self = weak.Get();
        if (!self) return;
        // A popup gone before the confirmation sends nothing, because the ID is read from it at
        // that moment.
        login::ReqDelLordRelation(self->lordID, LordRelationType::LRT_Friend, [weak] {
          rules::ShowToast(rules::LocalText("String_UI_OtherLordInfo", 10039));
          if (auto* s = weak.Get()) s->UpdateRelationCB();
        });
      });
}

// The UUID is empty for a lord without an alliance, as OpenChattingLord passes it, and is handed
// on unchanged.
void ChattingLordPopup::OnAlliance() { login::OpenLordAlliance(allianceUUID); }

void ChattingLordPopup::OnBlockButton() {
  if (Relation(LordRelationType::LRT_Block, lordID)) return OnRemoveBlock();
  OnBlock();
}

void ChattingLordPopup::OnBlock() {
  // An existing block is reported before the limit is looked at, so a full list does not hide that
  // this lord is already on it. Both checks come before the question, so a refusal never asks for
  // confirmation first.
  if (BlockedByNickname(nickname)) {
    rules::ShowToast(rules::LocalText("String_UI_Chatting", 40048));
    return;
  }
  // The cap itself is still allowed; only a list past it refuses.
  if (RelationCount(LordRelationType::LRT_Block) >
      static_cast<size_t>(core::GameConst::MaxChatBlockLordCount)) {
    rules::ShowOKPopup(rules::LocalText("String_UI_Chatting", 40035));
    return;
  }
  auto weak = WeakAs<ChattingLordPopup>();
  Ask("", rules::LocalText("String_UI_OtherLordInfo", 10007, widgets::EscapeMarkup(nickname)),
      rules::LocalText("String_UI_Chatting", 40016), [weak] {
        auto* self = weak.Get();
        if (!self) return;
        // The block label changes only through this callback, after which UpdateRelationCB finds
        // the lord in the list and offers the unblocking text.
        login::ReqAddLordRelation(self->lordID, LordRelationType::LRT_Block, [weak] {
          rules::ShowToast(rules::LocalText("String_UI_OtherLordInfo", 10021));
          if (auto* s = weak.Get()) s->UpdateRelationCB();
        });
      });
}

void ChattingLordPopup::OnRemoveBlock() {
  auto weak = WeakAs<ChattingLordPopup>();
  Ask("", rules::LocalText("String_UI_OtherLordInfo", 10035, widgets::EscapeMarkup(nickname)),
      rules::LocalText("String_UI_Chatting", 3), [weak] {
        auto* self = weak.Get();
        if (!self) return;
        login::ReqDelLordRelation(self->lordID, LordRelationType::LRT_Block, [weak] {
          rules::ShowToast(rules::LocalText("String_UI_OtherLordInfo", 10036));
          if (auto* s = weak.Get()) s->UpdateRelationCB();
        });
      });
}

void ChattingLordPopup::OnMail() {
  routine::Hub<routine::HubMail>()->OpenPopup_MailWrite(nickname);
}

void ChattingLordPopup::OnReportProfile() {
  // The popup closes once the report has been sent; cancelling the question leaves it open.
  AskReportPortrait(nickname, lordID, [weak = WeakAs<ChattingLordPopup>()] {
    if (auto* self = weak.Get()) self->OnClickBackButton();
  });
}

void ChattingLordPopup::OnClickBackButton() {
  auto* ui = ui::UIManager::instance();
  // The popup can be up under either of two types, so both are closed and the button need not know
  // which one holds it.
  ui->ClosePopup(ui::PopupType::ChattingLord);
  ui->ClosePopup(ui::PopupType::ChattingLord_Vertical);
}

// The popup is made only inside the reply, because its alliance button needs the UUID from there.
// The ID and name are captured by value, as the caller's strings may be gone by then.
void OpenChattingLord(const std::string& lordID, const std::string& nickname) {
  routine::Hub<routine::HubLord>()->ReqGetNeighborLordInfo(
      lordID, [lordID, nickname](const std::shared_ptr<pc::RspGetNeighborLordInfo_data>& rsp) {
        const std::string alliance = rsp->LordInfo && rsp->LordInfo->AllianceUUID
                                         ? *rsp->LordInfo->AllianceUUID
                                         : std::string();
        if (auto* p = ui::UIManager::instance()->MakePopup<ChattingLordPopup>(
                ui::PopupType::ChattingLord))
          p->SetInfo(nickname, lordID, alliance);
      });
}

// ---- The line actions menu ------------------------------------------------------------------

std::vector<AdditionFunctionType> GetAdditionFunctionTypeArray(const ChattingList& line) {
  // Builds four 0 or 1 flags and takes the sheet rows that match all of them, in sheet order,
  // which becomes the order of the menu. Another player's user message, read by an alliance member
  // with no portrait cached for the sender, looks for rows with IsMe 0, IsUserMsg 1, IsAlliance 1
  // and IsProfileImage 0. Without the sheet the list is empty.
  const auto& m = line.claMessage;
  const int me = m.SendLordID == login::MyLordID() ? 1 : 0;
  const int user =
      m.ChatMessageType == static_cast<uint16_t>(nDataTables::ChattingMessageType::CMT_UserMessage);
  const int alliance = rules::GameUtils::CheckJoinAlliance() ? 1 : 0;
  const int profile = HasProfilePicture(m.SendLordID) ? 1 : 0;
  std::vector<AdditionFunctionType> out;
  const auto table = datatables::ChatingTable();
  if (!table) return out;
  for (const auto& row : table->Chatting_CheckAdditionFunction)
    if (row.IsMe == me && row.IsUserMsg == user && row.IsAlliance == alliance &&
        row.IsProfileImage == profile)
      out.push_back(row.AdditionFunctionType);
  return out;
}

// Returns whether there was a menu to close; OpenLineMenu relies on this to make a repeated tap
// act as a toggle. The handle is cleared before the destruction, so a second call finds nothing
// left to do.
bool CloseOpenLineMenu() {
  auto* menu = gMenu.Get();
  gMenu = {};
  if (!menu) return false;
  menu->GetObject().GetEngine().Destroy(&menu->GetObject());
  return true;
}

// Closing covers a menu on another line as well: the first call then only closes that one, and it
// takes another call to open a menu here.
void OpenLineMenu(MessageBaseList& line, const LineMenuEntry& entry,
                  const std::vector<AdditionFunctionType>& types, std::string_view templatePath) {
  // A second bubble tap only closes the open menu.
  if (CloseOpenLineMenu()) return;
  auto* menu = widgets::CreateView<ChattingAdditionalFunction>(
      line.GetObject().GetEngine(), std::string(templatePath), &line.GetObject(),
      "AdditionFunction");
  // Registered before it is filled, so that CloseOpenLineMenu can already find it.
  gMenu = menu->WeakAs<ChattingAdditionalFunction>();
  menu->SetInfo(line, entry, types);
}

void OpenLineMenu(ChattingList& line) {
  const auto& m = line.claMessage;
  OpenLineMenu(line, {m.SendLordNickname, m.Msg, m.SendLordID, m.ID},
               GetAdditionFunctionTypeArray(line));
}

void ChattingAdditionalFunction::Awake() {
  View::Awake();
  field::BindClick(backButton.Get(), this, &ChattingAdditionalFunction::OnClickBackButton);
  table->columns = 1;
  // Update looks at a press only when the count differs from this one, so starting at the current
  // count keeps the opening tap from being judged as a new one.
  seenPresses_ = widgets::UICamera::PressCount();  // the tap that opened the menu
}

void ChattingAdditionalFunction::SetInfo(ChattingList& line,
                                         const std::vector<AdditionFunctionType>& types) {
  const auto& m = line.claMessage;
  SetInfo(line, {m.SendLordNickname, m.Msg, m.SendLordID, m.ID}, types);
}

void ChattingAdditionalFunction::SetInfo(MessageBaseList& line, const LineMenuEntry& entry,
                                         const std::vector<AdditionFunctionType>& types) {
  // A bare pointer to the line, which PlaceMenu uses for the position and OnCopy for the shown
  // text; the other values are copied from the entry.
  chattingList = &line;
  nickname = entry.nickname;
  msg = entry.msg;
  lordID = entry.lordID;
  id = entry.id;
  const auto mail = datatables::MailTable();
  int index = 0;
  for (AdditionFunctionType type : types) {
    // The first sheet row of the type supplies the text key; without the sheet or a row it stays
    // 0.
    int32_t key = 0;
    if (mail)
      for (const auto& row : mail->Mail_AdditionFunction)
        if (row.AdditionFunctionType == type) {
          key = row.Stringkey;
          break;
        }
    // Entries are named after the operation they call.
    std::string name = base::EnumName(type);
    // Tests for the prefix at position 0 and cuts its five characters: ADFT_Copy becomes OnCopy,
    // and as the first entry its object is called "1_OnCopy". The number follows the order of
    // types and keeps the names distinct.
    if (name.rfind("ADFT_", 0) == 0) name = "On" + name.substr(5);
    auto* entry =
        widgets::FindOrCreatePath(table->GetObject(), std::to_string(++index) + "_" + name);
    // An object already present under that name keeps its own button and label; the components are
    // added only where they are missing.
    auto* button = entry->GetComponent<widgets::UIButton>();
    if (!button) button = entry->AddComponent<widgets::UIButton>();
    auto* label = widgets::FindOrCreatePath(*entry, "Label");
    auto* text = label->GetComponent<widgets::UILabel>();
    if (!text) text = label->AddComponent<widgets::UILabel>();
    text->SetText(rules::LocalText("String_UI_Chatting", key));
    void (ChattingAdditionalFunction::*op)() = nullptr;
    switch (type) {
      case AdditionFunctionType::ADFT_Copy:
        op = &ChattingAdditionalFunction::OnCopy;
        break;
      case AdditionFunctionType::ADFT_Join:
        op = &ChattingAdditionalFunction::OnJoin;
        break;
      case AdditionFunctionType::ADFT_Block:
        op = &ChattingAdditionalFunction::OnBlock;
        break;
      case AdditionFunctionType::ADFT_Translate:
        op = &ChattingAdditionalFunction::OnTranslate;
        break;
      case AdditionFunctionType::ADFT_ReportProfile:
        op = &ChattingAdditionalFunction::OnReportProfile;
        break;
      default:
        break;
    }
    // A type without a case above has no operation, and its entry is left unbound.
    if (op) field::BindClick(button, this, op);
  }
  // The table must be laid out first, because PlaceMenu measures the menu's extent and the centre
  // of an entry to place itself and its tail.
  table->Reposition();
  PlaceMenu();
}

void ChattingAdditionalFunction::OnCopy() {
  // What the line shows (its translation when that is on, a system line's formatted text):
  // colours and links gone, literal brackets kept.
  const std::string text = widgets::StripMarkup(ShownLineText(chattingList, msg));
  // Kept before the device is asked, so the copied text is available in the game even when there
  // is no clipboard service.
  LastCopiedText() = text;
  if (auto* device = core::services::Get<platform::AndroidServices>())
    device->SetClipboardText(text);
  // A chat line says so at the window's foot; the messenger has no such place, so a toast.
  const std::string copied = rules::LocalText("String_UI_Chatting", 40034);
  // The cast tells a chat line from a messenger line. The result is also null for a chat line with
  // no chat window open, and then the toast is used too.
  auto* w = dynamic_cast<ChattingList*>(chattingList) ? ChattingPopup::Current() : nullptr;
  if (w)
    w->StartCoroutineMomentPopup(copied);
  else
    rules::ShowToast(copied);
  // Destroys this menu, so it stays the last step, after msg and chattingList have been read.
  OnClickBackButton();
}

void ChattingAdditionalFunction::OnJoin() {
  Hub()->OpenAlliancePopup();
  OnClickBackButton();
}

void ChattingAdditionalFunction::OnBlock() {
  if (lordID == login::MyLordID()) {
    rules::ShowToast(rules::LocalText("String_UI_Chatting", 40047));
    OnClickBackButton();
    return;
  }
  // Unlike the refusals for the own name and for a lord already blocked, this one leaves the menu
  // open.
  if (RelationCount(LordRelationType::LRT_Block) >
      static_cast<size_t>(core::GameConst::MaxChatBlockLordCount)) {
    rules::ShowOKPopup(rules::LocalText("String_UI_Chatting", 40035));
    return;
  }
  if (Relation(LordRelationType::LRT_Block, lordID)) {
    rules::ShowToast(rules::LocalText("String_UI_Chatting", 40048));
    OnClickBackButton();
    return;
  }
  // The callbacks get a copy of the ID and never touch this, so they work even if the menu is gone
  // when the player confirms or the reply arrives.
  const std::string id = lordID;
  Ask(rules::LocalText("String_UI_Chatting", 40016),
      rules::LocalText("String_UI_Chatting", 40018, widgets::EscapeMarkup(nickname)),
      rules::LocalText("String_UI_Chatting", 40016), [id] {
        login::ReqAddLordRelation(id, LordRelationType::LRT_Block, [] {
          if (auto* w = ChattingPopup::Current())
            w->StartCoroutineMomentPopup(rules::LocalText("String_UI_Chatting", 40046));
          // Closes whichever menu is open when the reply comes, and does nothing if there is none.
          CloseOpenLineMenu();
        });
      });
}

void ChattingAdditionalFunction::OnReportProfile() {
  AskReportPortrait(nickname, lordID, [] { CloseOpenLineMenu(); });
}

void ChattingAdditionalFunction::OnMessageAccusation() {
  if (lordID == login::MyLordID()) {
    // For the player's own message the popup is only a notice: it has no confirm action, and the
    // menu stays open behind it.
    Ask(rules::LocalText("String_UI_Chatting", 40008),
        rules::LocalText("String_UI_Chatting", 40047),
        rules::LocalText("String_UI_Chatting", 40008), nullptr);
    return;
  }
  // Copied because the confirmation destroys the menu before it sends the report. The report
  // carries the message stored by SetInfo, not the shown text or translation that OnCopy takes.
  const std::string id = lordID, text = msg;
  Ask(
      rules::LocalText("String_UI_Chatting", 40017), rules::LocalText("String_UI_Chatting", 40022),
      rules::LocalText("String_UI_Chatting", 40058),
      [id, text] {
        // Comes before the limit check, so the menu goes away whether the report is sent or
        // refused.
        CloseOpenLineMenu();
        auto& info = *core::GameData::ChattingInfo;
        if (info.ReportMessageCount > core::GameConst::MaxMessageReport) {
          rules::ShowOKPopup(rules::LocalText("String_UI_Chatting", 40021));
          return;
        }
        routine::Hub<routine::HubChat>()->ReqReportChatMessage(id, text);
      },
      [] { CloseOpenLineMenu(); });
}

void ChattingAdditionalFunction::OnClickBackButton() {
  // Clears the handle only if it still refers to this menu, so closing an older one does not lose
  // track of a newer.
  if (gMenu.Get() == this) gMenu = {};
  GetObject().GetEngine().Destroy(&GetObject());
}

}  // namespace social
