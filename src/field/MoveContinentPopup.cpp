/*
 * Fills the fixed condition labels once when the popup starts, while a routine rewrites the
 * account-age line every second. The button callbacks are bound in Awake, before Start fills
 * anything. The move button decides nothing here: it hands a callback to PossibleMoveContinent,
 * and that callback closes the popup and then sends the request through the observing hub.
 */
#include "field/MoveContinentPopup.h"

#include <cstdint>

#include "base/SaturatingCast.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "protocol/LoginServerRecords.h"
#include "routine/HubAccess.h"
#include "routine/world/HubWorldObserve.h"
#include "rules/device/TableCache.h"
#include "rules/item/WalletUtils.h"
#include "rules/march/MarchWarnings.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/TownHolder.h"

namespace field {

namespace {
constexpr const char* kField = "String_UI_Field";
}

void MoveContinentPopup::Awake() {
  PopupController::Awake();
  // Both click handlers hold only a weak handle, so a click delivered after the popup is gone does
  // nothing.
  auto weak = WeakAs<MoveContinentPopup>();
  widgets::EventDelegate::Set(moveButtonObj->onClick, [weak] {
    if (auto* s = weak.Get()) s->OnMoveContinent();
  });
  widgets::EventDelegate::Set(backButton->onClick, [weak] {
    if (auto* s = weak.Get()) s->OnClickBackButton();
  });
}

void MoveContinentPopup::Start() {
  PopupController::Start();
  OnInit();
  StartRoutine(CreateTimeTimer(this));
}

void MoveContinentPopup::OnInit() {
  using nDataTables::ConstValueType;
  namespace GU = rules::GameUtils;
  explainLabel->SetText(rules::LocalText(
      kField, 64,
      GU::GetAmountStr(GU::GetConstIntValue(ConstValueType::CVT_ContinentMoveLimit_FoodMaxAmount),
                       true)));
  itemCountLabel->SetText(rules::LocalText(
      kField, 10098, GU::GetItemCount(nDataTables::ItemType::IT_ContinentMoveRandom)));
  // The label gets the constant plus one: a limit of 5 is shown as 6.
  levelLimitLabel->SetText(
      rules::LocalText(kField, 20001, core::GameConst::ContinentMoveLimitLevel + 1));
}

void MoveContinentPopup::ShowCreateTimeLimit() {
  namespace GU = rules::GameUtils;
  const auto& login = core::GameData::rspLoginByExtAuthkey;
  const auto* net = core::services::Get<core::services::Transport>();
  // Times are in nanoseconds until ChangeNanoToSec. Without login data the creation time counts as
  // 0, which makes the account look very old and selects the "past the limit" text.
  const int64_t now = net ? net->CurServerTime() : 0;
  const int64_t age =
      GU::ChangeNanoToSec(base::SaturatingSub(now, login ? login->AccountCreateTime : 0));
  const int64_t limit =
      GU::GetConstIntValue(nDataTables::ConstValueType::CVT_ContinentMoveLimit_AccountCreateTime);
  // With a limit of 86400 s, an age of 86399 leaves 1 and shows the remaining time; an age of
  // 86400 leaves 0 and shows the limit itself.
  const int64_t remain = limit - age;
  createTimeLimitLabel->SetText(remain >= 1
                                    ? rules::LocalText(kField, 65, GU::GetTimeTextUseSec(remain))
                                    : rules::LocalText(kField, 66, GU::GetTimeTextUseSec(limit)));
}

engine::Routine MoveContinentPopup::CreateTimeTimer(MoveContinentPopup* self) {
  for (;;) {
    // Shown before the first wait, so the label is filled at once. The loop has no exit of its own
    // and ends only with the popup's routine.
    self->ShowCreateTimeLimit();
    co_await engine::WaitSeconds{1.0};
  }
}

void MoveContinentPopup::OnMoveContinent() {
  // The callback captures nothing and looks up the manager and hub when it runs, so it does not
  // depend on this popup still existing.
  rules::GameUtils::PossibleMoveContinent([] {
    if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(ui::PopupType::MoveContinent);
    if (auto* hub = routine::Hub<routine::HubWorldObserve>()) hub->ReqMoveOutContinent();
  });
}

void MoveContinentPopup::OnClickBackButton() {
  if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(ui::PopupType::MoveContinent);
}

void RegisterMoveContinentPopup() {
  ui::UIManager::RegisterPopupController<MoveContinentPopup>(ui::PopupType::MoveContinent);
}

}  // namespace field
