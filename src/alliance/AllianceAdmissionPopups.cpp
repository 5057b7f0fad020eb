/*
 * Carries a join application from the applicant's letter to the reviewer's decision. A popup gets
 * its record through SetInfo, or through SetQueuedArgs, which unpacks the first queued argument
 * and hands it to SetInfo. The reviewer's popup keeps no list of its own: Init reads the one in
 * core::GameData::MyAllianceInfo at Start and again whenever the observer reports a change. The
 * row and the reviewer's letter both decide through RejectAdmission and ApproveAdmission, which
 * put a question first and call HubAllianceMembers from its callback.
 */
#include "alliance/AllianceAdmissionPopups.h"

#include <utility>

#include "alliance/AllianceMemberActionBtn.h"
#include "alliance/AllianceScreenKit.h"
#include "base/Format.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/MyAllianceInfo.h"
#include "protocol/AllianceCommands.h"
#include "protocol/SocialRecords.h"
#include "routine/HubAccess.h"
#include "routine/alliance/HubAllianceMembers.h"
#include "routine/alliance/HubAllianceMembership.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/text/LocalText.h"
#include "rules/text/TextCheck.h"
#include "rules/town/Capacities.h"
#include "widgets/Markup.h"

namespace alliance {

namespace pc = packet_client2continent;

namespace {

constexpr float kAdmissionRowHeight = 110;

// Sits on the same object as the popup and finds it through GetComponent when the notification
// comes, so it holds no pointer that could outlive the popup.
class AllianceMemberAdmissionObserver : public core::GameNotification {
 public:
  void OnUpdateAllianceAdmissionList() override {
    if (auto* p = GetObject().GetComponent<AllianceMemberAdmissionPopup>())
      p->OnUpdateAllianceAdmissionList();
  }
};

// The pointer form of any_cast gives null on a type mismatch instead of throwing, so the caller
// must have queued exactly T. The result points into args and is good only as long as args is.
template <class T>
const T* FirstArg(const std::vector<std::any>& args) {
  return args.empty() ? nullptr : std::any_cast<T>(&args[0]);
}

}  // namespace

// ---- The applicant's letter -------------------------------------------------------------------

void AllianceAdmissionLetterPopup::Awake() {
  PopupController::Awake();
  OnClick(sendButton.Get(), this, &AllianceAdmissionLetterPopup::OnAdmission);
  OnClick(backButton.Get(), this, &AllianceAdmissionLetterPopup::OnClickBackButton);
  OnInputChange(inputAdmissionLetter.Get(), this, &AllianceAdmissionLetterPopup::OnChangeInput);
  inputAdmissionLetter->SetDefaultText(rules::LocalText("String_UI_Alliance", 20040));
  sendLabel->SetText(rules::LocalText("String_UI_Alliance", 29007));
}

// Keeps a copy, which OnAdmission sends later; the caller's record need not live as long as the
// popup.
void AllianceAdmissionLetterPopup::SetInfo(const pc::AllianceInfo4Join& _AllianceInfo) {
  allianceInfo = _AllianceInfo;
}

// An empty list or an argument of another type leaves allianceInfo as it was.
void AllianceAdmissionLetterPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (const auto* info = FirstArg<pc::AllianceInfo4Join>(args)) SetInfo(*info);
}

// The limit counts bytes, not characters, so a text in a multi-byte script reaches it after fewer
// letters.
void AllianceAdmissionLetterPopup::OnChangeInput() {
  rules::GameUtils::SetUIInputLimitText(*inputAdmissionLetter,
                                        core::GameConst::MaxMailMessageByteLen);
}

// A text that fails the check returns before anything is closed, so the applicant keeps his letter
// and can correct it.
void AllianceAdmissionLetterPopup::OnAdmission() {
  const std::string text = inputAdmissionLetter->Value();
  // An empty letter goes out as it is; the rule would take it for an unchanged text.
  if (!text.empty() && !rules::GameUtils::CheckStringAllianceAdmisstion(text)) return;
  // The record is copied and the text already read before the popup closes, so the request below
  // takes nothing from this object once it may be going away.
  const pc::AllianceInfo4Join info = allianceInfo;
  OnClickBackButton();
  if (auto* hub = routine::Hub<routine::HubAllianceMembership>())
    hub->ReqApplyToAlliance(info, text);
}

