/*
 * Presents one alliance's record and offers the actions the player's own standing allows. SetInfo
 * stores the record, passes the members to the panel filler and draws the banner, declaration and
 * buttons in turn; SetQueuedArgs leads to it with arguments held as std::any. An observer on the
 * same object forwards two notifications, one redrawing the banner from the player's own alliance
 * record, the other the declaration. The button handlers work from the stored allianceInfo, so
 * SetInfo has to run before they have a real alliance to act on.
 */
#include "alliance/AllianceInfoPopup.h"

#include <any>

#include "alliance/AllianceMemberPopup.h"
#include "alliance/AllianceScreenKit.h"
#include "base/Format.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "protocol/LoginCommands.h"
#include "routine/HubAccess.h"
#include "routine/alliance/HubAllianceMembership.h"
#include "routine/social/HubMail.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/text/LocalText.h"
#include "rules/text/TextFormat.h"
#include "widgets/Markup.h"

namespace alliance {

namespace pc = packet_client2continent;
using nDataTables::AlliancePrivilegeFunction;

namespace {

// The code compares with this value alone, so any other admission type is handled as free to join.
constexpr uint16_t kRequisite = 1;  // ALAT_Requisite

// Looks the popup up on its own object at each notification instead of keeping a pointer, so a
// notification that finds no popup component is dropped.
class AllianceInfoObserver : public core::GameNotification {
 public:
  void OnModifiedAllianceInfo() override {
    if (auto* p = Popup()) p->OnModifiedAllianceInfo();
  }
  void OnUpdateAllianceDeclare() override {
    if (auto* p = Popup()) p->OnUpdateAllianceDeclare();
  }

 private:
  AllianceInfoPopup* Popup() { return GetObject().GetComponent<AllianceInfoPopup>(); }
};

// Gives an empty string while any record on the way to the nickname is absent. DrawButtons
// compares the result with the leader's nickname, so the message button then shows for any
// alliance whose leader has one.
std::string MyNickname() {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyLordInfo_data || !town->MyLordInfo_data->LordInfo) return {};
  return town->MyLordInfo_data->LordInfo->Nickname.value_or("");
}

}  // namespace

void AllianceInfoPopup::Awake() {
  PopupController::Awake();
  // Added only when the object has none, since a second observer would run each redraw twice.
  if (!GetObject().GetComponent<AllianceInfoObserver>())
    GetObject().AddComponent<AllianceInfoObserver>();
  OnClick(admissionBtton.Get(), this, &AllianceInfoPopup::OnAdmission);
  OnClick(messageToLeaderButton.Get(), this, &AllianceInfoPopup::OnMessageToLeader);
  OnClick(changeDecalareButton.Get(), this, &AllianceInfoPopup::OnClickUpdateAllianceDeclareButton);
  OnClick(backButton.Get(), this, &AllianceInfoPopup::OnClickBackButton);
  OnClick(closeButton.Get(), this, &AllianceInfoPopup::OnClickCloseButton);
  OnClick(allianceMessageButton.Get(), this, &AllianceInfoPopup::OnAllianceMessage);
  OnClick(leaderContactButton.Get(), this, &AllianceInfoPopup::OnLeaderContact);
  OnClick(declareButton.Get(), this, &AllianceInfoPopup::OnClickDeclare);
  if (auto* tween = declareTween.Get()) {
    // The tween's delegate holds a weak handle, so a tween finishing after the popup is gone does
    // nothing.
    auto weak = WeakAs<AllianceInfoPopup>();
    widgets::EventDelegate::Set(tween->onFinished, [weak] {
      if (auto* self = weak.Get()) self->OnFinishTween();
    });
  }
  messageLabel->SetText(rules::LocalText("String_UI_Alliance", 29008));
}

// The order is record, members, level names, online flag. The pointer form of any_cast yields null
// unless the stored type matches exactly, so a single wrong type leaves the popup unfilled instead
// of throwing.
void AllianceInfoPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (args.size() < 4) return;
  const auto* info = std::any_cast<std::shared_ptr<pc::AllianceInfo4Join>>(&args[0]);
  const auto* members = std::any_cast<Members>(&args[1]);
  const auto* names = std::any_cast<std::vector<std::string>>(&args[2]);
  const auto* online = std::any_cast<bool>(&args[3]);
  // The record is itself a shared pointer, so both the cast result and the pointer inside it are
  // tested before the double dereference below.
  if (!info || !*info || !members || !names || !online) return;
  SetInfo(**info, *members, *names, *online);
}

