/*
 * Runs one messenger conversation: rows are stacked upwards from the bottom marker, older lines
 * are fetched when space opens at the top, and typed text is sent to the group. The messages stay
 * in QuillTalkInfo and are read through Lines(), while each row keeps a copy of its own message,
 * which IndexOf matches against the stored list to find the neighbouring line. The group's id
 * comes in through SetQueuedArgs, and SetInfo prepares the recycler before SetScroll uses its
 * spacing. Hub events and translation results reach the popup and its lines through two observer
 * components that sit on the same objects.
 */
#include "social/mail/MailQuillTalkPopup.h"
#include "rules/alliance/AlliancePrivileges.h"

#include <algorithm>
#include <limits>

#include "base/Format.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/MyTownInfo.h"
#include "login/LordRelations.h"
#include "login/ProfileImageUI.h"
#include "routine/HubAccess.h"
#include "routine/social/HubMessenger.h"
#include "rules/social/ChatRules.h"
#include "rules/text/LocalText.h"
#include "rules/text/TextCheck.h"
#include "rules/text/TextFormat.h"
#include "rules/text/TimeUtils.h"
#include "social/ChatLinkClick.h"
#include "social/ChatLordPopup.h"
#include "social/mail/MailWidgets.h"
#include "tables/groups/MailTable.h"
#include "text/TranslateManager.h"
#include "ui/UIManager.h"
#include "ui/ValueTweens.h"
#include "widgets/Markup.h"
#include "widgets/Widget.h"

