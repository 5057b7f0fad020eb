/*
 * Shows one room of the chat store at a time as a short list of line views that moves over the
 * stored messages, and sends typed text as a chat line or a horn notice. A tab change rebuilds the
 * list from the newest messages; after that each frame adds at most one line at an edge that has
 * come into view, and older messages are requested when the store has none left. Chat
 * notifications reach the window through an observer on the same object. Lines that leave the list
 * wait in pools kept by room and template, so the old list is cleared before the current room
 * changes.
 */
#include "social/ChatWindow.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "core/ChattingInfo.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "engine/Engine.h"
#include "field/FieldPopupBinding.h"
#include "protocol/LoginCommands.h"
#include "protocol/TownCommands.h"
#include "routine/HubAccess.h"
#include "routine/alliance/HubAllianceLookup.h"
#include "routine/item/HubItemPopups.h"
#include "routine/social/HubChat.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/device/DeviceSettings.h"
#include "rules/device/ProfileImage.h"
#include "rules/device/TableCache.h"
#include "rules/social/ChatRules.h"
#include "rules/text/LocalText.h"
#include "rules/text/Notices.h"
#include "rules/text/TextCheck.h"
#include "social/ChatLordPopup.h"
#include "social/EmoticonPicker.h"
#include "ui/MainUI.h"
#include "ui/Popups.h"
#include "ui/UIInput_Arabic.h"
#include "widgets/Widget.h"