void AllianceAdmissionLetterPopup::OnClickBackButton() {
  if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(ui::PopupType::AllianceAdmissionLetter);
}

// ---- The conditions missed ------------------------------------------------------------------

void AllianceNoAdmissionPopup::Awake() {
  PopupController::Awake();
  OnClick(backButton.Get(), this, &AllianceNoAdmissionPopup::OnClickBackButton);
}

void AllianceNoAdmissionPopup::SetInfo(const pc::AllianceInfo4Join& _allianceInfo) {
  allianceInfo = _allianceInfo;
  // Drawn here too: the popup may have started before its record came.
  Start();
}

void AllianceNoAdmissionPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (const auto* info = FirstArg<pc::AllianceInfo4Join>(args)) SetInfo(*info);
}

// Runs once from the engine and again from each SetInfo. It only writes two labels from
// allianceInfo, so repeated runs do no harm and the last record shows.
void AllianceNoAdmissionPopup::Start() {
  levelLabel->SetText(rules::LocalText("String_UI_Alliance", 20032,
                                       static_cast<int>(allianceInfo.RequisiteTownLevel)));
  powerLabel->SetText(
      rules::LocalText("String_UI_Alliance", 20033, allianceInfo.RequisiteTotalPower));
}

void AllianceNoAdmissionPopup::OnClickBackButton() {
  if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(ui::PopupType::AllianceNoAdmission);
}

// ---- The reviewer ---------------------------------------------------------------------------

void AllianceMemberAdmissionPopup::Awake() {
  PopupController::Awake();
  // One observer is enough: a second would rebuild the list twice for each change.
  if (!GetObject().GetComponent<AllianceMemberAdmissionObserver>())
    GetObject().AddComponent<AllianceMemberAdmissionObserver>();
  OnClick(backButton.Get(), this, &AllianceMemberAdmissionPopup::OnClickBackButton);
}

void AllianceMemberAdmissionPopup::Start() {
  PopupController::Start();
  Init();
}

// Redraws the whole list from the held data, and is cheap to call again because rows are addressed
// by index and refilled.
void AllianceMemberAdmissionPopup::Init() {
  const auto& mine = core::GameData::MyAllianceInfo;
  // No alliance, no reply yet and a reply without a list all end as null here, and are drawn alike
  // as zero applications. The pointer borrows from the held data and is used only within this
  // call.
  const std::vector<pc::AllianceAdmission>* list =
      mine && mine->AllianceAdmissionList_data && mine->AllianceAdmissionList_data->List
          ? &*mine->AllianceAdmissionList_data->List
          : nullptr;
  const int count = list ? static_cast<int>(list->size()) : 0;
  for (int i = 0; i < count; ++i)
    RowAt<AllianceMemberAdmissionList>(*grid, i, kAdmissionRowHeight)
        ->SetUI((*list)[static_cast<std::size_t>(i)]);
  // Rows left from a longer list must go: after a drop from five applications to three, rows 0 to
  // 2 are refilled and those from 3 on are hidden.
  HideRowsFrom(*grid, count);
  Label_Count->SetText(std::to_string(count));
  Object_None->SetActive(count == 0);
}

void AllianceMemberAdmissionPopup::OnUpdateAllianceAdmissionList() { Init(); }

void AllianceMemberAdmissionPopup::OnClickBackButton() {
  if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(ui::PopupType::AllianceMemberAdmission);
}

namespace {
// The applicant's name as a confirmation shows it.
std::string ApplicantName(const pc::AllianceAdmission& data) {
  // The nickname is the player's own text, so it is escaped before it goes into a message whose
  // markup would otherwise be read.
  return widgets::EscapeMarkup(data.Lord ? data.Lord->Nickname.value_or("") : "");
}
}  // namespace