void AllianceInfoPopup::SetInfo(const pc::AllianceInfo4Join& _AllianceInfo,
                                const Members& _LiAllianceLordProfile,
                                const std::vector<std::string>& _LiPrivilegeLevelName,
                                bool _IsShowOnline) {
  // Both fields are set before any drawing, because the Draw methods take no arguments and read
  // them from here.
  allianceInfo = _AllianceInfo;
  isShowOnline = _IsShowOnline;
  // The filler is a static std::function set from elsewhere; calling it while empty would throw,
  // so without one the panel is left as it is.
  if (fillMemberPanel)
    fillMemberPanel(*memberPanel, _LiAllianceLordProfile, _LiPrivilegeLevelName, _IsShowOnline);
  DrawBanner();
  DrawDeclare();
  DrawButtons();
}

bool AllianceInfoPopup::Own() const {
  return rules::GameUtils::CheckMyAlliance(allianceInfo.UUID.value_or(""));
}

void AllianceInfoPopup::DrawBanner() {
  // Names, nicknames and the declaration are other players' texts: escaped before mark-up.
  const std::string initial = widgets::EscapeMarkup(allianceInfo.Initial.value_or(""));
  const std::string name = widgets::EscapeMarkup(allianceInfo.Name.value_or(""));
  lbAllianceName->SetText(rules::GameUtils::GetAllianceInitialWithText(initial, name));
  lbLanguage->SetText(rules::LocalText("String_UI_Alliance", 40004,
                                       rules::GameUtils::GetLanguageString(allianceInfo.Language)));
  lbLeaderName->SetText(
      rules::LocalText("String_UI_Alliance", 40001,
                       widgets::EscapeMarkup(allianceInfo.LeaderNickname.value_or(""))));
  lbMemberCount->SetText(rules::LocalText("String_UI_Alliance", 40003, allianceInfo.MemberCount,
                                          allianceInfo.MaxMemberCount));
  lbPower->SetText(
      rules::LocalText("String_UI_Alliance", 40002, base::Format("{0:##,0}", allianceInfo.Power)));
  const bool requisite = allianceInfo.AdmissionType == kRequisite;
  lbJoinType->SetText(rules::LocalText("String_UI_Alliance", requisite ? 20007 : 20006));
  joinLabel->SetText(rules::LocalText("String_UI_Alliance", requisite ? 100001 : 100040));
  nationalFlagTexture->mainTexture = rules::GameUtils::AllianceNationalFlagTextureName(
      static_cast<nDataTables::AllianceNationalFlagType>(allianceInfo.NationalFlag));
  DrawSymbol(*symbolPos, allianceInfo.Symbol);
}

void AllianceInfoPopup::DrawDeclare() {
  isFullDecalare = false;
  // For the player's own alliance the text comes from the live record, so an edited declaration
  // shows without allianceInfo being refreshed. A foreign alliance, or a missing own record, falls
  // back to the stored copy.
  const pc::AllianceInfo4Join* own = Own() ? rules::MyAllianceRecord() : nullptr;
  lbDecalare->SetText(
      widgets::EscapeMarkup(own ? own->Declare.value_or("") : allianceInfo.Declare.value_or("")));
  // Comes after SetText because the tap area is sized from the text now in the label.
  SizeDeclareCollider();
}

void AllianceInfoPopup::SizeDeclareCollider() {
  SizeColliderToText(lbDecalare.Get(), Collider_Decalare.Get());
}

void AllianceInfoPopup::OnClickDeclare() {
  // The flag is flipped first and then picks the direction: the first tap makes it true and plays
  // forward, the next makes it false and plays in reverse. The arrow follows only when the tween
  // ends, in OnFinishTween.
  isFullDecalare = !isFullDecalare;
  if (auto* tween = declareTween.Get()) {
    if (isFullDecalare)
      tween->PlayForward();
    else
      tween->PlayReverse();
  }
}

void AllianceInfoPopup::OnFinishTween() { TurnArrowWithTween(arrowSprite.Get()); }

void AllianceInfoPopup::OnAllianceMessage() {
  if (auto* ui = ui::UIManager::instance()) ui->OpenNotYetRealization();
}

void AllianceInfoPopup::OnLeaderContact() {
  if (auto* ui = ui::UIManager::instance()) ui->OpenNotYetRealization();
}

