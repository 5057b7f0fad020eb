// The HUD's event and package button grid and the mini-game buttons.
#include "ui/HudSupport.h"
#include "ui/MainUI.h"
#include "ui/MainUIParts.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "core/ChattingInfo.h"
#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/MailInfo.h"
#include "core/MyTownInfo.h"
#include "core/services/Hub.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "core/services/Tutorial.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/CoreRecords.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/NotificationRecords.h"
#include "protocol/TroopCommands.h"
#include "rules/device/DeviceSettings.h"
#include "rules/device/SceneUtils.h"
#include "rules/event/EventRules.h"
#include "rules/text/TimeUtils.h"
#include "tables/enums/AllEnums.h"
#include "ui/BuffListPopup.h"
#include "ui/ExLabel.h"
#include "ui/MainUIHammer.h"
#include "ui/NotifyUI.h"
#include "ui/PopupType.h"
#include "ui/ResourceViewUI.h"
#include "ui/Sound.h"
#include "ui/UIManager.h"
#include "ui/UIText.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Markup.h"
#include "widgets/Sprite.h"

namespace ui {

using hud::SetActive;

void MainUI::SetEventButtonGrid() {
  // During the forced tutorial the buttons stay hidden as the set-up left them.
  auto* tutorial = core::services::Get<core::services::Tutorial>();
  if (tutorial && tutorial->PlayingForcedTutorialGroup() > 0) return;
  SetRepresentativePackage();
  SetLimitedPackageButton();
  SetNonRegularEventButton();
  SetNewbieEventButton();
  LimitPackageShopButton();
  SetFreeMiniGameButton();
}

void MainUI::RepositionEventGrids() {
  for (widgets::UIGrid* grid : view->eventGridList) grid->Reposition();
}

void MainUI::SetNonRegularEventButton() {
  SetActive(&view->nonRegularEventBtnObj->GetObject(),
            rules::GameUtils::CheckNonRegularEventEnableState());
  SetActive(view->nonRegularEventNotiObj.Get(),
            rules::GameUtils::CheckNonRegularEventNotiEnableState());
}

void MainUI::SetFreeMiniGameButton() {
  // At most one of the two shows, the slot machine first.
  const bool slot = freeSlotMachine && freeSlotMachine();
  SetActive(&view->objFreeSlotmachine->GetObject(), slot);
  SetActive(&view->objFreeCardGame->GetObject(), !slot && freeCardGame && freeCardGame());
  // The last button of the column: every refresh of it, alone or in the whole set, ends here.
  RepositionEventGrids();
}

void MainUI::OnClickNonRegularEventBtn() {
  auto* hub = core::services::Get<core::services::Hub>();
  auto weak = WeakAs<MainUI>();
  auto next = [weak] {
    if (auto* self = weak.Get()) self->NonRegularEvent();
  };
  if (hub) {
    hub->ReqGetMissionEventRontationInfo(next);
  } else {
    next();
  }
}

void MainUI::NonRegularEvent() {
  const EventHallRoute r =
      RouteNonRegularEvent(eventHallOffers ? eventHallOffers() : EventHallOffers{});
  auto* hub = core::services::Get<core::services::Hub>();
  switch (r.kind) {
    case EventHallRoute::Kind::RequestMissionEvent:
      if (hub) hub->ReqGetMyMissionEventInfoForOpenPopup();
      return;
    case EventHallRoute::Kind::OpenAccrueEvent:
      if (hub) hub->OpenPopupForAccrueEvent(r.eventId);
      return;
    case EventHallRoute::Kind::OpenPopup:
      if (r.popup != PopupType::None) UIManager::instance()->MakePopup(r.popup);
      return;
  }
}

void MainUI::ONClickSlotmachineBtn() { UIManager::instance()->MakePopup(PopupType::SlotMachine); }
void MainUI::ONClickCardGameBtn() { UIManager::instance()->MakePopup(PopupType::CardGame); }

}  // namespace ui
