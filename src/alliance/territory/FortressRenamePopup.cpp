/*
 * Seeds the rename form from the stored overview and sends the typed name to the hub. SetPopup
 * finds the fortress record by its kind and keeps the shown name as the baseline that
 * OnChangeInput checks each edit against. Sending does not close the form: the name-changed
 * notification does, forwarded by an observer on the same engine object.
 */
#include "alliance/territory/FortressRenamePopup.h"

#include "alliance/AllianceActivityKit.h"
#include "alliance/territory/AllianceTerritoryPopup.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/MyAllianceInfo.h"
#include "protocol/AllianceCommands.h"
#include "routine/HubAccess.h"
#include "routine/alliance/HubAllianceTerritory.h"
#include "routine/world/HubWorldWonder.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/text/LocalText.h"
#include "rules/text/TextCheck.h"
#include "widgets/Markup.h"

namespace alliance {

namespace {

// Looks the popup up on its own engine object for each notification, so it holds no pointer that
// could outlive the popup, and it does nothing when the component is gone.
class FortressRenameObserver : public core::GameNotification {
 public:
  void OnChangeAllianceFortressName() override {
    if (auto* p = GetObject().GetComponent<AllianceTerritoryNameChangePopup>())
      p->OnChangeAllianceFortressName();
  }
};

}  // namespace

void AllianceTerritoryNameChangePopup::Awake() {
  PopupController::Awake();
  // One observer is enough: a second would forward the same notification again and request the
  // overview twice.
  if (!GetObject().GetComponent<FortressRenameObserver>())
    GetObject().AddComponent<FortressRenameObserver>();
  OnClick(button.Get(), this, &AllianceTerritoryNameChangePopup::OnChangeName);
  // The collider is what a disabled button turns off.
  if (!button->GetObject().GetComponent<widgets::BoxCollider>())
    button->GetObject().AddComponent<widgets::BoxCollider>();
  OnInputChange(afterNameInput.Get(), this, &AllianceTerritoryNameChangePopup::OnChangeInput);
  BindAt(this, "BackButton", &AllianceTerritoryNameChangePopup::OnClickBackButton);
}

void AllianceTerritoryNameChangePopup::SetInfo(nDataTables::FieldObjType kind) {
  fieldObjType = kind;
  SetPopup();
}

// Needs fieldObjType set first, either through SetInfo or directly.
void AllianceTerritoryNameChangePopup::SetPopup() {
  help->GetObject().SetActive(false);
  allianceFortressInfo.reset();
  const auto* info = TerritoryOverview();
  if (info && info->FortressInfoList)
    for (const auto& f : *info->FortressInfoList)
      if (f.Type == static_cast<uint16_t>(fieldObjType)) {
        allianceFortressInfo = f;
        break;
      }
  // A missing record and a record without a name both pass an empty name, so the helper has only
  // the kind to go by.
  const std::string shown = rules::GameUtils::GetAllianceFieldObjectName(
      allianceFortressInfo ? allianceFortressInfo->FortressName.value_or("") : "", fieldObjType);
  oldName_ = shown;
  // Only the label gets the escaped text. The input and oldName_ keep the raw name, so the check
  // compares like with like.
  beforeName->SetText(widgets::EscapeMarkup(shown));
  afterNameInput->SetDefaultText(shown);
  afterNameInput->Set(shown, false);
}

void AllianceTerritoryNameChangePopup::OnChangeInput() {
  widgets::UIInput& input = *afterNameInput;
  rules::GameUtils::SetUIInputLimitText(input, core::GameConst::MaxAllianceFortressNameByteLen);
  std::string reason;
  const bool ok =
      rules::GameUtils::CheckStringAllianceFortressName(oldName_, input.Value(), reason);
  button->SetIsEnabled(ok);
  checkOverlap->SetSpriteName(ok ? "icon_ok" : "icon_no");
  help->GetObject().SetActive(!ok);
  if (!ok) help->SetText(reason);
}

void AllianceTerritoryNameChangePopup::OnChangeName() {
  if (auto* hub = routine::Hub<routine::HubAllianceTerritory>())
    hub->ReqChangeAllianceFortressName(fieldObjType, afterNameInput->Value());
}

void AllianceTerritoryNameChangePopup::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::AllianceTerritoryNameChange);
}

void AllianceTerritoryNameChangePopup::OnChangeAllianceFortressName() {
  // Closing comes first, and nothing of this object is read after it.
  OnClickBackButton();
  if (auto* hub = routine::Hub<routine::HubWorldWonder>()) hub->ReqGetAllianceFieldObjInfo();
}

void RegisterFortressRenamePopup() {
  ui::UIManager::RegisterPopupController<AllianceTerritoryNameChangePopup>(
      ui::PopupType::AllianceTerritoryNameChange);
}

}  // namespace alliance
