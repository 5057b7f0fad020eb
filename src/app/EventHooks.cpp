/*
 * Fills the static callbacks through which the lobby UI and the event-notice rules reach event
 * data, and registers the event screens and the ticket shop. The callbacks capture nothing and
 * read core::GameData or the rules when they are called, so the UI sees the state of that moment,
 * not of installation. InstallEventHooks and UninstallEventHooks are a pair: a callback added to
 * the first needs its reset in the second.
 */
#include "app/EventHooks.h"

#include <limits>

#include "content/event/AccrueRewardPopups.h"
#include "content/event/AttendanceScreens.h"
#include "content/event/CardGameScreens.h"
#include "content/event/EventHallUI.h"
#include "content/event/EventRankingPopups.h"
#include "content/event/RaidEventPopup.h"
#include "content/event/MissionEventScreens.h"
#include "content/event/MonsterInvadePopups.h"
#include "content/event/SeasonalEventScreens.h"
#include "content/event/SlotMachineScreens.h"
#include "content/shop/TicketShopUI.h"
#include "core/EventInfo.h"
#include "core/GameData.h"
#include "protocol/EventCommands.h"
#include "rules/event/AttendanceRules.h"
#include "rules/event/EventRules.h"
#include "rules/event/EventSchedule.h"
#include "rules/event/RankingEventRules.h"
#include "ui/BuffListPopup.h"
#include "ui/EventHall.h"
#include "ui/HudWidgets.h"
#include "ui/MainUI.h"
#include "ui/NotifyUI.h"

namespace app {

void InstallEventHooks() {
  content::RegisterEventHallScreens();
  content::RegisterAccrueRewardScreens();
  content::RegisterEventRankingScreens();
  content::RegisterRaidEventScreen();
  content::RegisterMissionEventScreens();
  content::RegisterMonsterInvadeScreens();
  content::RegisterSeasonalEventScreens();
  content::RegisterAttendanceScreens();
  content::RegisterSlotMachineScreens();
  content::RegisterCardGameScreens();
  content::RegisterTicketShop();
  // The item view's card ticket opens the ticket shop on its card-game tab.
  ui::ItemViewUI::setCardGameTab = [](engine::Object& shop) {
    // The hook receives a plain engine object, so the shop component is looked up first; an object
    // without one is left alone.
    if (auto* t = shop.GetComponent<content::TicketShopUI>())
      t->SetStartTab(content::TicketShopUI::TicketShopType::CardGameTicket);
  };
  ui::MainUI::offerRules.canTakeGoldShopFreeGift = [] {
    return rules::CheckCanTakeGoldShopFreeGift();
  };
  ui::MainUI::eventHallOffers = &ui::CurrentEventHallOffers;
  ui::MainUI::offerRules.newbieEventEnable = &rules::GameUtils::CheckNewbieEventEnableState;
  ui::MainUI::offerRules.newbieEventRewardAble = &rules::GameUtils::CheckNewbieEventRewardAbleState;
  // The end of each seasonal event that grants a buff. A buff event the seasonal list does not
  // name still shows the icon: it counts towards the end of time.
  ui::MainUI::eventBuffEnds = [] {
    // With three sub-infos, one without a reply, one with buffs whose event ends at 500 and one
    // with buffs but no match in the list, the result is 500 and the int64 maximum.
    std::vector<int64_t> ends;
    const auto& events = *core::GameData::EventInfo;
    for (const auto& sub : events.seasonEventSubInfoList) {
      const auto& rsp = sub.rspGetSeasonEventSubInfo_data;
      // A missing reply, a missing buff list and an empty one all mean that no buff is known, so
      // the event adds no end time.
      if (!rsp || !rsp->BuffTypeEventList || rsp->BuffTypeEventList->empty()) continue;
      bool named = false;
      // The search does not stop at the first match: an ID listed twice adds both end times.
      for (const auto& e : events.seasonalEventList)
        if (e.EventID.value_or("") == sub.eventID) {
          ends.push_back(e.EndTime);
          named = true;
        }
      if (!named) ends.push_back(std::numeric_limits<int64_t>::max());
    }
    return ends;
  };
  // Unlike eventBuffEnds, this passes on entries whose reply is still unset, so the reader has to
  // check for that.
  ui::LobbyBuffInfoUI::seasonEventSubInfos = [] {
    std::vector<ui::LobbyBuffInfoUI::SeasonEventSubInfo> list;
    for (const auto& sub : core::GameData::EventInfo->seasonEventSubInfoList)
      list.push_back({sub.eventID, sub.rspGetSeasonEventSubInfo_data});
    return list;
  };
  // The reference matters: a copy would take the two callbacks and leave the shared hooks
  // unchanged.
  auto& notices = rules::GameUtils::GetStartEventNoticeHooks();
  notices.raid = [] {
    ui::NotifyUI::OpenNotifyPopup(std::make_shared<ui::NotifyObj>(ui::eNotifyType::RaidMonster));
  };
  notices.invade = [](const std::string& text) {
    ui::NotifyUI::OpenNotifyPopup(
        std::make_shared<ui::NotifyObj>(ui::eNotifyType::MonsterInvade, text));
  };
}

// Resets the callbacks only; the screen registrations stay as they are. Fields of offerRules are
// cleared one by one, so others in that struct keep their values.
void UninstallEventHooks() {
  ui::ItemViewUI::setCardGameTab = nullptr;
  ui::MainUI::eventHallOffers = nullptr;
  ui::MainUI::offerRules.newbieEventEnable = nullptr;
  ui::MainUI::offerRules.newbieEventRewardAble = nullptr;
  ui::MainUI::offerRules.canTakeGoldShopFreeGift = nullptr;
  ui::MainUI::eventBuffEnds = nullptr;
  ui::LobbyBuffInfoUI::seasonEventSubInfos = nullptr;
  // Replaces the whole struct, which also clears any notice hook set elsewhere.
  rules::GameUtils::GetStartEventNoticeHooks() = {};
}

}  // namespace app
