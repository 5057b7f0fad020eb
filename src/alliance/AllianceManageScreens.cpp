/*
 * Drives three alliance popups: a management menu, a configuration menu and a chat block list. The
 * two menus build their buttons by name in Awake, bind each to a handler through tables matched by
 * position, and fill in labels in Init, which Start calls once the buttons exist. The management
 * menu also reruns Init whenever its observer hears that the alliance changed. It hides buttons
 * according to the player's rank, while the configuration menu shows them all and checks the right
 * on click. Leaving and disbanding go through a confirmation popup, then through the shared
 * helpers that close every popup and send the request.
 */
#include "alliance/AllianceManageScreens.h"

#include <algorithm>

#include "alliance/AllianceScreenKit.h"
#include "base/Format.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/MyAllianceInfo.h"
#include "protocol/AllianceCommands.h"
#include "routine/HubAccess.h"
#include "routine/alliance/HubAllianceLookup.h"
#include "routine/alliance/HubAllianceMembership.h"
#include "routine/alliance/HubAllianceSettings.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/alliance/AllianceSymbols.h"
#include "rules/text/LocalText.h"
#include "rules/text/TextFormat.h"
#include "rules/town/Capacities.h"
#include "widgets/Layout.h"
#include "widgets/Markup.h"
#include "widgets/View.h"

