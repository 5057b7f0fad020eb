// Where the HUD's event-hall button leads: straight into the one irregular event that runs,
// or to the event list when none or several do.
//
//   ui::EventHallOffers offers;  offers.monsterInvadeRanking = true;
//   ui::EventHallRoute r = ui::RouteNonRegularEvent(offers);   // opens EventMonsterInvade
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/event/EventRules.h"
#include "ui/PopupType.h"

namespace ui {

// The irregular events on offer, as the event rules report them.
struct EventHallOffers {
  bool missionEvent = false;          // enabled
  bool missionBetweenStages = false;  // the next stage is being set
  int firstChargeEvents = 0;
  struct Seasonal {
    std::string EventID;
    bool accrue = false;  // an accrue event rather than a seasonal one
  };
  std::vector<Seasonal> seasonalEvents;  // the enabled ones, in order
  bool raidRanking = false;
  bool monsterInvadeRanking = false;
  int attendanceGroups = 0;
};

using rules::GameUtils::EventCategoryType;

struct EventHallRoute {
  enum class Kind { OpenPopup, RequestMissionEvent, OpenAccrueEvent } kind = Kind::OpenPopup;
  PopupType popup = PopupType::EventList;
  std::string eventId;  // the accrue or seasonal event opened
};

// The categories in button order, and the route they give.
std::vector<EventCategoryType> NonRegularEventCategories(const EventHallOffers& offers);
EventHallRoute RouteNonRegularEvent(const EventHallOffers& offers);
// What the event rules report now (the main HUD's source).
EventHallOffers CurrentEventHallOffers();

}  // namespace ui
