/*
 * Shows the time left to the raid event's end or start and leads on to the raid and its rewards.
 * Awake wires the buttons, Start calls Init, and Init starts a routine that calls Timer about once
 * a second. Timer checks again on each tick whether the event is open, while the war button and
 * its effect are set in Init alone. The click handlers pass the request to the raid hub or the
 * popup manager, and do nothing when that is absent.
 */
#include "content/event/RaidEventPopup.h"

#include "routine/HubAccess.h"
#include "routine/world/HubWorldRaid.h"
#include "rules/field/MonsterInvade.h"
#include "rules/field/RaidMonsterRules.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"

namespace content {

namespace {

using nDataTables::ActionPointRankingGroupType;
constexpr auto kRaidEventGroup = ActionPointRankingGroupType::APRGT_RaidEvent;

// Looks the popup up again after each wait and ends once it is gone, so no raw pointer is kept
// across the co_await.
engine::Routine RaidCountdown(engine::WeakHandle<RaidEventPopup> weak) {
  for (;;) {
    auto* self = weak.Get();
    if (!self) co_return;
    self->Timer();
    engine::WaitSeconds second{1.0};
    co_await second;
  }
}

ui::UIManager* RaidManager() {
  return ui::UIManager::HasInstance() ? ui::UIManager::instance() : nullptr;
}

}  // namespace

void RaidEventPopup::Awake() {
  PopupController::Awake();
  auto bind = [weak = WeakAs<RaidEventPopup>()](widgets::UIButton& b, void (RaidEventPopup::*m)()) {
    widgets::EventDelegate::Set(b.onClick, [weak, m] {
      if (auto* s = weak.Get()) (s->*m)();
    });
  };
  bind(*warButton, &RaidEventPopup::OnGoToWar);
  bind(*rewardButton, &RaidEventPopup::OnDetailReward);
  bind(*backButton, &RaidEventPopup::OnClickBackButton);
  bind(*closeAllButton, &RaidEventPopup::OnCloseAllPopup);
}

void RaidEventPopup::Start() {
  PopupController::Start();
  Init();
}

void RaidEventPopup::Init() {
  // Without this stop, a second Init would leave two countdowns writing the same label.
  startTimer.Stop();
  startTimer = StartRoutine(RaidCountdown(WeakAs<RaidEventPopup>()));
  const bool open = rules::GameUtils::CheckOpenActionEvent(kRaidEventGroup);
  widgets::SetButtonEnabled(warButton.Get(), open);
  // With the event open and no tickets, the button stays enabled but its effect is off.
  warEffect->SetActive(open && rules::GameUtils::GetRaidTicketCount() > 0);
}

void RaidEventPopup::Timer() {
  const int key = rules::GameUtils::CheckOpenActionEvent(kRaidEventGroup) ? 8 : 9;
  remainTimeLabel->SetText(
      rules::LocalText("String_UI_EventHall", key,
                       rules::GameUtils::GetTimeTextUseNanoSec(
                           rules::GameUtils::GetRemainActionRankingTime(kRaidEventGroup))));
}

void RaidEventPopup::OnDetailReward() {
  if (auto* hub = routine::HubIfAny<routine::HubWorldRaid>()) hub->OpenRaidEventRewardPopup();
}

void RaidEventPopup::OnGoToWar() {
  if (auto* hub = routine::HubIfAny<routine::HubWorldRaid>()) hub->MoveToRaidMonster();
}

void RaidEventPopup::OnClickBackButton() {
  if (auto* m = RaidManager()) m->ClosePopup(ui::PopupType::RaidEvent);
}

void RaidEventPopup::OnCloseAllPopup() {
  if (auto* m = RaidManager()) m->CloseAllPopup();
}

void RegisterRaidEventScreen() {
  ui::UIManager::RegisterPopupController<RaidEventPopup>(ui::PopupType::RaidEvent);
}

}  // namespace content