namespace social {

namespace pc = packet_client2continent;
using mailui::Bind;
using mailui::kMail;
using mailui::Show;

namespace {

// The ID of the stored entry that marks the beginning of a conversation. It is never shown as a
// line, and once it is in the list there is nothing older to ask for.
constexpr int64_t kQuillStart = std::numeric_limits<int64_t>::min();
constexpr float kQuillRowWidth = 600;

ui::UIManager* QuillUi() {
  return ui::UIManager::HasInstance() ? ui::UIManager::instance() : nullptr;
}

// The hub's hooks for the conversation, handed to the popup beside it.
class QuillTalkHooks : public core::GameNotification {
 public:
  // Set in the popup's Awake. While it is empty, and once the popup is gone, the handlers do
  // nothing.
  engine::WeakHandle<MailQuillTalkPopup> popup;
  void OnForwardMessageByQuillTalkGroup(const std::vector<pc::QuillTalkMessage>& batch) override {
    if (auto* p = popup.Get()) p->OnForwardMessageByQuillTalkGroup(batch);
  }
  void OnBackwardMessageByQuillTalkGroup() override {
    if (auto* p = popup.Get()) p->OnBackwardMessageByQuillTalkGroup();
  }
  void OnSendMessageToQuillTalkGroup() override {
    if (auto* p = popup.Get()) p->OnSendMessageToQuillTalkGroup();
  }
};

// The translation results reach a shown messenger line through this observer.
class QuillTalkLineHooks : public core::GameNotification {
 public:
  void OnTranslateResult(const ::TranslateInfo& info) override {
    // Every line's observer hears every result, so the line checks that it is the one meant: group
    // and message ID must both match. Hidden pooled rows still hold their last message and are
    // passed over.
    auto* line = GetObject().GetComponent<MailQuillTalkMessageList>();
    if (!line || !line->GetObject().ActiveInHierarchy() || line->IsNotice() ||
        !line->mailQuillTalkPopup)
      return;
    if (info.groupUUID == line->mailQuillTalkPopup->GroupUUID() &&
        info.msgID == line->quillTalkMessage.ID)
      line->SetTransltate(true);
  }
};

std::string QuillTimeText(int64_t tick) {
  const base::DateTime local = rules::GameUtils::ConvertNanoToLocalDateTime(tick);
  // Minutes and seconds are padded to two digits but the hour is not: five past nine and seven
  // seconds gives 9:05:07.
  return base::Format("{0}:{1:00}:{2:00}", local.Hour(), local.Minute(), local.Second());
}

}  // namespace

// ---- A line ----------------------------------------------------------------------------------

ui::PopupType MailQuillTalkMessageList::GetPopup() const {
  auto* ui = ui::UIManager::instance();
  return ui && ui->IsOpenPopup(ui::PopupType::MailQuillTalk) ? ui::PopupType::MailQuillTalk
                                                             : ui::PopupType::None;
}

void MailQuillTalkMessageList::Awake() {
  MessageBaseList::Awake();
  if (!GetObject().GetComponent<QuillTalkLineHooks>())
    GetObject().AddComponent<QuillTalkLineHooks>();
  // The row's own size lets the edge-filled list measure it.
  if (!GetObject().GetComponent<widgets::UIWidget>())
    GetObject().AddComponent<widgets::UIWidget>()->SetDimensions(
        static_cast<int>(kQuillRowWidth), static_cast<int>(MailQuillTalkPopup::kRowHeight));
  // Both sides are wired although a line fills only one, because a reused row may next get a
  // message for the other side.
  for (Side* side : {&mine, &other}) {
    auto weak = WeakAs<MailQuillTalkMessageList>();
    widgets::EventDelegate::Set(side->translateButton->onClick, [weak] {
      if (auto* s = weak.Get()) s->OnTranslate();
    });
  }
  for (Side* side : {&mine, &other}) {
    Bind(side->bubbleButton.Get(), this, &MailQuillTalkMessageList::OnClick);
    // Cells in a line are links; a tap beside them opens the line's menu.
    if (!side->chat->GetObject().GetComponent<URLOnClick>())
      side->chat->GetObject().AddComponent<URLOnClick>();
  }
  Bind(mine.icon.Get(), this, &MailQuillTalkMessageList::OnLordInfo);
  Bind(other.icon.Get(), this, &MailQuillTalkMessageList::OnOtherLordInfo);
}

void MailQuillTalkMessageList::SetInfo(const pc::QuillTalkMessage& entry) {
  quillTalkMessage = entry;
  // OnForwardMessageByQuillTalkGroup looks for the newest line on screen by this name, so the
  // plain ID has to stay the name of an ordinary message.
  GetObject().SetName(std::to_string(entry.ID));
  if (QuillUi())
    if (auto* p = QuillUi()->GetPopupObj(ui::PopupType::MailQuillTalk))
      mailQuillTalkPopup = p->GetComponent<MailQuillTalkPopup>();
  const std::string msg = entry.Msg.value_or("");
  if (IsNotice()) {
    isMine = true;  // the notice sits in the first side's text label
    Show(mine.root.Get(), true);
    Show(other.root.Get(), false);
    SetLabel(msg);
    GetObject().SetName(msg + "," + std::to_string(entry.ID));
    // Lowered only after SetLabel has written the text; from here on the notice does not count as
    // the player's own line.
    isMine = false;
    chattingOwnerType = ChattingOwnerType::Opponent;
    return;
  }
  // The sender's id decides the side, so this comes before Selected() is asked which one to fill.
  // A reused row would otherwise still carry the choice made for its former message.
  SetCheckMyMessage(entry.LordID.value_or(""));
  SetDeck(entry.DecorationFlag);
  // Only a text with links takes taps on the text itself.
  for (Side* side : {&mine, &other}) {
    engine::Object& text = side->chat->GetObject();
    auto* collider = text.GetComponent<widgets::BoxCollider>();
    if (!collider) collider = text.AddComponent<widgets::BoxCollider>();
    // Set in both directions and on both sides, because the row may have shown a message with
    // links before. A text with "[url=" in it turns the collider on, a plain "hello" turns it off
    // and leaves the tap to the bubble.
    collider->SetEnabled(msg.find("[url=") != std::string::npos);
  }
  Side& s = Selected();
  const std::string initial = entry.AllianceInitial.value_or("");
  const std::string nick = entry.Nickname.value_or("");
  // The names are typed by players, so their markup is escaped; otherwise a tag inside a name
  // would style the label instead of being shown.
  s.name->SetText(rules::LocalText(
      kMail, 10229, core::cMyTownInfo::GetVIPLevel(entry.VipPoint),
      widgets::EscapeMarkup(rules::GameUtils::GetAllianceInitialWithText(initial, nick))));
  login::SetProfileImageTexture(s.txLordIcon.Get(), entry.LordID.value_or(""),
                                static_cast<nDataTables::GreatManType>(entry.GreatmanType), false);
  s.time->SetText(QuillTimeText(entry.WriteTime));
  // Puts in the text itself, not only a translation: with nothing cached the original message is
  // shown.
  SetTransltate(false);
  if (auto* stretched = GetObject().GetComponentInChildren<ui::StretchedList>())
    stretched->Reposition();
  // Off and on again, so the row's size follows its new text.
  GetObject().SetActive(false);
  GetObject().SetActive(true);
}

void MailQuillTalkMessageList::SetTransltate(bool reposition) {
  (void)reposition;  // rows keep one height here: nothing below moves
  if (!QuillUi() || !QuillUi()->IsOpenPopup(ui::PopupType::MailQuillTalk) || IsNotice()) return;
  Side& s = Selected();
  std::string text = quillTalkMessage.Msg.value_or("");
  auto* tm = text::TranslateManager::instance();
  const std::string group = mailQuillTalkPopup ? mailQuillTalkPopup->GroupUUID() : std::string();
  // Translations are looked up by group and message ID, not by row, so a line that scrolls away
  // and back shows its translation again. In a cached entry `check` chooses the text: true shows
  // the translation with the source language in the caption, false the original with a different
  // caption. With no entry the caption is hidden.
  std::shared_ptr<TranslateInfo> cached =
      tm ? tm->Get(group, quillTalkMessage.ID, text::TranslateType::Mail) : nullptr;
  if (cached) {
    if (cached->check) text = cached->textAfterTranslate;
    s.translate->SetText(cached->check ? rules::LocalText("String_UI_Chatting", 40065,
                                                          LanguageName(cached->sourceLanguage))
                                       : rules::LocalText("String_UI_Chatting", 40031));
  }
  Show(&s.translate->GetObject(), cached != nullptr);
  SetLabel(
      rules::GameUtils::GetTextWithColor(nDataTables::ChattingMessageType::CMT_UserMessage, text));
  // The test runs on the text now shown, translated or not. A line with a sticker and the player's
  // own line get no translate button.
  const bool sticker = rules::GameUtils::GetEmoticonShortInfo(text).existSticker;
  Show(&s.translateButton->GetObject(), !sticker && !isMine);
}

void MailQuillTalkMessageList::OnTranslate() {
  auto* tm = text::TranslateManager::instance();
  if (!tm || !mailQuillTalkPopup) return;
  const std::string group = mailQuillTalkPopup->GroupUUID();
  // A tap on a translated line goes back to the original without a request. The cached entry
  // stays, with `check` off, so the following tap takes the request path again.
  if (auto cached = tm->Get(group, quillTalkMessage.ID, text::TranslateType::Mail);
      cached && cached->check) {
    cached->check = false;
    SetTransltate(true);
    return;
  }
  // The callback is empty because the result comes back through OnTranslateResult, which redraws
  // the line.
  tm->ReqTranslate(group, quillTalkMessage.ID, quillTalkMessage.Msg.value_or(""),
                   text::TranslateType::Mail, [](TranslateInfo&) {});
}

void MailQuillTalkMessageList::OnClick() {
  if (IsNotice()) return;
  const auto& m = quillTalkMessage;
  // The popup supplies a menu shape that depends on whose line it is; a line without a popup falls
  // back to the plain template.
  const std::string menu =
      mailQuillTalkPopup ? mailQuillTalkPopup->GetAdditionalFunction(
                               isMine ? AdditionFunctionShape::Mine : AdditionFunctionShape::Other)
                         : std::string(kLineMenuTemplate);
  OpenLineMenu(*this, {m.Nickname.value_or(""), m.Msg.value_or(""), m.LordID.value_or(""), m.ID},
               GetAdditionFunctionTypeArray(), menu);
}

std::vector<nDataTables::AdditionFunctionType>
MailQuillTalkMessageList::GetAdditionFunctionTypeArray() const {
  std::vector<nDataTables::AdditionFunctionType> out;
  const int me = isMine ? 1 : 0;
  // Keeps the table's row order, which is thus the order handed to the menu. Without the mail
  // table the list is empty.
  if (const auto mail = datatables::MailTable())
    for (const auto& row : mail->Mail_CheckAdditionFunction)
      if (row.IsMe == me) out.push_back(row.AdditionFunctionType);
  return out;
}

void MailQuillTalkMessageList::OnOtherLordInfo() {
  OpenChattingLord(quillTalkMessage.LordID.value_or(""), quillTalkMessage.Nickname.value_or(""));
}

void MailQuillTalkMessageList::OnLordInfo() {
  if (QuillUi()) QuillUi()->MakePopup(ui::PopupType::LordInfo);
}

// ---- The conversation ------------------------------------------------------------------------

void MailQuillTalkPopup::Awake() {
  MailBasePopup::Awake();
  auto* hooks = GetObject().AddComponent<QuillTalkHooks>();
  hooks->popup = WeakAs<MailQuillTalkPopup>();
  // A conversation uses none of a mail's parts.
  Show(receiveButton.Get(), false);
  Show(bottomButtonGrid.Get(), false);
  Show(moveButton.Get(), false);
  for (const char* items : {"Items", "Items2"})
    Show(widgets::FindByPath(GetObject(), items), false);
  // Markers that come with a template keep their place. Those made here go to 320 and -320, the
  // two edges of the clip region of height 640 set below.
  if (top.Synthesized()) top->SetLocalPosition({0, 320, 0});
  if (bottom.Synthesized()) bottom->SetLocalPosition({0, -320, 0});
  if (scrollView.Synthesized()) {
    // Without a template the conversation scrolls up and down between the markers.
    auto* panel = scrollView->GetObject().GetComponent<widgets::UIPanel>();
    if (!panel) panel = scrollView->GetObject().AddComponent<widgets::UIPanel>();
    panel->clipping = widgets::Clipping::SoftClip;
    panel->baseClipRegion = {0, 0, kQuillRowWidth, 640};
    scrollView->movement = widgets::Movement::Vertical;
  }
  Bind(sendButton.Get(), this, &MailQuillTalkPopup::OnSend);
  Bind(backButton.Get(), this, &MailQuillTalkPopup::OnClickBackButton);
  Bind(closeAllButton.Get(), this, &MailQuillTalkPopup::OnCloseAllPopup);
  auto weak = WeakAs<MailQuillTalkPopup>();
  widgets::EventDelegate::Set(input->onChange, [weak] {
    if (auto* s = weak.Get()) s->OnChangeInput();
  });
  widgets::EventDelegate::Set(input->onSubmit, [weak] {
    if (auto* s = weak.Get()) s->OnSend();
  });
}

void MailQuillTalkPopup::OnDestroy() {
  // Done here and not in the back button's handler, so the hub is also told when all popups are
  // closed together.
  routine::Hub<routine::HubMessenger>()->CloseQuillTalkPopup();
  MailBasePopup::OnDestroy();
}

void MailQuillTalkPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (args.empty()) return;
  // The first argument must hold a std::string. The pointer form of any_cast gives null for any
  // other type, and then no conversation is set up.
  if (const auto* uuid = std::any_cast<std::string>(&args.front())) SetInfo(*uuid);
}

