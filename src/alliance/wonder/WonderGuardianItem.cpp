/*
 * Draws one guardian slot of a wonder and the popup with that slot's details, and sends
 * appointments and dismissals to the hub. A slot stores its records in SetData and draws them when
 * it starts; whether a guardian record is present decides if its button dismisses or appoints.
 * Dismissing takes one confirmation, while appointing goes through the member picker and then a
 * confirmation. Callbacks that run later carry copied values and look up the hub and UI manager
 * again, so they don't depend on the slot still existing. The detail popup gets its data as queued
 * arguments packed by the slot.
 */
#include "alliance/wonder/WonderGuardianItem.h"

#include <algorithm>
#include <any>

#include "alliance/AllianceMemberPopup.h"
#include "alliance/AllianceScreenKit.h"
#include "alliance/wonder/WonderKit.h"
#include "login/LordRelations.h"
#include "login/OtherLordInfo.h"
#include "routine/HubAccess.h"
#include "routine/alliance/HubAllianceMembers.h"
#include "routine/social/HubMail.h"
#include "routine/world/HubWorldWonder.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/field/WonderRules.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/text/LocalText.h"
#include "widgets/Markup.h"

namespace alliance {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;

namespace {

constexpr int kGuardianEffectLabels = 4;

std::string GuardianKindName(const nDataTables::cWonderGuardian_Display& display) {
  return rules::LocalText("String_Name_Wonders", display.WonderObjGuardianNameString);
}

// Without a lord the portrait object is hidden and its texture is left as it was, so an earlier
// hero's picture is not seen on a vacant slot.
void SetGuardianPortrait(widgets::UITexture* texture, const pc::LordProfile* lord) {
  if (!texture) return;
  texture->GetObject().SetActive(lord != nullptr);
  if (lord)
    texture->mainTexture =
        GU::GetSmallGreatManImage(static_cast<nDataTables::GreatManType>(lord->MainGreatmanType));
}

// Asks before appointing; OK sends the appointment and closes the picker.
void ConfirmWonderAppointment(nDataTables::FieldObjType type,
                              nDataTables::WonderObjGuardianType guardian, const std::string& kind,
                              const std::string& lordID, const std::string& nickname) {
  auto* ui = ui::UIManager::instance();
  if (!ui) return;
  // The OK handler runs after this function has returned, so it captures type, guardian and lordID
  // by value. It closes the picker even when there is no hub to send the appointment to.
  ui->OpenOkPopup(rules::LocalText("String_UI_OK", 1),
                  rules::LocalText("String_UI_OK", 2, nickname, kind),
                  rules::LocalText("String_UI_OK", 100022), [type, guardian, lordID] {
                    if (auto* hub = routine::Hub<routine::HubWorldWonder>())
                      hub->ReqSetWonderGuardian(type, guardian, lordID);
                    if (auto* m = ui::UIManager::instance())
                      m->ClosePopup(ui::PopupType::AllianceMember);
                  });
}

}  // namespace

// Labels are children named from "1" up to labelCount, and a missing child or label component is
// created. With four labels and two texts, "1" and "2" are written while "3" and "4" exist but are
// not touched; with six texts the last two are dropped.
void FillWonderEffectLabels(engine::Object& parent, const std::vector<std::string>& texts,
                            int labelCount) {
  const int n = std::min(labelCount, static_cast<int>(texts.size()));
  for (int i = 0; i < labelCount; ++i) {
    engine::Object* o = widgets::FindOrCreatePath(parent, std::to_string(i + 1));
    auto* label = o->GetComponent<widgets::UILabel>();
    if (!label) label = o->AddComponent<widgets::UILabel>();
    if (i < n) label->SetText(texts[i]);
  }
}

// ---- The slot ---------------------------------------------------------------------------------

void WonderGuardianItem::Awake() {
  View::Awake();
  OnClick(btnAppoint.Get(), this, &WonderGuardianItem::OnClickAppointment);
  OnClick(btnInformation.Get(), this, &WonderGuardianItem::OnClickInformation);
}

void WonderGuardianItem::Start() {
  View::Start();
  SetUI();
}

// Only stores the data; a slot that has already started needs SetUI to show it. The guardian
// record is copied, so the pointer has to be valid only during the call, and null marks the slot
// as vacant. The wonder is shared with the caller.
void WonderGuardianItem::SetData(nDataTables::FieldObjType type,
                                 const nDataTables::cWonderGuardian_Display& display,
                                 const pc::WonderGuardianInfo* guardian,
                                 std::shared_ptr<pc::AllianceWonderInfo> wonder) {
  wonderType = type;
  displayData = display;
  guardianData.reset();
  if (guardian) guardianData = *guardian;
  wonderInfo = std::move(wonder);
}

// The checks run left to right, so the null test protects the read of the owner's UUID. All must
// hold: a wonder, membership in an alliance, that alliance being the owner, and the privilege
// group ALPG_R5.
bool WonderGuardianItem::CanAppoint(const pc::AllianceWonderInfo* wonder) {
  return wonder && GU::CheckJoinAlliance() &&
         GU::CheckMyAlliance(wonder::Str(wonder->OwnerAllianceUUID)) &&
         GU::GetMyAlliancePrivilegeLevelGroup() ==
             static_cast<uint16_t>(nDataTables::AlliancePrivilegeLevelGroup::ALPG_R5);
}

std::string WonderGuardianItem::KindName() const { return GuardianKindName(displayData); }

void WonderGuardianItem::SetUI() {
  lbGuardianType->SetText(KindName());
  wonder::SetButtonEnabled(btnAppoint.Get(), CanAppoint(wonderInfo.get()));
  // A guardian record can come without a lord profile. Such a slot still counts as filled: it gets
  // the label of a filled slot, but an empty nickname and no portrait.
  const pc::LordProfile* lord =
      guardianData && guardianData->LordProfile ? guardianData->LordProfile.get() : nullptr;
  if (guardianData) {
    lbBtnAppoint->SetText(wonder::AllianceText(100041));
    lbNickName->SetText(lord ? widgets::EscapeMarkup(wonder::Str(lord->Nickname)) : std::string());
  } else {
    lbBtnAppoint->SetText(wonder::AllianceText(100028));
    lbNickName->SetText(wonder::AllianceText(13));
  }
  SetGuardianPortrait(txGreateman.Get(), guardianData ? lord : nullptr);
}

void WonderGuardianItem::OnClickInformation() {
  std::shared_ptr<pc::LordProfile> lord = guardianData ? guardianData->LordProfile : nullptr;
  const std::string owner = wonderInfo ? wonder::AllianceName(wonderInfo->OwnerAllianceInitial,
                                                              wonderInfo->OwnerAllianceName)
                                       : std::string();
  // WonderGuardianInfoUI::SetQueuedArgs reads these by position and exact type, so order and types
  // must match there: display row, shared_ptr to LordProfile, std::string. A vacant slot passes a
  // null profile, which the popup accepts.
  OpenWithArgs(ui::PopupType::WonderGuardianInfo,
               {std::any(displayData), std::any(lord), std::any(owner)});
}

void WonderGuardianItem::OnClickAppointment() {
  // The right is checked again at the click, because the button state dates from the last SetUI.
  if (!CanAppoint(wonderInfo.get())) return;
  auto* ui = ui::UIManager::instance();
  if (!ui) return;
  const auto type = wonderType;
  const auto guardian = displayData.WonderObjGuardianType;
  // A filled slot offers dismissal and returns, so the member picker opens only for a vacant one.
  if (guardianData) {
    const pc::LordProfile* lord = guardianData->LordProfile.get();
    ui->OpenOkPopup(
        rules::LocalText("String_UI_OK", 3),
        rules::LocalText("String_UI_OK", 4,
                         lord ? widgets::EscapeMarkup(wonder::Str(lord->Nickname)) : std::string(),
                         KindName()),
        rules::LocalText("String_UI_OK", 100026), [type, guardian] {
          if (auto* hub = routine::Hub<routine::HubWorldWonder>())
            hub->ReqClearWonderGuardian(type, guardian);
        });
    return;
  }
  // The picker hands the chosen member back; the slot may be redrawn meanwhile, so the answer
  // carries what it needs instead of the slot.
  const std::string kind = KindName();
  auto choose = [type, guardian, kind](const std::string& lordID, const std::string& nickname) {
    ConfirmWonderAppointment(type, guardian, kind, lordID, nickname);
  };
  if (auto* hub = routine::Hub<routine::HubAllianceMembers>()) hub->ReqAllianceMemberPrivateList();
  if (auto* picker = ui->MakePopup<AllianceBigMemberPopup>(ui::PopupType::AllianceMember))
    picker->SetCB(std::move(choose));
}

void WonderGuardianItem::SelectLordCB(const std::string& lordID, const std::string& nickname) {
  ConfirmWonderAppointment(wonderType, displayData.WonderObjGuardianType, KindName(), lordID,
                           nickname);
}

// ---- The slot in detail -----------------------------------------------------------------------

void WonderGuardianInfoUI::Awake() {
  PopupController::Awake();
  OnClick(btnLordInfo.Get(), this, &WonderGuardianInfoUI::OnClickLordInfo);
  OnClick(btnContact.Get(), this, &WonderGuardianInfoUI::OnClickContact);
  OnClick(backButton.Get(), this, &WonderGuardianInfoUI::OnClickBackButton);
}

void WonderGuardianInfoUI::Start() {
  PopupController::Start();
  // Until SetData has run there is no display row to draw from, so set_ holds the drawing back.
  // When SetData came first, this draws the same data once more.
  if (set_) SetUI();
}

// The pointer form of any_cast gives null on a type mismatch instead of throwing. Only the display
// row is required: without it nothing is set, while a missing lord counts as a vacant slot and a
// missing name as an empty one.
void WonderGuardianInfoUI::SetQueuedArgs(const std::vector<std::any>& args) {
  const auto* display =
      args.size() > 0 ? std::any_cast<nDataTables::cWonderGuardian_Display>(&args[0]) : nullptr;
  const auto* lord =
      args.size() > 1 ? std::any_cast<std::shared_ptr<pc::LordProfile>>(&args[1]) : nullptr;
  const auto* name = args.size() > 2 ? std::any_cast<std::string>(&args[2]) : nullptr;
  if (display) SetData(*display, lord ? *lord : nullptr, name ? *name : std::string());
}

void WonderGuardianInfoUI::SetData(const nDataTables::cWonderGuardian_Display& display,
                                   std::shared_ptr<pc::LordProfile> lord, const std::string& name) {
  displayData = display;
  lordInfo = std::move(lord);
  allianceName = name;
  set_ = true;
  SetUI();
}

void WonderGuardianInfoUI::SetUI() {
  lbAllianceName->SetText(allianceName);
  lbGuardianType->SetText(GuardianKindName(displayData));
  FillWonderEffectLabels(*effects,
                         GU::GetWonderGuardianEffectStringList(displayData.WonderObjGuardianType),
                         kGuardianEffectLabels);
  SetGuardianPortrait(txGreateman.Get(), lordInfo.get());
  lbNickName->SetText(lordInfo ? widgets::EscapeMarkup(wonder::Str(lordInfo->Nickname))
                               : wonder::AllianceText(13));
  // Both buttons act on the lord's profile, so a vacant slot disables them; their handlers test
  // for null as well.
  wonder::SetButtonEnabled(btnLordInfo.Get(), lordInfo != nullptr);
  wonder::SetButtonEnabled(btnContact.Get(), lordInfo != nullptr);
}

void WonderGuardianInfoUI::OnClickLordInfo() {
  if (lordInfo) login::OpenLordPopup(wonder::Str(lordInfo->LordID));
}

void WonderGuardianInfoUI::OnClickContact() {
  if (!lordInfo) return;
  // The mail is addressed with the nickname as received. The markup-escaped form is only for
  // labels, and using it here could change the name.
  if (auto* hub = routine::Hub<routine::HubMail>())
    hub->OpenPopup_MailWrite(wonder::Str(lordInfo->Nickname));
}

void WonderGuardianInfoUI::OnClickBackButton() {
  if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(ui::PopupType::WonderGuardianInfo);
}

void RegisterWonderGuardianInfoUI() {
  ui::UIManager::RegisterPopupController<WonderGuardianInfoUI>(ui::PopupType::WonderGuardianInfo);
}

}  // namespace alliance