void AllianceInfoPopup::DrawButtons() {
  // All three start hidden, so the early return for the online view below leaves none of them
  // showing.
  changeDecalareButton->GetObject().SetActive(false);
  admissionBtton->GetObject().SetActive(false);
  messageToLeaderButton->GetObject().SetActive(false);
  // Another alliance's member list offers none of its applications or rights.
  if (auto* panel = memberPanel->GetComponent<AllianceMemberPopup>())
    panel->ShowOwnAllianceControls(Own());
  if (isShowOnline) return;
  const auto& mine = core::GameData::MyAllianceInfo;
  const auto* profile = mine ? mine->GetMyProfile() : nullptr;
  // Editing takes three things: the alliance is the player's own, a member profile exists, and its
  // level group holds the privilege. The profile test must precede the cast, which dereferences
  // it.
  const bool mayEdit = Own() && profile &&
                       rules::GameUtils::CheckPossiblePrivilegeGroup(
                           static_cast<nDataTables::AlliancePrivilegeLevelGroup>(profile->PGLevel),
                           AlliancePrivilegeFunction::ALPF_ChangeAllianceDeclare);
  changeDecalareButton->GetObject().SetActive(mayEdit);
  // Membership in any alliance hides the join button, not just membership in the one shown.
  admissionBtton->GetObject().SetActive(!rules::GameUtils::CheckJoinAlliance());
  // Hides the button from the leader, who would be writing to himself. The raw nicknames are
  // compared, not the escaped text used for the label.
  messageToLeaderButton->GetObject().SetActive(MyNickname() !=
                                               allianceInfo.LeaderNickname.value_or(""));
}

bool AllianceInfoPopup::CheckForAdmission() const {
  const auto& town = core::GameData::MyTownInfo;
  if (!town) return false;
  // Both minimums are inclusive and both must hold: with a required level of 10, level 10 passes
  // and level 9 fails whatever the power.
  return town->GetCastleLevel() >= allianceInfo.RequisiteTownLevel &&
         town->GetPower() >= allianceInfo.RequisiteTotalPower;
}

bool AllianceInfoPopup::CheckAdmission() const {
  if (rules::GameUtils::CheckJoinAlliance()) return false;
  if (allianceInfo.MemberCount >= allianceInfo.MaxMemberCount) return false;
  // The lord's level and power are looked at only for a requisite alliance; for a free one the
  // first half is already true.
  return allianceInfo.AdmissionType != kRequisite || CheckForAdmission();
}

void AllianceInfoPopup::OnAdmission() {
  if (rules::GameUtils::CheckJoinAlliance()) return;
  // A full alliance is explained by a toast, while a player who already has an alliance gets no
  // message at all.
  if (allianceInfo.MemberCount >= allianceInfo.MaxMemberCount) {
    Toast(rules::LocalText("String_Explain_NotiPopUp", 48));
    return;
  }
  auto* ui = ui::UIManager::instance();
  if (!ui) return;
  if (allianceInfo.AdmissionType != kRequisite) {
    auto weak = WeakAs<AllianceInfoPopup>();
    OkPopup(rules::LocalText("String_UI_OK", 50005), rules::LocalText("String_UI_Alliance", 20026),
            rules::LocalText("String_UI_OK", 50006), [weak] {
              auto* self = weak.Get();
              // The conditions are tested again on confirming, since the player may have joined an
              // alliance while the question was open.
              if (!self || !self->CheckAdmission()) return;
              if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(ui::PopupType::OK);
              if (auto* hub = routine::Hub<routine::HubAllianceMembership>())
                hub->ReqApplyToAlliance(self->allianceInfo, "");
            });
    return;
  }
  // Room and membership were settled above, so here only castle level and power choose between the
  // two popups.
  const ui::PopupType next = CheckForAdmission() ? ui::PopupType::AllianceAdmissionLetter
                                                 : ui::PopupType::AllianceNoAdmission;
  OpenWithArgs(next, {allianceInfo});
}

void AllianceInfoPopup::OnMessageToLeader() {
  if (auto* hub = routine::Hub<routine::HubMail>())
    hub->OpenPopup_MailWrite(allianceInfo.LeaderNickname.value_or(""));
}

void AllianceInfoPopup::OnClickUpdateAllianceDeclareButton() {
  if (auto* ui = ui::UIManager::instance()) ui->MakePopup(ui::PopupType::UpdateAllianceDeclare);
}

void AllianceInfoPopup::OnClickBackButton() {
  if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(ui::PopupType::AllianceInfo);
}

void AllianceInfoPopup::OnClickCloseButton() {
  if (auto* ui = ui::UIManager::instance()) ui->CloseAllPopup();
}

void AllianceInfoPopup::OnModifiedAllianceInfo() {
  const pc::AllianceInfo4Join* own = rules::MyAllianceRecord();
  // The own record is used only when it is the alliance on display; a popup showing a foreign
  // alliance must not be overwritten with the player's own. The null test comes before the UUID is
  // read.
  if (!rules::GameUtils::CheckJoinAlliance() || !own ||
      own->UUID.value_or("") != allianceInfo.UUID.value_or(""))
    return;
  allianceInfo = *own;
  DrawBanner();
}

void AllianceInfoPopup::OnUpdateAllianceDeclare() {
  // No copy into allianceInfo is needed, because DrawDeclare reads the own alliance's text from
  // the live record.
  if (Own()) DrawDeclare();
}

void RegisterAllianceInfoPopup() {
  ui::UIManager::RegisterPopupController<AllianceInfoPopup>(ui::PopupType::AllianceInfo);
}

}  // namespace alliance