namespace alliance {

namespace pc = packet_client2continent;
using nDataTables::AlliancePrivilegeFunction;
using B = AllianceManageUI::eManageButton;

namespace {

constexpr const char* kManageSheet = "String_UI_Alliance";

ui::UIManager* ManageUi() { return ui::UIManager::instance(); }
routine::HubAllianceMembership* ManageHub() {
  return routine::Hub<routine::HubAllianceMembership>();
}
std::string ManageText(int key) { return rules::LocalText(kManageSheet, key); }

// Sits on the same object as the management screen and looks the screen up at each notice, so it
// keeps no pointer to it.
class AllianceManageObserver : public core::GameNotification {
 public:
  void OnModifiedAllianceInfo() override {
    if (auto* p = GetObject().GetComponent<AllianceManageUI>()) p->OnModifiedAllianceInfo();
  }
};

int OwnRank() { return rules::GameUtils::GetMyAlliancePrivilegeLevelGroup(); }

// Length of the loaded member list. It feeds the count label and the sole-member test on leaving,
// while ButtonsFor is given the MemberCount of the alliance record.
std::size_t MemberListSize() { return rules::MyAllianceMembers().size(); }

// Finds or creates the node and adds a button component if it has none. Callers rely on a non-null
// result and use it without a test.
widgets::UIButton* ButtonAt(engine::Object& root, const std::string& path) {
  engine::Object* o = widgets::FindOrCreatePath(root, path);
  auto* b = o->GetComponent<widgets::UIButton>();
  return b ? b : o->AddComponent<widgets::UIButton>();
}

// The popups close before the request is sent. The two checks are independent, so the request
// still goes out when there is no UI manager.
void Disband() {
  if (ManageUi()) ManageUi()->CloseAllPopup();
  if (ManageHub()) ManageHub()->ReqDisbandAlliance();
}

void Leave() {
  if (ManageUi()) ManageUi()->CloseAllPopup();
  if (ManageHub()) ManageHub()->ReqLeaveAlliance();
}

}  // namespace

// ---- Management -----------------------------------------------------------------------------

const char* AllianceManageUI::ButtonName(eManageButton button) {
  // Indexed by the enum's value, so the order must follow eManageButton. Each name is also the
  // node under "Buttons/" that Awake binds, for example "Buttons/Config" for index 0.
  static constexpr const char* kNames[kButtonCount] = {
      "Config",      "Flag",          "ETCAlliance",   "AllianceInfo",   "ContributionRank",
      "ChatUnblock", "Participation", "LeaveAlliance", "DisbandAlliance"};
  const int i = static_cast<int>(button);
  return i >= 0 && i < kButtonCount ? kNames[i] : "";
}

// Turns a rank's rights into the buttons to show, each at most once. For example, the language and
// initial rights with memberCount 1 give Config, AllianceInfo, ETCAlliance, ContributionRank, Flag
// and DisbandAlliance.
std::vector<B> AllianceManageUI::ButtonsFor(const std::vector<AlliancePrivilegeFunction>& functions,
                                            int memberCount) {
  using F = AlliancePrivilegeFunction;
  std::vector<B> out;
  // Several rights lead to the same button, so a duplicate is dropped here and the first
  // occurrence sets the position.
  const auto add = [&out](B b) {
    if (std::find(out.begin(), out.end(), b) == out.end()) out.push_back(b);
  };
  for (F f : functions) {
    switch (f) {
      case F::ALPF_ChangeAlliancePrivilegeName:
      case F::ALPF_ChangeAllianceIntroduce:
      case F::ALPF_ChangeAllianceFullName:
      case F::ALPF_ChangeAllianceDeclare:
      case F::ALPF_ChangeAllianceAdmissionType:
      case F::ALPF_ChangeAllianceLanguage:
      case F::ALPF_ChangeAllianceInitial:
      case F::ALPF_ChangeAllianceFortressName:
        add(B::Config);
        break;
      case F::ALPF_UnblockAllianceChat:
        add(B::ChatUnblock);
        break;
      default:
        break;
    }
  }
  // These need no right: every rank gets them, even with an empty function list.
  for (B b : {B::AllianceInfo, B::ETCAlliance, B::ContributionRank, B::Flag, B::LeaveAlliance})
    add(b);
  // A sole member disbands instead of leaving.
  if (memberCount == 1) {
    add(B::DisbandAlliance);
    std::erase(out, B::LeaveAlliance);
  }
  return out;
}

void AllianceManageUI::Awake() {
  PopupController::Awake();
  // Added only when absent, so that one change notice does not run Init twice.
  if (!GetObject().GetComponent<AllianceManageObserver>())
    GetObject().AddComponent<AllianceManageObserver>();
  using M = AllianceManageUI;
  // Entry i handles the button whose enum value is i. A new button needs its entry at the same
  // position here and in ButtonName.
  static constexpr void (M::*kHandlers[kButtonCount])() = {&M::SelectAllianceConfigBtn,
                                                           &M::SelectAllianceFlagBtn,
                                                           &M::SelectETCAllianceBtn,
                                                           &M::SelectAllianceInfoBtn,
                                                           &M::SelectAllianceContributionRankBtn,
                                                           &M::SelectChatUnBlockBtn,
                                                           &M::SelectParticipationManageBtn,
                                                           &M::SelectLeaveAllianceBtn,
                                                           &M::SelectDisbandAllianceBtn};
  for (int i = 0; i < kButtonCount; ++i) {
    ManageBtns[i] =
        ButtonAt(GetObject(), std::string("Buttons/") + ButtonName(static_cast<eManageButton>(i)));
    OnClick(ManageBtns[i], this, kHandlers[i]);
  }
  OnClick(backButton.Get(), this, &AllianceManageUI::OnClickBackButton);
}

void AllianceManageUI::Start() {
  PopupController::Start();
  Init();
}

// Runs at start and again on each alliance change, so every step must be repeatable. Without an
// alliance record it returns early and leaves the widgets as they were.
void AllianceManageUI::Init() {
  const pc::AllianceInfo4Join* a = rules::MyAllianceRecord();
  if (!a) return;
  // Escaped so that markup characters inside a name show as plain text. The leader's name below is
  // escaped before it enters the localized text, which leaves that text's own markup working.
  AllianceNameLabel->SetText(widgets::EscapeMarkup(
      rules::GameUtils::GetAllianceInitialWithText(a->Initial.value_or(""), a->Name.value_or(""))));
  AllianceLeaderNameLabel->SetText(
      rules::LocalText(kManageSheet, 40001, widgets::EscapeMarkup(a->LeaderNickname.value_or(""))));
  AlliancePowerLabel->SetText(base::Format("{0:##,0}", a->Power));
  AllianceMemberCountLabel->SetText(
      base::Format("{0} / {1}", MemberListSize(), rules::GameUtils::GetAllianceMemberMaxCount()));
  AllianceLanguageLabel->SetText(rules::GameUtils::GetLanguageString(a->Language));
  // Zero selects text 20006 and any other value selects 20007.
  lbAdmissionType->SetText(ManageText(a->AdmissionType == 0 ? 20006 : 20007));
  DrawSymbol(*symbolPos, a->Symbol);

  const auto shown =
      ButtonsFor(rules::GameUtils::GetListAlliancePrivilegeFunction(
                     static_cast<nDataTables::AlliancePrivilegeLevelGroup>(OwnRank())),
                 a->MemberCount);
  // Sets both states rather than only showing, so a button disappears when a refresh finds that
  // the rank has lost its right.
  for (int i = 0; i < kButtonCount; ++i)
    ManageBtns[i]->GetObject().SetActive(
        std::find(shown.begin(), shown.end(), static_cast<eManageButton>(i)) != shown.end());
  // Must come after the visibility changes, so that the layout is worked out from the new set of
  // buttons.
  if (auto* g = BtnGrid->GetComponent<widgets::UIGrid>()) g->Reposition();
}

void AllianceManageUI::OnModifiedAllianceInfo() {
  // A notice can also arrive once the player is in no alliance; the screen then keeps what it last
  // drew.
  if (rules::GameUtils::CheckJoinAlliance()) Init();
}

void AllianceManageUI::SelectAllianceConfigBtn() {
  if (ManageUi()) ManageUi()->MakePopup(ui::PopupType::AllianceConfig, true);
}

void AllianceManageUI::SelectAllianceFlagBtn() {
  if (ManageUi()) ManageUi()->MakePopup(ui::PopupType::AllianceSymbolChange);
}

void AllianceManageUI::SelectETCAllianceBtn() {
  if (ManageHub()) routine::Hub<routine::HubAllianceLookup>()->OpenPopupForAllianceList();
}

void AllianceManageUI::SelectAllianceInfoBtn() {
  const pc::AllianceInfo4Join* a = rules::MyAllianceRecord();
  if (a && ManageHub())
    routine::Hub<routine::HubAllianceLookup>()->OpenAllianceInfoPopupByUUID(a->UUID.value_or(""));
}

void AllianceManageUI::SelectAllianceContributionRankBtn() {
  if (ManageUi()) ManageUi()->MakePopup(ui::PopupType::AllianceContributionRanking, true);
}

void AllianceManageUI::SelectChatUnBlockBtn() {
  if (ManageUi()) ManageUi()->OpenNotYetRealization();
}

// After confirmation, any rank but 5 simply leaves. Rank 5 disbands if the member list holds one
// entry; otherwise a second popup shows text 10136 and nothing is sent.
void AllianceManageUI::SelectLeaveAllianceBtn() {
  OkPopup("", ManageText(40040), ManageText(10091), [] {
    if (OwnRank() != 5) return Leave();
    // Both messages use the OK popup type, so the confirmation is closed before the next one may
    // open.
    if (ManageUi()) ManageUi()->ClosePopup(ui::PopupType::OK);
    if (MemberListSize() == 1) return Disband();
    OkPopup("", ManageText(10136), ManageText(10091));
  });
}

void AllianceManageUI::SelectDisbandAllianceBtn() {
  OkPopup("", ManageText(40038), ManageText(10091), [] { Disband(); });
}

void AllianceManageUI::OnClickBackButton() {
  if (ManageUi()) ManageUi()->ClosePopup(ui::PopupType::AllianceManage);
}

// ---- Configuration --------------------------------------------------------------------------

const std::vector<AllianceConfigUI::ConfigButton>& AllianceConfigUI::ConfigButtons() {
  using F = AlliancePrivilegeFunction;
  using P = ui::PopupType;
  // The name is guarded by the full-name right and the rank names by the rank-name right.
  static const std::vector<ConfigButton> kButtons = {
      {"Initial", F::ALPF_ChangeAllianceInitial, P::ChangeAllianceInitial},
      {"Declare", F::ALPF_ChangeAllianceDeclare, P::UpdateAllianceDeclare},
      {"AdmissionType", F::ALPF_ChangeAllianceAdmissionType, P::UpdateAllianceAdmissionType},
      {"Name", F::ALPF_ChangeAllianceFullName, P::ChangeAllianceName},
      {"Language", F::ALPF_ChangeAllianceLanguage, P::ChangeAllianceLanguage},
      {"PrivilegeNames", F::ALPF_ChangeAlliancePrivilegeName, P::AlliancePrivilegeLevelNamesChange},
  };
  // Built once and shared. The position matters, because Awake pairs it with a handler and
  // OpenChange takes it as an index: 0 is Initial, 4 is Language.
  return kButtons;
}

void AllianceConfigUI::Awake() {
  PopupController::Awake();
  using C = AllianceConfigUI;
  // Must have the same order and length as ConfigButtons, since the loop below runs over that
  // table and indexes this one.
  static constexpr void (C::*kHandlers[])() = {
      &C::OnAllianceInitialBtn, &C::OnAllianceDeclareBtn,  &C::OnAllianceAdmissionTypeBtn,
      &C::OnAllianceNameBtn,    &C::OnAllianceLanguageBtn, &C::OnAlliancePrivilegeLevelNamesBtn};
  // Emptied first so that a repeated Awake does not list the buttons twice.
  liConfigBtn.clear();
  for (std::size_t i = 0; i < ConfigButtons().size(); ++i) {
    widgets::UIButton* b = ButtonAt(GetObject(), std::string("Buttons/") + ConfigButtons()[i].name);
    OnClick(b, this, kHandlers[i]);
    liConfigBtn.push_back(b);
  }
  widgets::UIButton* leave = ButtonAt(GetObject(), "Buttons/Leave");
  OnClick(leave, this, &AllianceConfigUI::SelectLeaveAllianceBtn);
  liConfigBtn.push_back(leave);
  OnClick(backButton.Get(), this, &AllianceConfigUI::OnClickBackButton);
}

void AllianceConfigUI::Start() {
  PopupController::Start();
  Init();
}

// Takes the rank and the disband right as they are now; later clicks use these stored values until
// Init runs again.
void AllianceConfigUI::Init() {
  myGrade = OwnRank();
  for (widgets::UIButton* b : liConfigBtn) b->GetObject().SetActive(true);
  isDisband = rules::GameUtils::CheckAlliancePrivilege(
      static_cast<nDataTables::AlliancePrivilegeLevelGroup>(myGrade),
      AlliancePrivilegeFunction::ALPF_DisbandAlliance);
  // The flag that picks this label also picks the action in SelectLeaveAllianceBtn, so the caption
  // and the effect stay in step.
  Label_Disband->SetText(ManageText(isDisband ? 40036 : 40037));
  if (auto* g = grid->GetComponent<widgets::UIGrid>()) g->Reposition();
}

void AllianceConfigUI::OpenChange(std::size_t index) {
  // An index outside the table throws std::out_of_range.
  const ConfigButton& button = ConfigButtons().at(index);
  const auto grades = rules::GameUtils::GetListGradePrivilege(button.function);
  // The change popup opens only if the stored rank is among the grades holding this right;
  // otherwise the hub shows a notice naming the missing right.
  if (std::find(grades.begin(), grades.end(), myGrade) != grades.end()) {
    if (ManageUi()) ManageUi()->MakePopup(button.popup);
  } else if (ManageHub()) {
    routine::Hub<routine::HubAllianceSettings>()->OpenNotEnoughGradeNotiPopup(button.function);
  }
}

void AllianceConfigUI::SelectLeaveAllianceBtn() {
  if (isDisband) {
    // When disbanding is not possible now, the click ends here and no confirmation is opened.
    if (!rules::GameUtils::CheckPossibleDisbandAlliance()) return;
    OkPopup(ManageText(40036), ManageText(40038), ManageText(10091), [] { Disband(); });
    return;
  }
  OkPopup(ManageText(40037), ManageText(40040), ManageText(10091), [] { Leave(); });
}

void AllianceConfigUI::OnClickBackButton() {
  if (ManageUi()) ManageUi()->ClosePopup(ui::PopupType::AllianceConfig);
}

// ---- The chat block list --------------------------------------------------------------------

void AllianceBlockLordPopup::Awake() {
  PopupController::Awake();
  OnClick(backButton.Get(), this, &AllianceBlockLordPopup::OnClickBackButton);
}

void AllianceBlockLordPopup::SetScroll() { LabelCount->SetText(""); }

// Closes by popup type, so the type here must match the one the screen is opened under.
void AllianceBlockLordPopup::OnClickBackButton() {
  if (ManageUi()) ManageUi()->ClosePopup(ui::PopupType::AllianceBlockLordList);
}

}  // namespace alliance
