/*
 * Shows alliance members in five rank groups, each a recycled list of cells, with a separate cell
 * for the leader. A member list passes through FillMemberGroup, which picks out one rank, into the
 * group's SetInfo and from there into the cells, and the selection callback travels the same way.
 * The member panel shows whatever list it is given, or the own alliance when it opens unfilled;
 * the picker shows the held own list and hands the tapped lord to its callback. An observer on
 * each popup's object refills it when the held list changes. Awake creates the groups, so it has
 * to run before a fill can show anything.
 */
#include "alliance/AllianceMemberPopup.h"

#include <algorithm>

#include "alliance/AllianceMemberActionBtn.h"
#include "alliance/AllianceScreenKit.h"
#include "base/Format.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/MyAllianceInfo.h"
#include "engine/Log.h"
#include "login/LordRelations.h"
#include "login/ProfileImageUI.h"
#include "protocol/AllianceCommands.h"
#include "protocol/LoginCommands.h"
#include "routine/HubAccess.h"
#include "routine/HubNet.h"
#include "routine/alliance/HubAllianceMembers.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "ui/RecyclingScroll.h"
#include "widgets/Layout.h"
#include "widgets/Markup.h"
#include "widgets/Tween.h"

namespace alliance {

namespace pc = packet_client2continent;
using nDataTables::AlliancePrivilegeFunction;

namespace {

// Both the number of groups and the highest rank known here; the position of a group and its rank
// differ by one.
constexpr int kMemberRanks = 5;
constexpr int kMemberLeaderRank = 5;
constexpr float kMemberCellHeight = 90;
constexpr float kMemberGroupHeight = 400;

ui::UIManager* MemberUi() { return ui::UIManager::instance(); }

// One class serves the panel and the picker: each lookup finds only the component its object
// carries, and the other is passed over. Applications concern the panel alone.
class AllianceMemberObserver : public core::GameNotification {
 public:
  void OnUpdateAllianceMemberPrivateList() override {
    if (auto* p = GetObject().GetComponent<AllianceMemberPopup>())
      p->OnUpdateAllianceMemberPrivateList();
    if (auto* p = GetObject().GetComponent<AllianceBigMemberPopup>())
      p->OnUpdateAllianceMemberPrivateList();
  }
  void OnUpdateAllianceAdmissionList() override {
    if (auto* p = GetObject().GetComponent<AllianceMemberPopup>())
      p->OnUpdateAllianceAdmissionList();
  }
};

// Returns a reference in every case, to the held list or to a static empty one, so callers can
// loop without a null check. It should not be kept, as the held data can be replaced.
const std::vector<pc::AllianceLordProfile>& HeldMemberList() {
  static const std::vector<pc::AllianceLordProfile> kNone;
  const auto& held = core::GameData::MyAllianceInfo;
  return held && held->AllianceMemberPrivateList_data && held->AllianceMemberPrivateList_data->List
             ? *held->AllianceMemberPrivateList_data->List
             : kNone;
}

std::string MemberMyLordID() {
  const auto& login = core::GameData::rspLogin_data;
  return login ? login->LordID.value_or("") : std::string();
}

// The five groups under `table`, position i showing rank i + 1.
std::vector<AllianceMemberListGroup*> MemberGroupsUnder(engine::Object& table) {
  std::vector<AllianceMemberListGroup*> groups;
  for (int rank = 1; rank <= kMemberRanks; ++rank)
    groups.push_back(AllianceMemberListGroup::At(table, rank));
  return groups;
}

bool KnownMemberRank(int rank) { return rank >= 1 && rank <= kMemberRanks; }

// The group a member is shown in: a rank the client does not know joins the lowest, so nobody
// drops out of the list.
int MemberGroupRank(const pc::AllianceLordProfile& p) {
  return KnownMemberRank(p.PGLevel) ? p.PGLevel : 1;
}

// Runs once per group over the whole list, so members keep the list's order within their rank. A
// rank of 7 or 0 lands in group 1 by MemberGroupRank. An empty result is passed on too, which
// clears rows left from an earlier fill.
void FillMemberGroup(AllianceMemberListGroup& group,
                     const std::vector<pc::AllianceLordProfile>& all, bool online,
                     const AllianceMemberList::SelectLordCB& cb) {
  std::vector<pc::AllianceLordProfile> members;
  std::size_t unknown = 0;
  for (const auto& p : all) {
    if (MemberGroupRank(p) != group.iGrade) continue;
    members.push_back(p);
    if (!KnownMemberRank(p.PGLevel)) ++unknown;
  }
  // Only group 1 takes in unknown ranks, so one fill logs this at most once, with the total.
  if (unknown > 0)
    engine::log::Warning("alliance members: " + std::to_string(unknown) +
                         " of an unknown rank shown with rank 1");
  group.SetInfo(std::move(members), online, cb);
}

// Groups change height with their rows, so the table has to be laid out after all of them are
// filled.
void RelayoutMemberTable(engine::Object& table) {
  if (auto* t = table.GetComponent<widgets::UITable>()) t->Reposition();
}

}  // namespace

// ---- A member cell --------------------------------------------------------------------------

void AllianceMemberList::Awake() {
  View::Awake();
  OnClick(lordButton.Get(), this, &AllianceMemberList::OnClickLordBtn);
}

// Cells are reused for other members while scrolling, so every visible part is set on each call
// and nothing may be left from the member before.
void AllianceMemberList::SetInfo(const pc::AllianceLordProfile& profile, bool showOnline,
                                 SelectLordCB cb) {
  allianceLordProfile = profile;
  selectLordCB = std::move(cb);
  // Two conditions must hold: the caller wants the status shown, and the viewer's own rank has the
  // right to see it.
  isShowOnline = showOnline && rules::GameUtils::CheckPossiblePrivilegeGroup(
                                   AlliancePrivilegeFunction::ALPF_ViewAllianceMemberOnline, false);
  const auto hero = static_cast<nDataTables::GreatManType>(profile.MainGreatmanType);
  if (isBigTexture)
    txLordIcon->mainTexture = rules::GameUtils::GetBigGreatManImage(hero);
  else
    login::SetProfileImageTexture(txLordIcon.Get(), profile.LordID.value_or(""), hero, true,
                                  profile.IsUsePortrait);
  // Nicknames are other players' texts.
  lbLordName->SetText(widgets::EscapeMarkup(profile.Nickname.value_or("")));
  lbLordPower->SetText(base::Format("{0:N0}", profile.Power));
  // Switched before the early return, so a reused cell also hides the status of its former member.
  onlineLabel->GetObject().SetActive(isShowOnline);
  if (!isShowOnline) return;
  onlineLabel->SetText(profile.Online
                           ? rules::LocalText("String_UI_Alliance", 40143)
                           : rules::GameUtils::CalcNanoSecToLastTime(
                                 routine::HubNet::CurrentServerTime() - profile.LastLogoutTick));
}

// The order of the checks matters. The own entry is turned away first, so a picker cannot select
// the player himself; a callback comes next and keeps the action popup from opening in a picker.
void AllianceMemberList::OnClickLordBtn() {
  const std::string id = allianceLordProfile.LordID.value_or("");
  if (id == MemberMyLordID()) {
    Toast(rules::LocalText("String_UI_Alliance", 40128));
    return;
  }
  if (selectLordCB) {
    selectLordCB(id, allianceLordProfile.Nickname.value_or(""));
    return;
  }
  // Another alliance's members are only lords to look at.
  if (MemberUi() && MemberUi()->IsOpenPopup(ui::PopupType::AllianceInfo)) {
    login::OpenLordPopup(id);
    return;
  }
  // No application goes along, so the popup opens in its plain member form.
  if (auto* p = MemberUi() ? MemberUi()->MakePopup<AllianceMemberActionBtn>(
                                 ui::PopupType::AllianceMemberActionBtn)
                           : nullptr)
    p->SetInfo(allianceLordProfile, nullptr);
}

// ---- A rank group ---------------------------------------------------------------------------

AllianceMemberListGroup* AllianceMemberListGroup::At(engine::Object& parent, int grade) {
  // Found by name or created, so a second call for the same rank gives the same group. Rank and
  // leader cell are set only when the component is new.
  const std::string name = "Rank" + std::to_string(grade);
  engine::Object* o = parent.Find(name);
  if (!o) {
    o = parent.CreateChild(name);
    // Created groups are stacked downwards with the leader on top: rank 5 at 0, rank 4 at -400,
    // rank 1 at -1600.
    o->SetLocalPosition({0, -kMemberGroupHeight * static_cast<float>(kMemberRanks - grade), 0});
  }
  auto* group = o->GetComponent<AllianceMemberListGroup>();
  if (!group) {
    group = o->AddComponent<AllianceMemberListGroup>();
    group->iGrade = grade;
    // Only the top group gets a leader cell. In the others leadersScript stays null, and SetInfo
    // tests it for that reason.
    if (grade == kMemberLeaderRank) {
      engine::Object* leader = o->Find("Leader");
      if (!leader) leader = o->CreateChild("Leader");
      group->leadersScript = leader->GetComponent<AllianceMemberList>();
      if (!group->leadersScript) group->leadersScript = leader->AddComponent<AllianceMemberList>();
    }
  }
  return group;
}

void AllianceMemberListGroup::SetInfo(Profiles profiles, bool showOnline,
                                      AllianceMemberList::SelectLordCB cb) {
  liAllianceLordProfile = std::move(profiles);
  // A reference, not a copy: after the list is cut to one leader below, the counts that follow see
  // the shortened list.
  const Profiles& shown = liAllianceLordProfile;
  selectLordCB = std::move(cb);
  isShowOnline = showOnline;
  // The first entry speaks for the whole group, since FillMemberGroup hands over members of one
  // rank only. An empty top group has no leader to show, so its cell is hidden.
  const bool leaderCell = !shown.empty() && shown.front().PGLevel > 4 && leadersScript;
  if (leadersScript) leadersScript->GetObject().SetActive(leaderCell);
  // The leader has a cell of his own: one leader only, and the count says so.
  if (leaderCell && liAllianceLordProfile.size() > 1) {
    engine::log::Warning("alliance members: " + std::to_string(liAllianceLordProfile.size()) +
                         " listed as leader, the first shown");
    liAllianceLordProfile.resize(1);
  }
  if (leaderCell) leadersScript->SetInfo(shown.front(), showOnline, selectLordCB);
  // The leader already has his cell and must not appear again as a row: the top group asks for 0
  // rows, a group of 12 for 12.
  SetRows(leaderCell ? 0 : static_cast<int>(shown.size()));
  // Opened expanded.
  if (auto* tween = grid->GetComponent<widgets::TweenScale>()) tween->SetEnabled(false);
  // Stopping the tween leaves the scale where it was, so full size is set by hand.
  grid->SetLocalScale({1, 1, 1});
  const auto total = static_cast<int>(shown.size());
  // With 4 of 12 members online the label reads 4/12; without the online display it reads 12/12,
  // which gives nothing away.
  const int online = showOnline ? static_cast<int>(std::count_if(
                                      shown.begin(), shown.end(),
                                      [](const pc::AllianceLordProfile& p) { return p.Online; }))
                                : total;
  lbMemberCount->SetText(base::Format("{0}/{1}", online, total));
}

void AllianceMemberListGroup::SetRows(int count) {
  // Set before the scroll is touched, because FillRow checks against it when the scroll asks for
  // cells.
  rowCount_ = count;
  // A group holds a few recycled cells, however many members the server lists.
  if (!rows_) {
    // The scroll is built once, on the first fill; later fills only reset its items and keep the
    // callback.
    rows_ = SetUpRowScroll(GetObject(), static_cast<int>(kMemberCellHeight), nullptr);
    // The group's clip draws at the depth of the panel it sits in.
    engine::Object* above = GetObject().Parent();
    // The search starts at the parent, so it cannot return the group's own panel.
    auto* outer = above ? above->GetComponentInParent<widgets::UIPanel>(true) : nullptr;
    if (auto* own = GetObject().GetComponent<widgets::UIPanel>(); own && outer)
      own->depth = outer->depth;
    auto weak = WeakAs<AllianceMemberListGroup>();
    // The scroll calls back whenever it needs a cell. If the group is gone by then, the answer is
    // false, the same as for a cell without a member.
    rows_->SetScroll(count, [weak](engine::Object* cell, int index) {
      auto* self = weak.Get();
      return self && self->FillRow(cell, index);
    });
    return;
  }
  rows_->ResetAllItems(count, true);
}

// Returns whether the cell has a member to show. Both limits are needed: the leader's group holds
// one profile but has 0 rows, so the size of the list alone would let him in a second time.
bool AllianceMemberListGroup::FillRow(engine::Object* cell, int index) {
  if (!cell) return false;
  // Cells are named by the member's place, counted from 1.
  cell->SetName(std::to_string(index + 1));
  if (index < 0 || index >= rowCount_ ||
      static_cast<std::size_t>(index) >= liAllianceLordProfile.size())
    return false;
  // The component is added the first time a cell is used and found again on each reuse.
  auto* row = cell->GetComponent<AllianceMemberList>();
  if (!row) row = cell->AddComponent<AllianceMemberList>();
  row->SetInfo(liAllianceLordProfile[static_cast<std::size_t>(index)], isShowOnline, selectLordCB);
  return true;
}

// Rank names can be the alliance's own wording, so they are escaped like nicknames.
void AllianceMemberListGroup::SetGroupName(const std::string& text) {
  lbGroupName->SetText(widgets::EscapeMarkup(text));
}

void AllianceMemberListGroup::OnFinishTween() {
  // The tweener that is just finishing, so this method is meant to run as a tween's callback and
  // does nothing elsewhere.
  const widgets::UITweener* tween = widgets::UITweener::current;
  widgets::UISprite* arrow = tweenArrowSprite.Get();
  if (!tween || !arrow) return;
  // The arrow follows where the tween ended: turned by -90 degrees for a factor above 0, upright
  // at 0.
  arrow->GetObject().SetLocalEulerAngles({0, 0, tween->Factor() > 0 ? -90.0f : 0.0f});
  // The group's height has changed, so every table above it is laid out again, from the nearest
  // outwards; the loop does not stop at the first.
  for (engine::Object* p = GetObject().Parent(); p; p = p->Parent())
    if (auto* t = p->GetComponent<widgets::UITable>()) t->Reposition();
}

// ---- The member panel -----------------------------------------------------------------------

AllianceMemberPopup* AllianceMemberPopup::On(engine::Object& panel) {
  // Puts the popup on a panel that is part of another screen. Asking again returns the same
  // component with what it already shows.
  auto* popup = panel.GetComponent<AllianceMemberPopup>();
  return popup ? popup : panel.AddComponent<AllianceMemberPopup>();
}

void AllianceMemberPopup::Awake() {
  PopupController::Awake();
  if (!GetObject().GetComponent<AllianceMemberObserver>())
    GetObject().AddComponent<AllianceMemberObserver>();
  // RelayoutMemberTable quietly skips an object without a table, so one is made sure of here.
  if (!table->GetComponent<widgets::UITable>()) table->AddComponent<widgets::UITable>();
  // The groups must exist before the first fill, since FillGroups only walks this list.
  liAllianceMemberListGroup = MemberGroupsUnder(*table);
  OnClick(MemberButton.Get(), this, &AllianceMemberPopup::OnClickMemberAdmission);
  OnClick(settingsButton.Get(), this, &AllianceMemberPopup::OnClickSettings);
  OnClick(detailButton.Get(), this, &AllianceMemberPopup::OnClickDetail);
  OnClick(backButton.Get(), this, &AllianceMemberPopup::OnClickBackButton);
  OnClick(closeButton.Get(), this, &AllianceMemberPopup::OnClickCloseButton);
  // The applications button shows its state by its sprite, the marker by its own.
  if (!MemberButton->GetObject().GetComponent<widgets::UISprite>())
    MemberButton->GetObject().AddComponent<widgets::UISprite>();
  if (!NewMemberObject->GetComponent<widgets::UISprite>())
    NewMemberObject->AddComponent<widgets::UISprite>()->SetSpriteName("icon_new");
  memberLabel->SetText(rules::LocalText("String_UI_Alliance", 48101));
  settingsLabel->SetText(rules::LocalText("String_UI_Alliance", 48102));
}

// A list given before Start wins: filled_ is set by then, and the own alliance does not overwrite
// it.
void AllianceMemberPopup::Start() {
  PopupController::Start();
  // Opened on its own, it shows the own alliance.
  if (!filled_ && core::GameData::MyAllianceInfo)
    SetInfo(HeldMemberList(), core::GameData::MyAllianceInfo->privilegeLvNameList, true);
  // A panel filled while hidden heard no hook until now.
  SetAdmissionButton();
}

// The list is copied and then cleaned in place, so the caller's stays untouched. All three fields
// have to be set before FillGroups, which reads them.
void AllianceMemberPopup::SetInfo(const Profiles& profiles,
                                  const std::vector<std::string>& levelNames, bool showOnline) {
  filled_ = true;
  // A member is one lord: a list that repeats a lord shows him once, as the later entry says.
  liAllianceLordProfile = profiles;
  routine::HubAllianceMembers::KeepMemberList(liAllianceLordProfile);
  liPrivilegeLevelName = rules::GameUtils::GetAlliancePrivilegeLVNameList(levelNames);
  isShowOnline = showOnline;
  FillGroups();
  SetAdmissionButton();
}

void AllianceMemberPopup::FillGroups() {
  for (std::size_t i = 0; i < liAllianceMemberListGroup.size(); ++i) {
    AllianceMemberListGroup* group = liAllianceMemberListGroup[i];
    // The null callback matters: without one, a tapped cell opens the action popup or, for another
    // alliance, the lord's details.
    FillMemberGroup(*group, liAllianceLordProfile, isShowOnline, nullptr);
    // Names go by position, so the first belongs to rank 1. A list of three names leaves ranks 4
    // and 5 with an empty one instead of reading past the end.
    group->SetGroupName(i < liPrivilegeLevelName.size() ? liPrivilegeLevelName[i] : std::string());
  }
  RelayoutMemberTable(*table);
}

// The right to view applications enables the button; the red sprite and the marker also need
// someone waiting. With the right but an empty list the button works and stays gray; without the
// right it is disabled, whoever waits.
void AllianceMemberPopup::SetAdmissionButton() {
  if (!NewMemberObject.Get()) return;
  const bool right = rules::GameUtils::CheckAlliancePrivilege(
      AlliancePrivilegeFunction::ALPF_ViewAllianceAdmission);
  const auto& held = core::GameData::MyAllianceInfo;
  const bool waiting = held && held->AllianceAdmissionList_data &&
                       held->AllianceAdmissionList_data->List &&
                       !held->AllianceAdmissionList_data->List->empty();
  MemberButton->SetIsEnabled(right);
  const bool lit = right && waiting;
  NewMemberObject->SetActive(lit);
  MemberButton->SetNormalSprite(lit ? "button_red" : "button_gray");
}

// Hides or shows the three buttons together. SetAdmissionButton changes only the state and sprite
// of the applications button, so a later refresh does not bring it back.
void AllianceMemberPopup::ShowOwnAllianceControls(bool show) {
  MemberButton->GetObject().SetActive(show);
  settingsButton->GetObject().SetActive(show);
  detailButton->GetObject().SetActive(show);
}

// Only asks the server. The groups are filled again when the observer hears that the held list was
// updated.
void AllianceMemberPopup::ResetScroll() {
  if (auto* hub = routine::Hub<routine::HubAllianceMembers>()) hub->ReqAllianceMemberPrivateList();
}

void AllianceMemberPopup::OnUpdateAllianceMemberPrivateList() {
  // Another alliance's members stay as they were given.
  if (MemberUi() && MemberUi()->IsOpenPopup(ui::PopupType::AllianceInfo)) return;
  // Only the members are replaced; rank names and the online choice stay as the last SetInfo left
  // them.
  liAllianceLordProfile = HeldMemberList();
  FillGroups();
  SetAdmissionButton();
}

void AllianceMemberPopup::OnUpdateAllianceAdmissionList() { SetAdmissionButton(); }

void AllianceMemberPopup::OnClickMemberAdmission() {
  if (MemberUi()) MemberUi()->MakePopup(ui::PopupType::AllianceMemberAdmission);
}

void AllianceMemberPopup::OnClickSettings() {
  if (MemberUi()) MemberUi()->MakePopup(ui::PopupType::AllianceDetailRight);
}

// Opens the same popup as the settings button; the extra argument tells the two uses apart.
void AllianceMemberPopup::OnClickDetail() {
  if (MemberUi()) MemberUi()->MakePopup(ui::PopupType::AllianceDetailRight, true);
}

void AllianceMemberPopup::OnClickBackButton() {
  if (MemberUi()) MemberUi()->ClosePopup(ui::PopupType::AllianceMember);
}

// Leaves every open popup, whereas the back button closes only this one.
void AllianceMemberPopup::OnClickCloseButton() {
  if (MemberUi()) MemberUi()->CloseAllPopup();
}

// ---- The picker -----------------------------------------------------------------------------

void AllianceBigMemberPopup::Awake() {
  PopupController::Awake();
  if (!GetObject().GetComponent<AllianceMemberObserver>())
    GetObject().AddComponent<AllianceMemberObserver>();
  if (!table->GetComponent<widgets::UITable>()) table->AddComponent<widgets::UITable>();
  groupList = MemberGroupsUnder(*table);
  OnClick(backButton.Get(), this, &AllianceBigMemberPopup::OnClickBackButton);
  OnClick(closeButton.Get(), this, &AllianceBigMemberPopup::OnClickCloseButton);
}

void AllianceBigMemberPopup::Start() {
  PopupController::Start();
  // Fills without waiting for a callback, so the members are there even if none is ever set.
  Fill();
}

// The cells hold their own copy of the callback, so storing it is not enough: without the refill
// they would go on calling the old one.
void AllianceBigMemberPopup::SetCB(AllianceMemberList::SelectLordCB cb) {
  selectLordCB = std::move(cb);
  Fill();
}

void AllianceBigMemberPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (args.empty()) return;
  // The cast needs exactly the SelectLordCB type. A bare lambda put into the argument gives null
  // here and is ignored, and the picker keeps the callback it has.
  if (const auto* cb = std::any_cast<AllianceMemberList::SelectLordCB>(&args[0])) SetCB(*cb);
}

// The online status is asked for, but each cell still checks the viewer's right to see it. Names
// come from the group's own rank, not from its position in the list.
void AllianceBigMemberPopup::Fill() {
  for (AllianceMemberListGroup* group : groupList) {
    FillMemberGroup(*group, HeldMemberList(), true, selectLordCB);
    group->SetGroupName(rules::GameUtils::GetAlliancePrivilegeLVName(
        static_cast<nDataTables::AlliancePrivilegeLevelGroup>(group->iGrade)));
  }
  RelayoutMemberTable(*table);
}

void AllianceBigMemberPopup::OnUpdateAllianceMemberPrivateList() { Fill(); }

void AllianceBigMemberPopup::OnClickBackButton() {
  if (MemberUi()) MemberUi()->ClosePopup(ui::PopupType::AllianceMember);
}

void AllianceBigMemberPopup::OnClickCloseButton() {
  if (MemberUi()) MemberUi()->CloseAllPopup();
}

}  // namespace alliance
