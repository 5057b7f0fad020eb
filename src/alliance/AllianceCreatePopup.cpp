/*
 * Runs the founding form from the first keystroke to the request. Awake wires the controls and the
 * observer, then Start chooses the free or the paid button from the price and makes a first check
 * of the name. Each change of the name is judged locally and also asked of the server, whose
 * answer returns through the observer and sets the button again. OnCreate tests the declaration,
 * membership and gold in that order before it closes the popups and sends the request.
 */
#include "alliance/AllianceCreatePopup.h"

#include "alliance/AllianceScreenKit.h"
#include "base/Format.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/MyTownInfo.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/alliance/HubAllianceLookup.h"
#include "routine/alliance/HubAllianceMembership.h"
#include "routine/item/HubWallet.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/text/LocalText.h"
#include "rules/text/TextCheck.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/AllianceTable.h"

namespace alliance {

namespace {

constexpr int kMinName = core::GameConst::MinAllianceFullNameByteLen;
constexpr int kMaxName = core::GameConst::MaxAllianceFullNameByteLen;

// Sits on the same object as the popup and looks it up at each answer, so it holds no pointer to
// it.
class AllianceCreateObserver : public core::GameNotification {
 public:
  void OnRspCheckAllianceName(bool notExist) override {
    if (auto* p = GetObject().GetComponent<AllianceCreatePopup>())
      p->OnRspCheckAllianceName(notExist);
  }
};

bool NamePasses(const std::string& name) {
  // A lord founding an alliance has no alliance name of his own to compare with.
  return rules::GameUtils::CheckStringAllianceName(std::nullopt, name);
}

}  // namespace

// Only an exact level match counts: a level between two rows doesn't take the lower row's price.
// The first matching row wins.
int AllianceCreatePopup::PriceForCastleLevel(int castleLevel) {
  const auto table = datatables::AllianceTable();
  if (!table) return 0;
  for (const auto& row : table->MakeAlliance)
    if (row.LordTownhallLevel == castleLevel) return row.ConsumGoldCoin;
  return 0;
}

void AllianceCreatePopup::Awake() {
  PopupController::Awake();
  // One observer per object is enough; a second would deliver each server answer twice.
  if (!GetObject().GetComponent<AllianceCreateObserver>())
    GetObject().AddComponent<AllianceCreateObserver>();
  // Both buttons lead to the same handler, because Start leaves only one of them visible.
  OnClick(gFreeBtn.Get(), this, &AllianceCreatePopup::OnCreate);
  OnClick(gConsumeBtn.Get(), this, &AllianceCreatePopup::OnCreate);
  OnClick(backButton.Get(), this, &AllianceCreatePopup::OnClickBackButton);
  OnInputChange(inputName.Get(), this, &AllianceCreatePopup::OnChangeInput);
  OnInputChange(inputDeclare.Get(), this, &AllianceCreatePopup::OnChangeAllianceDeclareInput);
  titleLabel->SetText(rules::LocalText("String_UI_Alliance", 29001));
  freeLabel->SetText(rules::LocalText("String_UI_Alliance", 29004));
  consumeLabel->SetText(rules::LocalText("String_UI_Alliance", 29004));
  inputName->SetDefaultText(rules::LocalText("String_UI_Alliance", 29005));
  inputDeclare->SetDefaultText(rules::LocalText("String_UI_Alliance", 29006));
}

void AllianceCreatePopup::Start() {
  PopupController::Start();
  const auto& town = core::GameData::MyTownInfo;
  iConsumGoldCoin = PriceForCastleLevel(town ? town->GetCastleLevel() : 0);
  const bool free = iConsumGoldCoin == 0;
  gFreeBtn->GetObject().SetActive(free);
  gConsumeBtn->GetObject().SetActive(!free);
  // Must be set before OnChangeInput runs below, since SetButtonEnabled does nothing while
  // `button` is null.
  button = free ? gFreeBtn.Get() : gConsumeBtn.Get();
  lbConsumeGoldCoinValue->SetText(base::Format("{0:##,0}", iConsumGoldCoin));
  lbAdmissionRule->SetText(RuleText());
  OnChangeInput();
}

std::string AllianceCreatePopup::RuleText() const {
  using rules::GameUtils::GetStringCount;
  // The text takes four counts in a fixed order: minimum and maximum with the flag true, then
  // minimum and maximum with it false.
  return rules::LocalText("String_UI_Alliance", 20020, GetStringCount(true, kMinName),
                          GetStringCount(true, kMaxName), GetStringCount(false, kMinName),
                          GetStringCount(false, kMaxName));
}

void AllianceCreatePopup::SetButtonEnabled(bool enabled) {
  if (!button) return;
  // The collider is in place before the state is set, and is added only when missing, so repeated
  // calls don't stack them.
  if (!button->GetObject().GetComponent<widgets::BoxCollider>())
    button->GetObject().AddComponent<widgets::BoxCollider>();
  button->SetIsEnabled(enabled);
}

void AllianceCreatePopup::OnChangeInput() {
  // The limit goes first, so the check, the byte count and the server request below all work on
  // the same text.
  rules::GameUtils::SetUIInputLimitText(*inputName, kMaxName);
  const std::string name = inputName->Value();
  const bool ok = NamePasses(name);
  SetButtonEnabled(ok);
  spOverlapCheck->SetSpriteName(ok ? "icon_ok" : "icon_no");
  lbByte->SetText(
      rules::GameUtils::GetByteCountText(rules::GameUtils::GetByteCount(name), kMaxName));
  // The server is asked even when the local check failed, so its answer alone can't enable the
  // button.
  if (auto* hub = routine::Hub<routine::HubAllianceLookup>()) hub->ReqCheckAllianceName(name);
}

void AllianceCreatePopup::OnRspCheckAllianceName(bool notExist) {
  if (!notExist) {
    SetButtonEnabled(false);
    spOverlapCheck->SetSpriteName("icon_no");
    lbAdmissionRule->SetText(rules::LocalText("String_UI_Alliance", 40051));
    return;
  }
  // A name that is free on the server may still break the local rules, so the text now in the
  // input is checked again.
  SetButtonEnabled(NamePasses(inputName->Value()));
  lbAdmissionRule->SetText(RuleText());
}

void AllianceCreatePopup::OnChangeAllianceDeclareInput() {
  rules::GameUtils::SetUIInputLimitText(*inputDeclare, core::GameConst::MaxAllianceDeclareByteLen);
}

void AllianceCreatePopup::OnCreate() {
  const std::string declare = inputDeclare->Value();
  // A founding alliance has no declaration yet, so an empty one is no repeat of it.
  if (!declare.empty() && !rules::GameUtils::CheckStringAllianceDeclare(std::nullopt, declare))
    return;
  if (rules::GameUtils::CheckJoinAlliance()) {
    OkPopup("", rules::LocalText("String_UI_Alliance", 20014), OkText());
    return;
  }
  auto* hub = routine::Hub<routine::HubCore>();
  if (!hub) return;
  // Gold equal to the price is enough. When it falls short, the purchase popup opens and this form
  // stays open with its text.
  if (rules::GameUtils::GetMyTotalResourceAmount(nDataTables::StackableType::ST_GoldCoin) <
      iConsumGoldCoin) {
    routine::Hub<routine::HubWallet>()->OpenUI_BuyGoldCoinPopup();
    return;
  }
  // The name, like the declaration above, is copied before the popups close, so the request
  // doesn't depend on inputs that are going away.
  const std::string name = inputName->Value();
  if (auto* ui = ui::UIManager::instance()) ui->CloseAllPopup();
  routine::Hub<routine::HubAllianceMembership>()->ReqMakeAlliance(name, declare);
}

void AllianceCreatePopup::OnClickBackButton() {
  if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(ui::PopupType::AllianceCreate);
}

void RegisterAllianceCreatePopup() {
  ui::UIManager::RegisterPopupController<AllianceCreatePopup>(ui::PopupType::AllianceCreate);
}

}  // namespace alliance