namespace social {

namespace {

using nDataTables::ChattingMessageType;
using nDataTables::ChattingType;
constexpr int kPage = core::GameConst::OnceGetChatCount;
// Awake puts the edge markers at +300 and -300, so the visible part of the list is 600 high.
constexpr float kChatListHalfHeight = 300;
constexpr float kChatListWidth = 720;

// The window that woke last. The static horn hooks find their window through it, and it is null
// while no window lives.
ChattingPopup* gCurrent = nullptr;

core::cChattingInfo& Info() {
  // Creates an empty store when there is none, so callers can use the result without a check.
  if (!core::GameData::ChattingInfo)
    core::GameData::ChattingInfo = std::make_shared<core::cChattingInfo>();
  return *core::GameData::ChattingInfo;
}

int32_t RoomCount() {
  const auto& login = core::GameData::rspLogin_data;
  // Before the login answer there is one room, which also keeps the channel button hidden.
  return login ? login->ContinentChatRoomCount : 1;
}

int32_t LordLevel() {
  const auto& town = core::GameData::MyTownInfo;
  // Any missing part of the town data gives level 0, so a horn that needs a level above 0 is
  // refused until the data is there.
  if (!town || !town->MyLordInfo_data || !town->MyLordInfo_data->LordInfo) return 0;
  return town->MyLordInfo_data->LordInfo->Level;
}

void SetActive(engine::Object* o, bool on) {
  if (o && o->ActiveSelf() != on) o->SetActive(on);
}
template <class T>
void SetActive(T* c, bool on) {
  if (c) SetActive(&c->GetObject(), on);
}

// A line stands before another: a smaller id, or the same id with another type unless the
// later one is a date divider (which stands before the first line of its day).
bool StandsBefore(const core::ClaMessage& m, const core::ClaMessage& first) {
  if (m.ID < first.ID) return true;
  // For example, a divider and a message both have id 41. The divider stands before the message,
  // but the message does not stand before the divider, so a walk upwards from the divider goes on
  // to id 40 and does not swing between the two.
  return m.ID == first.ID && m.ChatMessageType != first.ChatMessageType &&
         first.ChatMessageType != static_cast<uint16_t>(ChattingMessageType::CMT_LoadingTime);
}

// Both argument orders are needed: lower_bound compares a message with an id, upper_bound an id
// with a message.
struct ByID {
  bool operator()(const core::ClaMessage& m, int64_t id) const { return m.ID < id; }
  bool operator()(int64_t id, const core::ClaMessage& m) const { return id < m.ID; }
};

// A stored entry with the lowest possible id marks the start of the room's history. It sorts
// before the real lines, and SetScroll skips it because its id is negative.
bool IsTopMarker(const core::ClaMessage& m) { return m.ID == std::numeric_limits<int64_t>::min(); }

}  // namespace

void RefreshHudChat() {
  if (ui::MainUI* hud = ui::MainUI::Current()) hud->SetChatting();
}

std::optional<int32_t> ParseChannelInput(std::string_view text, int32_t roomCount,
                                         int32_t roomNumber) {
  int32_t n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  // The whole text has to be one number: "2a", " 2" and an empty box are refused, and so is a
  // number too large for 32 bits.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // Typed channels count from 1 and roomNumber from 0. With 3 rooms and roomNumber 0, "2" and "3"
  // are accepted, "1" is refused as the present channel, and "4" is out of range.
  if (n < 1 || n > roomCount || n == roomNumber + 1) return std::nullopt;
  return n;
}

ChattingPopup* ChattingPopup::Current() { return gCurrent; }

void ChattingPopup::Awake() {
  PopupController::Awake();
  gCurrent = this;
  // The observer finds the window on its own object, so both have to sit on the same one; without
  // it no chat notification would reach the window.
  if (!GetObject().GetComponent<ChattingPopupObserver>())
    GetObject().AddComponent<ChattingPopupObserver>();
  for (widgets::UITable* t : {tableContinent.Get(), tableAlliance.Get()}) t->columns = 1;
  // The panel's edges: a line passing them is recycled.
  offsetTop->SetLocalPosition({0, kChatListHalfHeight, 0});
  offsetBottom->SetLocalPosition({0, -kChatListHalfHeight, 0});
  if (scrollView.Synthesized()) {
    // Without a template the list scrolls up and down inside the markers.
    auto* panel = scrollView->GetObject().GetComponent<widgets::UIPanel>();
    if (!panel) panel = scrollView->GetObject().AddComponent<widgets::UIPanel>();
    panel->clipping = widgets::Clipping::SoftClip;
    panel->baseClipRegion = {0, 0, kChatListWidth, 2 * kChatListHalfHeight};
    scrollView->movement = widgets::Movement::Vertical;
  }
  // The callbacks hold a weak handle, so one that runs after the window is gone does nothing.
  auto weak = WeakAs<ChattingPopup>();
  widgets::EventDelegate::Set(tgContinent->onChange, [weak] {
    // The change event also comes when a tab is switched off; only the tab that is now on may show
    // its room.
    if (auto* s = weak.Get(); s && s->tgContinent->Value()) s->OnTab(ChattingType::CTT_Continent);
  });
  widgets::EventDelegate::Set(tgAlliance->onChange, [weak] {
    if (auto* s = weak.Get(); s && s->tgAlliance->Value()) s->OnTab(ChattingType::CTT_Alliance);
  });
  tgContinent->group = tgAlliance->group = 146;
  // The typed text is what is sent; the box's label shows it shaped for right-to-left
  // reading, drawn by the right-to-left input on every redraw of the box.
  auto* shown = inputChat->GetObject().GetComponent<ui::UIInput_Arabic>();
  if (!shown) shown = inputChat->GetObject().AddComponent<ui::UIInput_Arabic>();
  shown->label = lbInput.Get();
  shown->shapeOnlyRightToLeft = !rules::GameUtils::CheckIsArabUI();
  shown->Follow(*inputChat);
  widgets::EventDelegate::Set(inputChat->onChange, [weak] {
    if (auto* s = weak.Get()) s->OnChangeInput();
  });
  // A keyboard closed by a tap beside it sends nothing.
  widgets::EventDelegate::Set(inputChat->onSubmitExceptLostForcus, [weak] {
    if (auto* s = weak.Get()) s->OnSend();
  });
  field::BindClick(btSend.Get(), this, &ChattingPopup::OnSend);
  field::BindClick(gChangeNoticeIcon.Get(), this, &ChattingPopup::OnChangeChattingType);
  field::BindClick(btEmoticon.Get(), this, &ChattingPopup::OnEmoticon);
  field::BindClick(gChannel.Get(), this, &ChattingPopup::OnChannelList);
  field::BindClick(allianceVoteSprite.Get(), this, &ChattingPopup::OnAllianceVote);
  field::BindClick(btAllianceJoin.Get(), this, &ChattingPopup::OnClickAllianceJoin);
  field::BindClick(objVerticalChangeBtn.Get(), this, &ChattingPopup::OnClickChangeVerticalUI);
  field::BindClick(backButton.Get(), this, &ChattingPopup::OnClickBackButton);
}

void ChattingPopup::Start() {
  PopupController::Start();
  const bool vertical =
      ui::UIManager::instance()->UseVerticalUI ||
      rules::GameUtils::GetConstIntValue(nDataTables::ConstValueType::CVT_UseVerticalChatting) == 1;
  SetActive(objVerticalChangeBtn.Get(), vertical);
  SetActive(notiContinent.Get(), false);
  SetActive(notiAlliance.Get(), false);
  // A stored focus other than the alliance, such as none at all, opens the continent room.
  const ChatType focus = core::GameData::curFocusChattingType == ChatType::CTT_Alliance
                             ? ChatType::CTT_Alliance
                             : ChatType::CTT_Continent;
  SetChattingType(focus);
  SetBG();
  // The tab's change event shows the room.
  (focus == ChatType::CTT_Alliance ? tgAlliance : tgContinent)->Set(true, false);
  OnTab(focus);
}

void ChattingPopup::OnDestroy() {
  Unregister();
  // A newer window may already have put itself here in Awake, and an older one destroyed later
  // must not erase it.
  if (gCurrent == this) gCurrent = nullptr;
  PopupController::OnDestroy();
}

void ChattingPopup::Unregister() {
  // Both the back button and OnDestroy come here; closed_ lets the work run once, whichever is
  // first.
  if (closed_) return;
  closed_ = true;
  moment_.Stop();
  RefreshHudChat();
}

// Indexing the map adds an empty list for a room that has no messages yet, so the reference is
// valid for a new room too.
std::vector<core::ClaMessage>& ChattingPopup::Room() { return Info().Chats[curChattingType]; }

widgets::UITable* ChattingPopup::GetTable() {
  return curChattingType == ChatType::CTT_Alliance ? tableAlliance.Get() : tableContinent.Get();
}

void ChattingPopup::SetChattingType(ChatType type) {
  curChattingType = type;
  // A lord outside an alliance can look at the alliance tab, but the continent is what gets
  // remembered, so the next window opens there.
  core::GameData::curFocusChattingType =
      rules::GameUtils::CheckJoinAlliance() ? type : ChatType::CTT_Continent;
  // Showing a room clears its own new-message dot; OnForwardChatListByRoom lights it while the
  // other room is shown.
  SetActive(type == ChatType::CTT_Alliance ? notiAlliance.Get() : notiContinent.Get(), false);
  RefreshHudChat();
}

void ChattingPopup::OnTab(ChatType type) {
  auto* ui = ui::UIManager::instance();
  for (auto popup : {ui::PopupType::MailBattle, ui::PopupType::MailScout})
    if (ui->IsOpenPopup(popup)) ui->ClosePopup(popup);
  // Leaving horn mode needs no check.
  isNoticeState = true;
  OnChangeChattingType();
  if (type == ChatType::CTT_None) return;
  // GetTable follows curChattingType, so the old room's lines have to be cleared and its table
  // hidden before SetChattingType; afterwards the same call returns the new room's table.
  ClearScroll();
  SetActive(GetTable(), false);
  SetChattingType(type);
  SetActive(GetTable(), true);
  if (type == ChatType::CTT_Alliance) {
    SetAllianceChat();
    SetActive(gChangeNoticeIcon.Get(), false);
  } else {
    SetContinentChat();
    SetActive(gChangeNoticeIcon.Get(), true);
  }
}

void ChattingPopup::SetContinentChat() {
  SetActive(lbBGMessage.Get(), false);
  EnableSending(true);
  SetActive(allianceVoteSprite.Get(), false);
  SetActive(gChannel.Get(), RoomCount() != 1);
  SetScroll();
}

void ChattingPopup::SetAllianceChat() {
  const bool member = rules::GameUtils::CheckJoinAlliance();
  SetActive(lbBGMessage.Get(), !member);
  if (!member) lbBGMessage->SetText(rules::LocalText("String_UI_Chatting", 40070));
  SetActive(allianceVoteSprite.Get(), member);
  EnableSending(member);
  SetScroll();
  SetActive(gChannel.Get(), false);
}

// The box stays in sight, only out of reach: a lord outside an alliance still sees where the
// alliance's lines would be written.
void ChattingPopup::EnableSending(bool on) {
  bcInputChat->SetEnabled(on);
  // A box that still had the focus would go on taking text after its collider is switched off.
  if (!on && inputChat->IsSelected()) inputChat->RemoveFocus();
  btSend->SetIsEnabled(on);
}

// ---- The list -------------------------------------------------------------------------------

ChattingList* ChattingPopup::TakeLine(const core::ClaMessage& message) {
  const auto templ = TemplateOfMessageType(message.ChatMessageType);
  // The room is part of the key because a pooled line stays a child of the table it was made
  // under; a key of the template alone could bring a line of the other room's table into this
  // list.
  auto& pool = pools_[{curChattingType, templ}];
  engine::Object* obj = nullptr;
  // The pool holds weak handles, so entries whose object has since been destroyed are dropped
  // until a live one turns up or the pool is empty. In the latter case a new view is made.
  while (!pool.empty() && !obj) {
    obj = pool.back().Get();
    pool.pop_back();
  }
  ChattingList* line = nullptr;
  if (obj) {
    obj->SetActive(true);
    line = obj->GetComponent<ChattingList>();
  }
  if (!line) {
    auto& engine = GetObject().GetEngine();
    line = widgets::CreateView<ChattingList>(
        engine, std::string("UI/Chatting/ChattingList_") + TemplateName(templ),
        &GetTable()->GetObject(), "Line");
  }
  line->SetInfo(message, this);
  return line;
}

void ChattingPopup::ReturnLine(ChattingList* line) {
  if (!line) return;
  // The template is read from the message the line still shows, so a line has to be returned
  // before it is given another message.
  const auto templ = TemplateOfMessageType(line->claMessage.ChatMessageType);
  // A line belongs to the pool of the room whose table holds it.
  const ChatType room = line->GetObject().Parent() == &tableAlliance->GetObject()
                            ? ChatType::CTT_Alliance
                            : ChatType::CTT_Continent;
  line->GetObject().SetActive(false);
  pools_[{room, templ}].push_back(line->GetObject().Weak());
}

void ChattingPopup::ClearScroll() {
  for (ChattingList* line : liChattingList) ReturnLine(line);
  liChattingList.clear();
  GetTable()->Reposition();
}

// Fills the list with the newest page of the room, oldest line first. Were a page 20 lines and the
// room held 5, index would run from -15 to 4 and the first 15 rounds would be skipped.
void ChattingPopup::SetScroll() {
  ClearScroll();
  const auto& room = Room();
  const int count = static_cast<int>(room.size());
  for (int i = 0; i < kPage; ++i) {
    const int index = count - kPage + i;
    // Entries with a negative id, the top marker among them, are not shown.
    if (index < 0 || room[index].ID < 0) continue;
    ChattingList* line = TakeLine(room[index]);
    line->GetObject().SetSiblingIndex(static_cast<int>(liChattingList.size()));
    liChattingList.push_back(line);
  }
  PlaceContent();
}

// A room that fills the panel shows its newest line at the bottom, a shorter one starts at the
// top.
void ChattingPopup::PlaceContent() {
  // The rebuilt list is placed from the view's resting position.
  widgets::UIScrollView* scroll = scrollView.Get();
  scroll->DisableSpring();
  scroll->SetCurrentMomentum({});
  // Moving by the negated position brings the view back to zero, whatever the scrolling left
  // behind; spring and momentum are stopped first so that they do not carry it away again.
  scroll->MoveRelative(engine::Vec3{} - scroll->GetObject().LocalPosition());
  scroll->InvalidateBounds();
  widgets::UITable* table = GetTable();
  table->Reposition();
  float height = 0;
  for (ChattingList* line : liChattingList) height += line->GetHeight();
  const float top = offsetTop->LocalPosition().y;
  const float clip = top - offsetBottom->LocalPosition().y;
  // The lines hang down from the table's position. With the markers at 300 and -300, a height of
  // 900 gives y = -300 + 900 = 600 and the last line ends at 600 - 900 = -300, the bottom edge. A
  // height of 400 fits into the 600, so the table starts at 300.
  const float y = height > clip ? offsetBottom->LocalPosition().y + height : top;
  table->GetObject().SetLocalPosition({0, y, 0});
}

// Looks at the second line: once its top is below the upper edge, the first line has begun to show
// and another is needed above it.
bool ChattingPopup::TopInView() {
  return liChattingList.size() >= 2 &&
         liChattingList[1]->GetObject().Position().y < offsetTop->Position().y;
}

bool ChattingPopup::BottomInView() {
  // An empty list counts as being at the bottom, a single line does not; OnForwardChatListByRoom
  // covers that case with its own height check.
  if (liChattingList.size() < 2) return liChattingList.empty();
  // The mirror of TopInView: when the lower end of the last line but one is above the bottom edge,
  // the last line has begun to show.
  return liChattingList[liChattingList.size() - 2]->GetObject().Position().y -
             liChattingList[liChattingList.size() - 2]->GetHeight() >
         offsetBottom->Position().y;
}

void ChattingPopup::Update() {
  PopupController::Update();
  UpdateScroll();
}

// Adds at most one line in a frame. It rests while a request for older messages is running, and
// with fewer than two lines, which the edge checks and the list's front and back need.
void ChattingPopup::UpdateScroll() {
  auto& room = Room();
  if (isUpdateScroll || room.empty() || liChattingList.size() < 2) return;
  if (TopInView()) {
    const core::ClaMessage& first = liChattingList.front()->claMessage;
    // The room is in id order: only lines up to the first line's id can stand before it.
    auto end = std::upper_bound(room.begin(), room.end(), first.ID, ByID());
    for (auto it = std::make_reverse_iterator(end); it != room.rend(); ++it) {
      if (!StandsBefore(*it, first)) continue;
      // Reaching the top marker means the history is complete, so neither a line is added nor a
      // request sent.
      if (!IsTopMarker(*it)) SetTopChattingList(*it);
      return;
    }
    // Set before the request, or each following frame would ask again for the same older messages.
    // OnBackwardChatListByRoom clears it.
    isUpdateScroll = true;
    routine::Hub<routine::HubChat>()->ReqBackwardChatListByRoom(
        Info().FirstKnownID(curChattingType), curChattingType);
    return;
  }
  if (!BottomInView()) return;
  const core::ClaMessage& last = liChattingList.back()->claMessage;
  // lower_bound also includes entries with the last line's id: when the last line is a date
  // divider, the message sharing its id comes next.
  auto it = std::lower_bound(room.begin(), room.end(), last.ID, ByID());
  for (; it != room.end(); ++it) {
    if (StandsBefore(last, *it)) {
      SetBottomChattingList(*it);
      return;
    }
  }
}

void ChattingPopup::SetTopChattingList(const core::ClaMessage& message) {
  // Takes the line at the far end for reuse, so the list must not be empty; both callers check for
  // two lines.
  ChattingList* line = liChattingList.back();
  const bool sameTemplate = TemplateOfMessageType(line->claMessage.ChatMessageType) ==
                            TemplateOfMessageType(message.ChatMessageType);
  // Below a full page the list simply grows. At a full page the far line makes room: it is given
  // the new message directly when the template matches, otherwise it goes back to the pool and a
  // line of the right template is taken.
  if (!sameTemplate || static_cast<int>(liChattingList.size()) < kPage) {
    if (!sameTemplate && static_cast<int>(liChattingList.size()) >= kPage) {
      ReturnLine(line);
      liChattingList.pop_back();
    }
    line = TakeLine(message);
  } else {
    liChattingList.pop_back();
    line->SetInfo(message, this);
  }
  liChattingList.insert(liChattingList.begin(), line);
  line->GetObject().SetSiblingIndex(0);
  GetTable()->Reposition();
  scrollView->InvalidateBounds();
  // Keep what the player sees: the list grew by one line at the top.
  auto pos = GetTable()->GetObject().LocalPosition();
  pos.y += line->GetHeight();
  GetTable()->GetObject().SetLocalPosition(pos);
}

void ChattingPopup::SetBottomChattingList(const core::ClaMessage& message) {
  ChattingList* line = liChattingList.front();
  const bool sameTemplate = TemplateOfMessageType(line->claMessage.ChatMessageType) ==
                            TemplateOfMessageType(message.ChatMessageType);
  // Height taken from above the visible lines. It is measured before the line is returned or given
  // another message, since the new text can have another height; it stays 0 while the list only
  // grows.
  float removed = 0;
  if (!sameTemplate || static_cast<int>(liChattingList.size()) < kPage) {
    if (!sameTemplate && static_cast<int>(liChattingList.size()) >= kPage) {
      removed = line->GetHeight();
      ReturnLine(line);
      liChattingList.erase(liChattingList.begin());
    }
    line = TakeLine(message);
  } else {
    removed = line->GetHeight();
    liChattingList.erase(liChattingList.begin());
    line->SetInfo(message, this);
  }
  liChattingList.push_back(line);
  line->GetObject().SetSiblingIndex(static_cast<int>(liChattingList.size()) - 1);
  GetTable()->Reposition();
  scrollView->InvalidateBounds();
  auto pos = GetTable()->GetObject().LocalPosition();
  // The remaining lines move up by the removed height when the table is laid out again, so the
  // table goes down by it: with 60 removed, from 680 to 620.
  pos.y -= removed;
  GetTable()->GetObject().SetLocalPosition(pos);
}

// ---- Hooks ----------------------------------------------------------------------------------

void ChattingPopup::OnBackwardChatListByRoom(ChatType type) {
  auto& room = Info().Chats[type];
  // A late answer for the other room must not add a line to the list now shown.
  if (type == curChattingType && liChattingList.size() >= 2 &&
      std::none_of(room.begin(), room.end(), IsTopMarker)) {
    const core::ClaMessage& first = liChattingList.front()->claMessage;
    for (auto it = room.rbegin(); it != room.rend(); ++it) {
      if (it->ID < first.ID) {
        SetTopChattingList(*it);
        break;
      }
    }
  }
  // Cleared for any answer, even one for the other room or one that brought nothing; otherwise
  // UpdateScroll would stay at rest.
  isUpdateScroll = false;
}

void ChattingPopup::OnForwardChatListByRoom(ChatType type) {
  if (type != curChattingType) {
    SetActive(type == ChatType::CTT_Continent ? notiContinent.Get() : notiAlliance.Get(), true);
    return;
  }
  float height = 0;
  for (ChattingList* line : liChattingList) height += line->GetHeight();
  // When all lines fit, the player cannot have scrolled away from the newest one, so a rebuild
  // disturbs nothing.
  const bool fits = height <= offsetTop->LocalPosition().y - offsetBottom->LocalPosition().y;
  // A player reading further up keeps the place, and UpdateScroll brings the new lines in on the
  // way down. After sending, isSend makes the list jump to the newest line once.
  if (liChattingList.empty() || BottomInView() || isSend || fits) {
    isSend = false;
    SetScroll();
  }
}

void ChattingPopup::OnSendChat(bool stickercon) {
  if (!stickercon) inputChat->Set("", false);
  isSend = true;
}

void ChattingPopup::OnUseHorn() {
  inputChat->Set("", false);
  isSend = true;
}

void ChattingPopup::OnChangeChatRoom() { SetChannel(); }

void ChattingPopup::SetChannel() {
  // Rooms count from 0 and channels are shown from 1, so room 0 reads as channel 1.
  const int32_t channel = Info().RoomNumber + 1;
  lbChannel->SetText(rules::LocalText("String_UI_Chatting", 40003, channel));
  StartCoroutineMomentPopup(rules::LocalText("String_UI_Chatting", 40027, channel));
  SetBG();
  SetScroll();
  RefreshHudChat();
}

void ChattingPopup::StartCoroutineMomentPopup(const std::string& text) {
  // Without this the timer of an earlier text could hide the new one before its two seconds are
  // over.
  moment_.Stop();
  lbMomentBottom->SetText(text);
  SetActive(lbMomentBottom.Get(), true);
  auto weak = WeakAs<ChattingPopup>();
  // The handle is passed as a parameter because a coroutine copies its parameters into its frame.
  // Captures would live in the lambda object, which is gone after this statement while the routine
  // still waits.
  moment_ = StartRoutine([](engine::WeakHandle<ChattingPopup> w) -> engine::Routine {
    co_await engine::WaitSeconds{2};
    if (auto* s = w.Get()) SetActive(s->lbMomentBottom.Get(), false);
  }(weak));
}

void ChattingPopup::SetBG() {
  inputChat->SetDefaultText(rules::LocalText("String_UI_Chatting", 40059));
  // The saved picture, decoded at the size of the widget that shows it; a damaged file is left
  // for the normal background.
  const auto picture = rules::GameUtils::LoadChattingBackGround();
  bool hasPicture = false;
  if (picture && !picture->empty()) {
    const rules::DecodedImage decoded = rules::DecodeImage(*picture);
    if (decoded.image) {
      widgets::UITexture* texture = txBackGround.Get();
      texture->mainTexture = std::string(Info().BackgroundPicturePath) + "/" +
                             rules::GameUtils::ChattingBackGroundFileName().value_or("");
      // A widget without a size yet takes the picture's own size.
      texture->textureWidth = texture->Width() > 0 ? texture->Width() : decoded.image->width;
      texture->textureHeight = texture->Height() > 0 ? texture->Height() : decoded.image->height;
      hasPicture = true;
    }
  }
  SetActive(gChannel.Get(), RoomCount() != 1 && curChattingType == ChatType::CTT_Continent);
  lbChannel->SetText(rules::LocalText("String_UI_Chatting", 40003, Info().RoomNumber + 1));
  // The three conditions exclude each other: the notice background in horn mode, otherwise the
  // saved picture if it could be decoded, otherwise the normal one.
  SetActive(spNoticeBG.Get(), isNoticeState);
  SetActive(txBackGround.Get(), !isNoticeState && hasPicture);
  SetActive(spNormalBG.Get(), !isNoticeState && !hasPicture);
  lbSend->SetText(rules::LocalText("String_UI_Chatting", isNoticeState ? 40049 : 40051));
}

// ---- Sending --------------------------------------------------------------------------------

void ChattingPopup::OnSend() {
  auto* ui = ui::UIManager::instance();
  if (ui->IsOpenPopup(ui::PopupType::OK)) return;
  if (!rules::GameUtils::CheckCanChatting(curChattingType)) return;
  const std::string text = inputChat->Value();
  if (isNoticeState) {
    // A horn notice is checked like a line before its item is offered; the hub checks again
    // when the horn is used.
    if (!routine::HubChat::CheckChatText(text)) return;
    // Kept before the item popup opens, because the gold coin path in SendHorn sends this copy.
    cashingText = text;
    routine::Hub<routine::HubItemPopups>()->OpenPopupItemUseBuy(
        static_cast<uint16_t>(nDataTables::ItemType::IT_Notification_Horn));
    return;
  }
  // The box empties once the line is sent (OnSendChat), so a refused text stays in it.
  routine::Hub<routine::HubChat>()->ReqSendChat(curChattingType,
                                                ChattingMessageType::CMT_UserMessage, text, false);
}

void ChattingPopup::OnChangeInput() {
  const std::string cut = rules::GameUtils::GetUIInputLimitText(
      inputChat->Value(), core::GameConst::MaxChatMessageByteLen);
  // The box is written only if the limit really shortened the text, so ordinary typing leaves it
  // alone.
  if (cut != inputChat->Value()) inputChat->Set(cut, false);
}

bool ChattingPopup::CheckHornUseAble() {
  const int32_t need =
      rules::GameUtils::GetConstIntValue(nDataTables::ConstValueType::CVT_ChattingShoutUseLordLv);
  // The needed level itself is enough: with a need of 10, level 10 passes and level 9 gets the
  // toast.
  if (LordLevel() >= need) return true;
  rules::ShowToast(rules::LocalText("String_UI_Chatting", 40061, need));
  return false;
}

void ChattingPopup::OnChangeChattingType() {
  if (isNoticeState) {
    isNoticeState = false;
  } else if (CheckHornUseAble()) {
    isNoticeState = true;
  }
  spNormalTypeIcon->SetSpriteName(isNoticeState ? "icon_horn_on" : "icon_horn_off");
  SetBG();
}

void ChattingPopup::SendHorn(bool byItem) {
  // Horn mode is left before the level check, so the window is back to normal lines even when the
  // horn is refused.
  if (isNoticeState) OnChangeChattingType();
  if (!CheckHornUseAble()) return;
  auto* hub = routine::Hub<routine::HubChat>();
  if (byItem) {
    hub->ReqUseHornByItem(inputChat->Value());
  } else {
    hub->ReqUseHornByGoldCoin(cashingText);
  }
}

void ChattingPopup::SendNoticeUseHorn() {
  if (ChattingPopup* w = Current()) w->SendHorn(true);
}

void ChattingPopup::SendNoticeUseGoldCoin() {
  if (ChattingPopup* w = Current()) w->SendHorn(false);
}

// ---- Other buttons --------------------------------------------------------------------------

void ChattingPopup::OnEmoticon() { OpenEmoticonPicker(inputChat.Get()); }

void ChattingPopup::OnChannelList() {
  if (auto* p = ui::UIManager::instance()->MakePopup<MoveChannelPopup>(ui::PopupType::MoveChannel))
    p->SetInfo(this);
}

void ChattingPopup::OnAllianceVote() {
  ui::UIManager::instance()->MakePopup(ui::PopupType::AllianceVoteSend);
}

void ChattingPopup::OnClickAllianceJoin() {
  routine::Hub<routine::HubAllianceLookup>()->OpenPopupForAllianceList();
}

void ChattingPopup::OnClickChangeVerticalUI() {
  OnClickBackButton();
  auto* ui = ui::UIManager::instance();
  ui->ChangeVerticalOption();
  ui->MakePopup(ui::PopupType::Chatting);
}

void ChattingPopup::OnClickBackButton() {
  // An open line menu takes the back step for itself; the window closes on the next one.
  if (CloseOpenLineMenu()) return;
  Unregister();
  ui::UIManager::instance()->ClosePopup(popupType == ui::PopupType::None ? ui::PopupType::Chatting
                                                                         : popupType);
}

// ---- The channel popup ----------------------------------------------------------------------

void MoveChannelPopup::Awake() {
  PopupController::Awake();
  field::BindClick(moveButton.Get(), this, &MoveChannelPopup::OnMoveChannel);
  field::BindClick(backButton.Get(), this, &MoveChannelPopup::OnClickBackButton);
  widgets::EventDelegate::Set(inputMoveChannel->onSubmit, [weak = WeakAs<MoveChannelPopup>()] {
    if (auto* s = weak.Get()) s->OnMoveChannel();
  });
}

void MoveChannelPopup::SetInfo(ChattingPopup*) {
  lbCanMoveChannel->SetText(rules::LocalText("String_UI_Chatting", 40025, RoomCount()));
}

void MoveChannelPopup::OnMoveChannel() {
  // The text is read before the popup closes, as the box goes with it. Nothing after the close
  // uses this object.
  const std::string typed = inputMoveChannel->Value();
  ui::UIManager::instance()->ClosePopup(ui::PopupType::MoveChannel);
  const auto n = ParseChannelInput(typed, RoomCount(), Info().RoomNumber);
  if (!n) {
    rules::ShowOKPopup(rules::LocalText("String_UI_Chatting", 40032, RoomCount()));
    return;
  }
  // Typed channels count from 1, rooms from 0: typing 3 asks for room 2.
  routine::Hub<routine::HubChat>()->ReqChangeChatRoom(*n - 1);
}

void MoveChannelPopup::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::MoveChannel);
}