const std::vector<pc::QuillTalkMessage>& MailQuillTalkPopup::Lines() const {
  // Lets the function return a reference even when there is no QuillTalkInfo; callers then see an
  // empty list and need no null test.
  static const std::vector<pc::QuillTalkMessage> kNone;
  return core::GameData::QuillTalkInfo ? core::GameData::QuillTalkInfo->quillTalkMessageList
                                       : kNone;
}

void MailQuillTalkPopup::SetInfo(const std::string& groupUUID) {
  // The matching group is copied into the popup. If no stored group has this id, the member stays
  // as it was.
  if (core::GameData::QuillTalkInfo)
    for (const auto& g : core::GameData::QuillTalkInfo->claQuillTalkGroupList)
      if (mailui::GroupUUID(g) == groupUUID) claMailQuillTalkGroup = g;
  mailRecyclingScroll = GetObject().GetComponentInChildren<ui::MailRecyclingScroll>(true);
  // Only a recycler made here gets these markers and the spacing of 10; one from the template
  // keeps its own. The two edge events are set in both cases.
  if (!mailRecyclingScroll) {
    mailRecyclingScroll = table->AddComponent<ui::MailRecyclingScroll>();
    mailRecyclingScroll->top = top->Weak();
    mailRecyclingScroll->bottom = bottom->Weak();
    mailRecyclingScroll->content = table->Weak();
    mailRecyclingScroll->listInterval = 10;
  }
  auto weak = WeakAs<MailQuillTalkPopup>();
  mailRecyclingScroll->bottomEmptyEvent = [weak](engine::Object* row) {
    if (auto* s = weak.Get()) s->OnBottomEmptyList(row);
  };
  mailRecyclingScroll->topEmptyEvent = [weak](engine::Object* row) {
    if (auto* s = weak.Get()) s->OnTopEmptyList(row);
  };
  input->SetDefaultText(rules::LocalText(kMail, 10227));
  // However long the message grows, the field shows one line of it.
  if (input->label) input->label->SetMaxLineCount(1);
  // Has to come after the recycler is ready, because the spacing of the rows is read from it.
  SetScroll();
}