// Sends nothing by itself; the request leaves from the question's callback. The callback owns a
// copy of the UUID rather than a reference to data, because the row or popup holding that record
// may be refilled or closed while the question is open.
void RejectAdmission(const pc::AllianceAdmission& data, core::voidDelegate done) {
  const std::string uuid = data.UUID.value_or("");
  OkPopup("", rules::LocalText("String_UI_Alliance", 40127, ApplicantName(data)), OkText(),
          [uuid, done = std::move(done)] {
            if (auto* hub = routine::Hub<routine::HubAllianceMembers>())
              hub->ReqRejectAllianceAdmission(uuid);
            if (done) done();
          });
}

// Works like RejectAdmission, with a member check between the answer and the request.
void ApproveAdmission(const pc::AllianceAdmission& data, core::voidDelegate done) {
  const std::string uuid = data.UUID.value_or("");
  OkPopup("", rules::LocalText("String_UI_Alliance", 40125, ApplicantName(data)), OkText(),
          [uuid, done = std::move(done)] {
            // The count is read when the question is answered, not when it is opened, so members
            // who joined in the meantime are counted. Without an own alliance record it is taken
            // as 0.
            const pc::AllianceInfo4Join* own = rules::MyAllianceRecord();
            const int members = own ? own->MemberCount : 0;
            // With a cap of 50, for instance, 49 members let the request out while 50 bring up the
            // notice. That path returns before done, so a letter popup that asked stays open and
            // the application stays pending.
            if (members >= rules::GameUtils::GetAllianceMemberMaxCount()) {
              OkPopup("", rules::LocalText("String_UI_Alliance", 40126), OkText());
              return;
            }
            if (auto* hub = routine::Hub<routine::HubAllianceMembers>())
              hub->ReqApproveAllianceAdmission(uuid);
            if (done) done();
          });
}

// The button texts are the same for each applicant, so they are set once here and SetUI leaves
// them alone.
void AllianceMemberAdmissionList::Awake() {
  View::Awake();
  OnClick(letterButton.Get(), this, &AllianceMemberAdmissionList::OnClickAdmission);
  OnClick(rejectButton.Get(), this, &AllianceMemberAdmissionList::OnClickReject);
  OnClick(approveButton.Get(), this, &AllianceMemberAdmissionList::OnClickApprove);
  OnClick(lordButton.Get(), this, &AllianceMemberAdmissionList::OnClickLord);
  letterLabel->SetText(rules::LocalText("String_UI_Alliance", 29010));
  rejectLabel->SetText(rules::LocalText("String_UI_Alliance", 29011));
  approveLabel->SetText(rules::LocalText("String_UI_Alliance", 29012));
}

// The row keeps its own copy of the application, and its buttons act on that copy. A row refilled
// for someone else therefore acts on the applicant it now shows, not on the earlier one.
void AllianceMemberAdmissionList::SetUI(const pc::AllianceAdmission& data) {
  AllianceAdmissionData = data;
  const auto& lord = data.Lord;
  // An application without a lord still draws, with image type 0 and an empty name.
  Texture_Icon->mainTexture = rules::GameUtils::GetSmallGreatManImage(
      static_cast<nDataTables::GreatManType>(lord ? lord->MainGreatmanType : 0));
  Label_Name->SetText(widgets::EscapeMarkup(lord ? lord->Nickname.value_or("") : std::string()));
  Label_Power->SetText(base::Format("{0:N0}", data.Power));
}

void AllianceMemberAdmissionList::OnClickLord() {
  const auto& lord = AllianceAdmissionData.Lord;
  if (!lord) return;
  // The action popup takes a member profile, so one is put together from the application. Only
  // these four fields are filled, the rest keep their defaults, and the power comes from the
  // application, not from the lord. The pointer passed along refers to this row's own record,
  // which the next SetUI overwrites.
  pc::AllianceLordProfile profile;
  profile.LordID = lord->LordID;
  profile.Nickname = lord->Nickname;
  profile.MainGreatmanType = lord->MainGreatmanType;
  profile.Power = AllianceAdmissionData.Power;
  auto* ui = ui::UIManager::instance();
  if (auto* p = ui ? ui->MakePopup<AllianceMemberActionBtn>(ui::PopupType::AllianceMemberActionBtn)
                   : nullptr)
    p->SetInfo(profile, &AllianceAdmissionData);
}