// ---- Observer -------------------------------------------------------------------------------

namespace {
// Gives null when the object carries no chat window, and the notification is then ignored.
ChattingPopup* Window(core::GameNotification& self) {
  return self.GetObject().GetComponent<ChattingPopup>();
}
}  // namespace

void ChattingPopupObserver::OnForwardChatListByRoom(ChattingType type) {
  if (auto* w = Window(*this)) w->OnForwardChatListByRoom(type);
}
void ChattingPopupObserver::OnRecentChatListByRoom(ChattingType type) {
  // A list of recent lines is treated like new lines: it lights the dot of a room not shown, or
  // rebuilds the list under the same conditions.
  if (auto* w = Window(*this)) w->OnForwardChatListByRoom(type);
}
void ChattingPopupObserver::OnBackwardChatListByRoom(ChattingType type) {
  if (auto* w = Window(*this)) w->OnBackwardChatListByRoom(type);
}
void ChattingPopupObserver::OnSendChat(bool stickercon) {
  if (auto* w = Window(*this)) w->OnSendChat(stickercon);
}
void ChattingPopupObserver::OnUseHorn() {
  if (auto* w = Window(*this)) w->OnUseHorn();
}
void ChattingPopupObserver::OnChangeChatRoom() {
  if (auto* w = Window(*this)) w->OnChangeChatRoom();
}
void ChattingPopupObserver::OnJoinInAlliance() {
  if (auto* w = Window(*this)) w->OnJoinInAlliance();
}
void ChattingPopupObserver::OnLeaveAlliance() {
  if (auto* w = Window(*this)) w->OnLeaveAlliance();
}

}  // namespace social