MailQuillTalkMessageList* MailQuillTalkPopup::TakeRow(const pc::QuillTalkMessage& entry) {
  // An entry without a nickname is a notice. Notices and messages keep separate sets of rows, so a
  // hidden row is only reused for its own kind.
  const int kind = entry.Nickname.value_or("").empty() ? 1 : 0;
  MailQuillTalkMessageList* row = nullptr;
  for (auto* r : rows_[kind])
    if (!r->GetObject().ActiveSelf()) row = r;
  // A new row is made only when every row of this kind is in use, so each set grows to the largest
  // number shown at one time and no further.
  if (!row) {
    engine::Object* o = table->CreateChild("row");
    row = o->AddComponent<MailQuillTalkMessageList>();
    rows_[kind].push_back(row);
  }
  row->GetObject().SetActive(true);
  row->SetInfo(entry);
  return row;
}

std::vector<MailQuillTalkMessageList*> MailQuillTalkPopup::ActiveRows() const {
  std::vector<MailQuillTalkMessageList*> out;
  for (const auto& kind : rows_)
    for (auto* r : kind)
      if (r->GetObject().ActiveSelf()) out.push_back(r);
  // Lowest row first, the reverse of the mailbox's ShownRows: front() is the newest line on screen
  // and back() the oldest.
  std::sort(out.begin(), out.end(), [](auto* a, auto* b) {
    return a->GetObject().LocalPosition().y < b->GetObject().LocalPosition().y;
  });
  return out;
}

