// The HUD's event and package button grid and the mini-game buttons.
#include "ui/HudSupport.h"
#include "ui/MainUI.h"
#include "ui/MainUIParts.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "base/Format.h"
#include "core/ChattingInfo.h"
#include "core/EventInfo.h"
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
  // Returning here skips every refresh below, and with them the grid layout that
  // SetFreeMiniGameButton does last. A missing tutorial service counts as no tutorial running.
  if (tutorial && tutorial->PlayingForcedTutorialGroup() > 0) return;
  SetRepresentativePackage();
  SetLimitedPackageButton();
  SetNonRegularEventButton();
  SetNewbieEventButton();
  LimitPackageShopButton();
  // Stays last because it lays out the grids, which has to follow the calls that show or hide
  // buttons. A refresh added after it would leave its button where the old layout put it.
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
  // The card game's check is not even called while the slot machine is free, since !slot ends the
  // condition first. A check that is not set counts as no free game, so with neither set both
  // buttons are hidden.
  SetActive(&view->objFreeCardGame->GetObject(), !slot && freeCardGame && freeCardGame());
  // The last button of the column: every refresh of it, alone or in the whole set, ends here.
  RepositionEventGrids();
}

void MainUI::OnClickNonRegularEventBtn() {
  auto* hub = core::services::Get<core::services::Hub>();
  // The hub is handed the callback and may run it after this HUD is gone. The weak handle then
  // turns the answer into a no-op.
  auto weak = WeakAs<MainUI>();
  auto next = [weak] {
    if (auto* self = weak.Get()) self->NonRegularEvent();
  };
  if (hub) {
    hub->ReqGetMissionEventRontationInfo(next);
  } else {
    // Without a hub nothing can be asked, so the route is chosen from what the client already
    // holds.
    next();
  }
}

namespace {

// The one event of the hall opened straight from the HUD, with what its popup shows.
void OpenLoneEvent(const EventHallRoute& r) {
  namespace G = rules::GameUtils;
  auto* ui = UIManager::instance();
  const auto withArgs = [ui](PopupType type, std::vector<std::any> args) {
    // The cast passes the popup's number on as it is, so PopupType and HubPopup must agree on the
    // number of each popup opened this way.
    ui->OpenPopupWithArgs(static_cast<core::services::HubPopup>(type), false, args);
  };
  switch (r.popup) {
    case PopupType::None:
      return;
    case PopupType::FirstChargeEvent: {
      const auto& list = G::GetFirstChargeEventList();
      // Just the first entry is shown. An empty list opens nothing.
      if (!list.empty()) withArgs(r.popup, {list.front()});
      return;
    }
    case PopupType::AttendanceEvent: {
      const auto groups = G::GetAccumAttendanceEventDataGroupList();
      // The first group may come without data, so it is tested before it is dereferenced.
      if (!groups.empty() && groups.front().accumAttendanceEventData)
        ui->MakePopup(r.popup, false, {*groups.front().accumAttendanceEventData});
      return;
    }
    case PopupType::SeasonalEvent: {
      // A copy, because r refers to a local of NonRegularEvent that may be gone by the time the
      // hub calls open.
      const std::string id = r.eventId;
      const auto open = [id] {
        // The manager is looked up again at this point instead of using the captured ui pointer,
        // which might not outlive the wait.
        if (!UIManager::HasInstance()) return;
        // If the list holds no entry for the event, the popup still opens, with the id alone.
        core::SeasonEventSubInfo shown{id, nullptr};
        for (const auto& sub : core::GameData::EventInfo->seasonEventSubInfoList)
          if (sub.eventID == id) {
            shown = sub;
            break;
          }
        UIManager::instance()->OpenPopupWithArgs(
            static_cast<core::services::HubPopup>(PopupType::SeasonalEvent), false, {shown});
      };
      // An event past those asked ahead is asked now and opens with its answer.
      if (auto* hub = core::services::Get<core::services::Hub>())
        hub->EnsureSeasonEventSubInfo(id, open);
      else
        open();
      return;
    }
    default:
      ui->MakePopup(r.popup);
      return;
  }
}

}  // namespace

void MainUI::NonRegularEvent() {
  // With eventHallOffers unset the route is worked out from default offers.
  const EventHallRoute r =
      RouteNonRegularEvent(eventHallOffers ? eventHallOffers() : EventHallOffers{});
  auto* hub = core::services::Get<core::services::Hub>();
  switch (r.kind) {
    // The first two kinds go through the hub and do nothing without one. The third opens its popup
    // from here.
    case EventHallRoute::Kind::RequestMissionEvent:
      if (hub) hub->ReqGetMyMissionEventInfoForOpenPopup();
      return;
    case EventHallRoute::Kind::OpenAccrueEvent:
      if (hub) hub->OpenPopupForAccrueEvent(r.eventId);
      return;
    case EventHallRoute::Kind::OpenPopup:
      OpenLoneEvent(r);
      return;
  }
}

void MainUI::ONClickSlotmachineBtn() { UIManager::instance()->MakePopup(PopupType::SlotMachine); }
void MainUI::ONClickCardGameBtn() { UIManager::instance()->MakePopup(PopupType::CardGame); }

}  // namespace ui
