/*
 * Builds one row per friend or alliance member and keeps the chosen nicknames in the popup's
 * nicknameList. Opening a tab destroys the old rows, merges in the names that stand in the write
 * popup's field, and only then adds rows, since each row takes its tick from that list. A tick or
 * untick goes from the row's SetCheck to AddNicknameList or RemoveNicknameList, which redraw the
 * counter and write the whole list back to the field. Names are matched by exact nickname.
 */
#include "social/mail/MailWriteChooseLordPopup.h"

#include <algorithm>

#include "base/Format.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "protocol/AllianceCommands.h"
#include "routine/HubAccess.h"
#include "routine/alliance/HubAllianceMembers.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/device/LordRules.h"
#include "rules/field/FieldFriendOrFoe.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/social/MailRules.h"
#include "rules/text/LocalText.h"
#include "social/mail/MailWidgets.h"
#include "social/mail/MailWritePopup.h"
#include "widgets/Markup.h"

namespace social {

namespace GU = rules::GameUtils;
namespace pc = packet_client2continent;
using mailui::Bind;
using mailui::kMail;
using mailui::Show;

namespace {

// The chooser refreshes its alliance tab when the member list is reloaded.
class ChooseLordHooks : public core::GameNotification {
 public:
  // Assigned only after the component has been added, so it is tested before each call.
  std::function<void()> onMembers;
  void OnUpdateAllianceMemberPrivateList() override {
    if (onMembers) onMembers();
  }
};

// The span looks into the town's own list and is fetched anew for each row instead of being kept.
// Before the town data exists it is empty, so nobody counts as blocked.
std::span<const pc::LordRelation> ChooserBlocked() {
  if (!core::GameData::MyTownInfo) return {};
  return core::GameData::MyTownInfo->BlockLordList;
}

bool IsMe(const std::string& lordID) {
  return GU::GetIdentificationFriendOrFoeTypeUseLordID(lordID) ==
         nDataTables::IdentificationFriendOrFoeType::IFFT_User;
}

}  // namespace

// Levels 12 "Brenna", 30 "Cole", 12 "Ada" come out as Cole, Ada, Brenna. Names compare byte by
// byte, so capitals sort before small letters, and a missing nickname counts as empty and leads
// its level.
void SortFriend(std::vector<pc::LordRelation>& friends) {
  std::stable_sort(friends.begin(), friends.end(), [](const auto& a, const auto& b) {
    if (a.DstTownLevel != b.DstTownLevel) return a.DstTownLevel > b.DstTownLevel;
    return a.Nickname.value_or("") < b.Nickname.value_or("");
  });
}

void SortAllianceMember(std::vector<pc::AllianceLordProfile>& members) {
  std::stable_sort(members.begin(), members.end(), [](const auto& a, const auto& b) {
    if (a.AlJoinTime != b.AlJoinTime) return a.AlJoinTime < b.AlJoinTime;
    return a.Nickname.value_or("") < b.Nickname.value_or("");
  });
}

// ---- Rows ----------------------------------------------------------------------------------

void MailWriteChooseLordList::Awake() {
  View::Awake();
  Bind(rowButton.Get(), this, &MailWriteChooseLordList::OnCheck);
}

void MailWriteChooseLordList::SetInfoForFriend(const pc::LordRelation& lord) {
  // The raw nickname is kept for matching against the chosen names; only the label gets the
  // escaped form.
  nickname = lord.Nickname.value_or("");
  if (auto* t = lordIconTexture.Get())
    t->mainTexture = GU::GetSmallGreatManImage(nDataTables::GreatManType(lord.GreatmanType));
  if (auto* l = lordNameLabel.Get()) l->SetText(widgets::EscapeMarkup(nickname));
  Show(powerIconObj.Get(), false);
  Show(powerLabel.Get(), false);
  // Passing clicked as false skips the maximum check. With a maximum of 20 and 20 names chosen, a
  // rebuilt row whose name is among them must still get its tick back, and adding the name again
  // leaves the list as it was.
  SetCheck(owner && std::count(owner->nicknameList.begin(), owner->nicknameList.end(), nickname),
           false, false);
}

void MailWriteChooseLordList::SetInfoForAllianceMember(const pc::AllianceLordProfile& member) {
  nickname = member.Nickname.value_or("");
  if (auto* t = lordIconTexture.Get())
    t->mainTexture = GU::GetSmallGreatManImage(nDataTables::GreatManType(member.MainGreatmanType));
  if (auto* l = lordNameLabel.Get()) l->SetText(widgets::EscapeMarkup(nickname));
  Show(powerIconObj.Get(), true);
  if (auto* l = powerLabel.Get()) {
    l->GetObject().SetActive(true);
    l->SetText(base::Format("{0:##,0}", member.Power));
  }
  SetCheck(owner && std::count(owner->nicknameList.begin(), owner->nicknameList.end(), nickname),
           false, false);
}

// Sets the row's tick and carries it into the owner's list. The maximum only holds back ticks made
// by a click, and a refused one returns before check, icon or list change. The notice flag decides
// whether the refusal is told to the player. A row without an owner only changes its own look.
void MailWriteChooseLordList::SetCheck(bool tick, bool clicked, bool notice) {
  const int max = GU::GetQuilltalkMaxEntryUser();
  const bool room = !owner || static_cast<int>(owner->GetSelectLordCount()) < max;
  if (!room && tick && clicked) {
    // The maximum is reached: a tick is refused, an untick always allowed.
    if (notice)
      routine::Hub<routine::HubAllianceMembers>()->OpenNotifyPopup(
          rules::LocalText(kMail, 29, max));
    return;
  }
  check = tick;
  Show(checkIcon.Get(), tick);
  if (!owner) return;
  if (tick)
    owner->AddNicknameList(nickname);
  else
    owner->RemoveNicknameList(nickname);
}

// ---- The popup -----------------------------------------------------------------------------

void MailWriteChooseLordPopup::Awake() {
  PopupController::Awake();
  Bind(chooseAllButton.Get(), this, &MailWriteChooseLordPopup::OnChooseAll);
  Bind(chooseButton.Get(), this, &MailWriteChooseLordPopup::OnChoose);
  Bind(backButton.Get(), this, &MailWriteChooseLordPopup::OnClickBackButton);
  auto weak = WeakAs<MailWriteChooseLordPopup>();
  if (auto* t = friendToggle.Get()) {
    // Both toggles get the same group number, which makes the two tabs one exclusive choice.
    t->group = 31;
    widgets::EventDelegate::Add(t->onChange, [weak] {
      if (auto* s = weak.Get()) s->OnToggleFriend();
    });
  }
  if (auto* t = allianceToggle.Get()) {
    t->group = 31;
    widgets::EventDelegate::Add(t->onChange, [weak] {
      if (auto* s = weak.Get()) s->OnToggleAlliance();
    });
  }
  auto* hooks = GetObject().AddComponent<ChooseLordHooks>();
  // The callback holds a weak handle, so a member list that arrives after the popup is gone does
  // nothing.
  hooks->onMembers = [weak] {
    if (auto* s = weak.Get()) s->OnUpdateAllianceMemberPrivateList();
  };
  Show(emptyLabel.Get(), false);
}

void MailWriteChooseLordPopup::Start() {
  PopupController::Start();
  // Without a template choosing the starting tab, the friends come first.
  auto* f = friendToggle.Get();
  auto* a = allianceToggle.Get();
  if (f && !f->Value() && !(a && a->Value())) f->Set(true);
  // Drawn here as well, so the counter has its text even when no tab has been filled yet.
  SetSelectCntLabel();
}

// Looked up on every use because the write popup can close on its own; callers have to handle
// null.
MailWritePopup* MailWriteChooseLordPopup::WritePopup() const {
  return ui::UIManager::HasInstance()
             ? ui::UIManager::instance()->GetPopupObj<MailWritePopup>(ui::PopupType::MailWrite)
             : nullptr;
}

void MailWriteChooseLordPopup::ClearRows() {
  if (auto* g = grid.Get()) {
    // The children are copied first, so destroying a row cannot disturb the list being walked.
    std::vector<engine::Object*> rows(g->GetObject().Children().begin(),
                                      g->GetObject().Children().end());
    for (engine::Object* r : rows) r->GetEngine().Destroy(r);
  }
}

// Has to run before rows are added. It only adds names: those already chosen stay chosen, whether
// or not a row or the field lists them.
void MailWriteChooseLordPopup::TakeReceivers() {
  ClearRows();
  if (auto* write = WritePopup()) AddNicknameList(write->GetNickname());
}

MailWriteChooseLordList* MailWriteChooseLordPopup::AddRow(const std::string& nickname) {
  auto* g = grid.Get();
  engine::Object* o = GetEngine().CreateObject(nickname, g ? &g->GetObject() : &GetObject());
  auto* row = o->AddComponent<MailWriteChooseLordList>();
  // The owner must be set before SetInfoForFriend or SetInfoForAllianceMember runs, as both read
  // the chosen names through it; without it the row would come up unticked.
  row->owner = this;
  return row;
}

void MailWriteChooseLordPopup::OnToggleFriend() {
  auto* t = friendToggle.Get();
  // The change event also comes when the toggle is switched off, and again for a tab already
  // shown; neither may rebuild the rows.
  if (!t || !t->Value() || tabType == TabType::Friend) return;
  tabType = TabType::Friend;
  SetFriend();
}

void MailWriteChooseLordPopup::OnToggleAlliance() {
  auto* t = allianceToggle.Get();
  if (!t || !t->Value() || tabType == TabType::Alliance) return;
  tabType = TabType::Alliance;
  SetAlliance();
}

void MailWriteChooseLordPopup::OnUpdateAllianceMemberPrivateList() {
  // Calls SetAlliance directly, since OnToggleAlliance would return early for the tab already
  // open. On the friends tab the new list is ignored until the player switches.
  if (tabType == TabType::Alliance) SetAlliance();
}

void MailWriteChooseLordPopup::SetFriend() {
  TakeReceivers();
  const auto& town = core::GameData::MyTownInfo;
  // A copy, so that sorting leaves the order of the shared friend list alone.
  std::vector<pc::LordRelation> friends =
      town ? town->FriendLordList : std::vector<pc::LordRelation>{};
  Show(emptyLabel.Get(), friends.empty());
  if (friends.empty()) {
    if (auto* l = emptyLabel.Get()) l->SetText(rules::LocalText(kMail, 10146));
  } else {
    SortFriend(friends);
    for (const auto& f : friends) {
      const std::string id = f.DstLordID.value_or("");
      // Friends are checked against the block list by lord ID, members in SetAlliance by nickname.
      // The player's own entry is left out in both tabs.
      if (IsMe(id) || GU::CheckBlockUserUseUUID(ChooserBlocked(), id)) continue;
      AddRow(f.Nickname.value_or(""))->SetInfoForFriend(f);
    }
  }
  if (auto* g = grid.Get()) g->Reposition();
  if (auto* s = scrollView.Get()) s->ResetPosition();
  SetSelectCntLabel();
}

void MailWriteChooseLordPopup::SetAlliance() {
  TakeReceivers();
  if (!GU::CheckJoinAlliance()) {
    Show(emptyLabel.Get(), true);
    if (auto* l = emptyLabel.Get()) l->SetText(rules::LocalText("String_UI_Alliance", 10162));
  } else {
    Show(emptyLabel.Get(), false);
    const auto& alliance = core::GameData::MyAllianceInfo;
    // Stays empty when the list is not loaded, so the sort and the loop below do nothing and the
    // tab is blank until the reply calls SetAlliance again.
    std::vector<pc::AllianceLordProfile> members;
    if (alliance && alliance->AllianceMemberPrivateList_data)
      members = alliance->AllianceMemberPrivateList_data->List.value_or(members);
    else
      // Not loaded since the login: its reply refills this tab through the member hook.
      routine::Hub<routine::HubAllianceMembers>()->ReqAllianceMemberPrivateList();
    SortAllianceMember(members);
    for (const auto& m : members) {
      const std::string name = m.Nickname.value_or("");
      if (IsMe(m.LordID.value_or("")) || GU::CheckBlockUser(ChooserBlocked(), name)) continue;
      AddRow(name)->SetInfoForAllianceMember(m);
    }
  }
  if (auto* g = grid.Get()) g->Reposition();
  if (auto* s = scrollView.Get()) s->ResetPosition();
  SetSelectCntLabel();
}

void MailWriteChooseLordPopup::SetSelectCntLabel() {
  if (auto* l = selectCntLabel.Get())
    l->SetText(base::Format("{0}/{1}", nicknameList.size(), GU::GetQuilltalkMaxEntryUser()));
}

void MailWriteChooseLordPopup::WriteReceivers() {
  if (auto* write = WritePopup()) write->SetInfo(nicknameList);
}

void MailWriteChooseLordPopup::AddNicknameList(const std::string& nickname) {
  // The list holds each nickname once, which keeps the counter and the maximum check right when a
  // rebuilt row adds its name again.
  if (std::find(nicknameList.begin(), nicknameList.end(), nickname) == nicknameList.end())
    nicknameList.push_back(nickname);
  SetSelectCntLabel();
  WriteReceivers();
}

void MailWriteChooseLordPopup::AddNicknameList(const std::vector<std::string>& nicknames) {
  // Each step rewrites the write popup's field with the names gathered so far. TakeReceivers
  // therefore passes a list already split from the field, not a view of it.
  for (const std::string& n : nicknames) AddNicknameList(n);
}

void MailWriteChooseLordPopup::RemoveNicknameList(const std::string& nickname) {
  std::erase(nicknameList, nickname);
  SetSelectCntLabel();
  WriteReceivers();
}

// Ticks all rows, or unticks them all when every row is ticked or the maximum was already reached.
// Room is measured once for that choice, then SetCheck tests it again per row: with a maximum of
// 20, 18 names chosen and 5 unticked rows, the first 2 are ticked and the other 3 quietly refused.
// A second press then finds no room and unticks every row. Chosen names without a row are
// untouched.
void MailWriteChooseLordPopup::OnChooseAll() {
  std::vector<MailWriteChooseLordList*> rows;
  if (auto* g = grid.Get())
    for (engine::Object* o : g->GetChildList())
      if (auto* row = o->GetComponent<MailWriteChooseLordList>()) rows.push_back(row);
  const bool someUnticked =
      std::any_of(rows.begin(), rows.end(), [](const auto* r) { return !r->check; });
  const bool room = static_cast<int>(nicknameList.size()) < GU::GetQuilltalkMaxEntryUser();
  for (auto* row : rows) row->SetCheck(someUnticked && room, true, false);
}

void MailWriteChooseLordPopup::OnChoose() {
  WriteReceivers();
  OnClickBackButton();
}

// Closing does not undo anything: each tick reached the write popup when it was made.
void MailWriteChooseLordPopup::OnClickBackButton() {
  if (ui::UIManager::HasInstance())
    ui::UIManager::instance()->ClosePopup(ui::PopupType::MailWriteChooseLord);
}

}  // namespace social