void MailQuillTalkPopup::SetScroll() {
  // Rows are hidden, not destroyed, which is what lets TakeRow hand them out again below.
  for (const auto& kind : rows_)
    for (auto* r : kind) r->GetObject().SetActive(false);
  const auto& lines = Lines();
  const std::size_t n = static_cast<std::size_t>(core::GameConst::OnceGetQuilltalkCount);
  // Only the newest page is built; the recycler asks for older lines as the player scrolls. With a
  // page of 20, 50 stored lines start at index 30 and 12 lines at index 0.
  const std::size_t first = lines.size() > n ? lines.size() - n : 0;
  std::vector<MailQuillTalkMessageList*> shown;
  for (std::size_t i = first; i < lines.size(); ++i)
    if (lines[i].ID != kQuillStart) shown.push_back(TakeRow(lines[i]));
  // The newest line sits on the bottom marker; older lines stack above it.
  const float step = kRowHeight + mailRecyclingScroll->listInterval;
  // Positions are row centres, so the first one lies half a row and a gap of 5 above the marker.
  // If rows were 100 high, with the marker at -320 and a spacing of 10, the centres would be -265,
  // -155, -45. The loop runs backwards because `shown` holds the oldest line first.
  float y = bottom->LocalPosition().y + kRowHeight / 2 + 5;
  for (auto it = shown.rbegin(); it != shown.rend(); ++it, y += step)
    (*it)->GetObject().SetLocalPosition({0, y, 0});
}

int MailQuillTalkPopup::IndexOf(engine::Object* row) const {
  auto* line = row ? row->GetComponent<MailQuillTalkMessageList>() : nullptr;
  if (!line) return -1;
  const auto& lines = Lines();
  // The ID alone does not decide: kind and text must agree as well, which keeps a notice and a
  // message with the same ID apart. The result is -1 when the row's message is not in the stored
  // list.
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].ID == line->quillTalkMessage.ID &&
        lines[i].Nickname.value_or("").empty() == line->IsNotice() &&
        lines[i].Msg == line->quillTalkMessage.Msg)
      return static_cast<int>(i);
  return -1;
}

void MailQuillTalkPopup::OnTopEmptyList(engine::Object* row) {
  if (checkBackNetwork) return;
  const int i = IndexOf(row) - 1;
  const auto& lines = Lines();
  if (i >= 0) {
    // The line above is the start marker, so the top of the conversation is already on screen.
    if (lines[static_cast<std::size_t>(i)].ID == kQuillStart) return;
    mailRecyclingScroll->AddTopList(&TakeRow(lines[static_cast<std::size_t>(i)])->GetObject());
    return;
  }
  const bool started = std::any_of(lines.begin(), lines.end(), [](const pc::QuillTalkMessage& m) {
    return m.ID == kQuillStart;
  });
  if (started) return;
  // While this is set, further top events return at once, so scrolling at the edge does not send
  // the same request again.
  checkBackNetwork = true;
  routine::Hub<routine::HubMessenger>()->ReqBackwardMessageByQuillTalkGroup(GroupUUID());
}

