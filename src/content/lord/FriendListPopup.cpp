/*
 * Draws the friend list from the relations held by the login code and lets the player write to,
 * view or remove a friend. Init copies the held list, updates the count and the empty label, then
 * sorts the copy and builds a row for each friend. The observer on the same object runs Init again
 * when the friend list changes. Buttons only send requests or open other popups; none of them
 * edits the list directly.
 */
#include "content/lord/FriendListPopup.h"

#include <algorithm>

#include "base/Format.h"
#include "content/artifacts/ArtifactKit.h"
#include "core/GameConst.h"
#include "login/LordPicker.h"
#include "login/LordRelations.h"
#include "login/OtherLordInfo.h"
#include "routine/HubAccess.h"
#include "routine/social/HubMail.h"
#include "rules/alliance/AllianceScreenRules.h"
#include "ui/Popups.h"
#include "ui/UIText.h"
#include "widgets/Controls.h"
#include "widgets/Markup.h"
#include "widgets/Sprite.h"

namespace content::lord {

namespace pc = packet_client2continent;
using nDataTables::LordRelationType;

namespace {
constexpr const char* kDocks = "String_UI_Docks";
}  // namespace

void FriendListRow::Awake() {
  FriendListIcon::Awake();
  // Only friend rows have these; they stand where a friend left the continent.
  engine::Object* move = widgets::FindOrCreatePath(GetObject(), "MoveContinent");
  // A sprite already on the part is reused, and otherwise one is added.
  auto* mark = move->GetComponent<widgets::UISprite>();
  (mark ? mark : move->AddComponent<widgets::UISprite>())->SetSpriteName("icon_move_continent");
  widgets::FindOrCreatePath(GetObject(), "BlockMessage");
  widgets::FindOrCreatePath(GetObject(), "NameBack");
  artifacts::OnClickAt(this, "DeleteButton", &FriendListRow::OnClickDeleteFriendButton);
  artifacts::OnClickAt(this, "MailButton", &FriendListRow::OnMessageToFriendButton);
  artifacts::OnClickAt(this, "ProfileButton", &FriendListRow::OnClickProfileButton);
}

void FriendListRow::OnClickDeleteFriendButton() {
  // The handler captures the id by value and not the row. A list change while the question is open
  // destroys the rows, and the answer must still name the right friend.
  const std::string id = lordRelation.DstLordID.value_or("");
  auto* ok = ui::UIManager::instance()->MakePopup<ui::OKPopup>(ui::PopupType::OK);
  if (!ok) return;
  ok->SetPopupTitle(
      ui::LocalText(kDocks, 20015),
      ui::LocalFormat(kDocks, 20016, widgets::EscapeMarkup(lordRelation.Nickname.value_or(""))),
      ui::LocalText(kDocks, 20017),
      [id] { login::ReqDelLordRelation(id, LordRelationType::LRT_Friend, nullptr); });
}

void FriendListRow::OnClickProfileButton() { OnOpenOtherLordPopup(); }

void FriendListRow::OnMessageToFriendButton() {
  if (auto* mail = routine::Hub<routine::HubMail>())
    mail->OpenPopup_MailWrite(lordRelation.Nickname.value_or(""));
}

// The list is taken by value, so the caller's order is left alone unless it moves its list in.
// Offline "alice", online "Bob" and online "anna" come out as anna, Bob, alice.
std::vector<pc::LordRelation> FriendListPopup::SortList(std::vector<pc::LordRelation> list) {
  std::stable_partition(list.begin(), list.end(),
                        [](const pc::LordRelation& r) { return r.Online; });
  const auto byName = [](const pc::LordRelation& a, const pc::LordRelation& b) {
    // Lower and upper case sort together ("alice", "Bob", "carol").
    return rules::GameUtils::CompareNicknames(a.Nickname.value_or(""), b.Nickname.value_or("")) < 0;
  };
  // This is the border between the two parts. If everybody is online it equals end(), and the
  // second sort has nothing to do.
  const auto offline =
      std::find_if(list.begin(), list.end(), [](const pc::LordRelation& r) { return !r.Online; });
  std::stable_sort(list.begin(), offline, byName);
  std::stable_sort(offline, list.end(), byName);
  return list;
}

void FriendListPopup::Awake() {
  PopupController::Awake();
  // One observer is enough; a second would rebuild the list twice for one change.
  if (!GetObject().GetComponent<FriendListObserver>())
    GetObject().AddComponent<FriendListObserver>();
  artifacts::OnClickAt(this, "RecommendButton", &FriendListPopup::OnClickRecommandFriendButton);
  artifacts::OnClickAt(this, "BackButton", &FriendListPopup::OnClickBackButton);
  artifacts::OnClickAt(this, "CloseButton", &FriendListPopup::OnClickCloseButton);
}

void FriendListPopup::Start() {
  PopupController::Start();
  Init();
}

void FriendListPopup::Init() {
  const auto* held = login::RelationList(LordRelationType::LRT_Friend);
  // A copy is taken because SetScroll reorders it, and the held list should keep its own order.
  // When no list is held, the popup shows as empty.
  friendList = held ? *held : std::vector<pc::LordRelation>{};
  SetBG();
  SetScroll();
}

void FriendListPopup::SetBG() {
  FriendCountLabel->SetText(base::Format("{0}/{1}", static_cast<int>(friendList.size()),
                                         core::GameConst::MaxFriendLordCount));
  emptyListLabelObject->GetObject().SetActive(friendList.empty());
}

void FriendListPopup::SetScroll() {
  friendList = SortList(std::move(friendList));
  // Old rows go first, as the new ones take the same names from 1 upward. Pointers to rows must
  // not be kept across a redraw.
  artifacts::DestroyChildren(grid->GetObject());
  int n = 0;
  for (const auto& relation : friendList) {
    auto* row = widgets::CreateView<FriendListRow>(GetEngine(), "", &grid->GetObject(),
                                                   std::to_string(++n));
    row->SetInfo(relation);
  }
  // The layout runs once, after the last row has been added.
  grid->Reposition();
}

void FriendListPopup::OnClickRecommandFriendButton() {
  // Picking a lord only leads to the confirmation. The list on screen changes later, through the
  // observer.
  login::OpenPopup_SelectLord_Friend(
      [](const std::string& id, const std::string& nickname) {
        login::ConfirmAddFriend(id, nickname);
      },
      static_cast<int>(login::SelectLordPopup::SelectLordPopupType::Friend));
}

void FriendListPopup::OnClickBackButton() { artifacts::Close(ui::PopupType::FriendList); }
void FriendListPopup::OnClickCloseButton() { artifacts::CloseAll(); }

void FriendListObserver::OnUpdateFriendList() {
  if (auto* p = GetObject().GetComponent<FriendListPopup>()) p->Init();
}

}  // namespace content::lord