void AllianceMemberAdmissionList::OnClickAdmission() {
  // The record travels as a std::any holding a copy. Its type must stay the one that the letter
  // popup's SetQueuedArgs asks for, or the letter opens blank.
  OpenWithArgs(ui::PopupType::AllianceMemberAdmissionLetter, {AllianceAdmissionData});
}

// No done is passed, since the row has nothing to close; it changes when the list is redrawn.
void AllianceMemberAdmissionList::OnClickReject() { RejectAdmission(AllianceAdmissionData); }

void AllianceMemberAdmissionList::OnClickApprove() { ApproveAdmission(AllianceAdmissionData); }

// ---- The reviewer's letter ------------------------------------------------------------------

void AllianceMemberAdmissionLetterPopup::Awake() {
  PopupController::Awake();
  OnClick(rejectButton.Get(), this, &AllianceMemberAdmissionLetterPopup::OnClickReject);
  OnClick(approveButton.Get(), this, &AllianceMemberAdmissionLetterPopup::OnClickApprove);
  OnClick(backButton.Get(), this, &AllianceMemberAdmissionLetterPopup::OnClickBackButton);
  rejectLabel->SetText(rules::LocalText("String_UI_Alliance", 29011));
  approveLabel->SetText(rules::LocalText("String_UI_Alliance", 29012));
}

// Name and letter were both typed by the applicant, so both are escaped before display.
void AllianceMemberAdmissionLetterPopup::SetInfo(const pc::AllianceAdmission& data) {
  AllianceAdmissionData = data;
  lbName->SetText(
      widgets::EscapeMarkup(data.Lord ? data.Lord->Nickname.value_or("") : std::string()));
  lbIntro->SetText(widgets::EscapeMarkup(data.Intro.value_or("")));
}

void AllianceMemberAdmissionLetterPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (const auto* data = FirstArg<pc::AllianceAdmission>(args)) SetInfo(*data);
}

void AllianceMemberAdmissionLetterPopup::OnClickReject() {
  // The callback closes the popup by type and captures nothing, so it does not depend on this
  // object still being there when the question is answered.
  RejectAdmission(AllianceAdmissionData, [] {
    if (auto* ui = ui::UIManager::instance())
      ui->ClosePopup(ui::PopupType::AllianceMemberAdmissionLetter);
  });
}

void AllianceMemberAdmissionLetterPopup::OnClickApprove() {
  ApproveAdmission(AllianceAdmissionData, [] {
    if (auto* ui = ui::UIManager::instance())
      ui->ClosePopup(ui::PopupType::AllianceMemberAdmissionLetter);
  });
}

void AllianceMemberAdmissionLetterPopup::OnClickBackButton() {
  if (auto* ui = ui::UIManager::instance())
    ui->ClosePopup(ui::PopupType::AllianceMemberAdmissionLetter);
}

// Ties the four popup types to their controllers. The row class is missing here on purpose: it is
// a component that Init places in the grid, not a popup.
void RegisterAllianceAdmissionPopups() {
  using ui::PopupType;
  ui::UIManager::RegisterPopupController<AllianceAdmissionLetterPopup>(
      PopupType::AllianceAdmissionLetter);
  ui::UIManager::RegisterPopupController<AllianceNoAdmissionPopup>(PopupType::AllianceNoAdmission);
  ui::UIManager::RegisterPopupController<AllianceMemberAdmissionPopup>(
      PopupType::AllianceMemberAdmission);
  ui::UIManager::RegisterPopupController<AllianceMemberAdmissionLetterPopup>(
      PopupType::AllianceMemberAdmissionLetter);
}

}  // namespace alliance