void MailQuillTalkPopup::OnBottomEmptyList(engine::Object* row) {
  const int at = IndexOf(row);
  if (at < 0) return;
  const auto j = static_cast<std::size_t>(at) + 1;
  const auto& lines = Lines();
  // The newest stored line is already at the bottom. Later ones come in through
  // OnForwardMessageByQuillTalkGroup.
  if (j >= lines.size()) return;
  mailRecyclingScroll->AddBottomList(&TakeRow(lines[j])->GetObject());
}

void MailQuillTalkPopup::OnForwardMessageByQuillTalkGroup(
    const std::vector<pc::QuillTalkMessage>& batch) {
  const auto& lines = Lines();
  // The newest entry known before the batch: is its row on screen?
  bool newestShown = false;
  // The search runs from the newest stored entry backwards and passes over those that belong to
  // the batch. The first one left is the line that was newest before, and the loop ends there
  // whether or not it is on screen.
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
    const bool inBatch =
        std::any_of(batch.begin(), batch.end(), [&](const pc::QuillTalkMessage& b) {
          return b.ID == it->ID && b.Nickname == it->Nickname;
        });
    if (inBatch) continue;
    const std::string name = std::to_string(it->ID);
    for (auto* r : ActiveRows())
      if (r->GetObject().Name() == name) newestShown = true;
    break;
  }
  float height = 0;
  const auto rows = ActiveRows();
  // The distance between the outermost centres lacks half a row at each end, hence the added row
  // height. Centres at -265, -155 and -45 with rows 100 high give 220 + 100 = 320.
  if (!rows.empty())
    height = rows.back()->GetObject().LocalPosition().y -
             rows.front()->GetObject().LocalPosition().y + kRowHeight;
  const float visible = top->LocalPosition().y - bottom->LocalPosition().y;
  if (newestShown || height >= visible || checkSend) {
    // Set when the player's own message was sent and used up here, so that message brings the view
    // down to the newest line.
    checkSend = false;
    SetScroll();
  }
  // Stands outside the condition: the group is reported as read for each batch that arrives while
  // the conversation is open, even when the rows are not rebuilt.
  routine::Hub<routine::HubMessenger>()->NotifyReadQuillTalkGroupMessage({GroupUUID()});
}

void MailQuillTalkPopup::OnSendMessageToQuillTalkGroup() {
  // The field is emptied here and not in OnSend, so the typed text stays in place until the hub
  // reports the message as sent.
  input->Set("", false);
  checkSend = true;
}

void MailQuillTalkPopup::OnChangeInput() {
  // Applied at every change, so OnSend reads a text that has already been cut to the limit.
  rules::GameUtils::SetUIInputLimitText(*input, core::GameConst::MaxMailMessageByteLen);
}

void MailQuillTalkPopup::OnSend() {
  const std::string text = input->Value();
  // A text that does not pass is not sent and stays in the field.
  if (!rules::GameUtils::CheckStringQuillTalkMessage(text)) return;
  const auto& info = claMailQuillTalkGroup.QuillTalkGroupInfo;
  const auto& town = core::GameData::MyTownInfo;
  // The member list counts the player too, so a size of 2 means a single partner. Larger groups
  // skip the block test. The comparison is by nickname, and a block entry without one matches
  // nobody.
  if (info && info->MemberShortInfo && info->MemberShortInfo->size() == 2 && town) {
    // With one partner only, a blocked partner cannot be written to.
    for (const auto& member : *info->MemberShortInfo)
      for (const auto& blocked : town->BlockLordList)
        if (blocked.Nickname && member.Nickname == blocked.Nickname) {
          routine::Hub<routine::HubMessenger>()->OpenNotifyPopup(rules::LocalText(kMail, 10141));
          return;
        }
  }
  routine::Hub<routine::HubMessenger>()->ReqSendMessageToQuillTalkGroup(GroupUUID(), text);
}

void MailQuillTalkPopup::OnClickBackButton() {
  if (QuillUi()) QuillUi()->ClosePopup(ui::PopupType::MailQuillTalk);
}

void MailQuillTalkPopup::OnCloseAllPopup() {
  if (QuillUi()) QuillUi()->CloseAllPopup();
}

void RegisterMailQuillTalkPopup() {
  ui::UIManager::RegisterPopupController<MailQuillTalkPopup>(ui::PopupType::MailQuillTalk);
}

}  // namespace social
