/*
 * Reduces the irregular events on offer to a list of categories, then turns a list with exactly
 * one entry into a direct route. The offers are a plain snapshot, so the routing itself asks the
 * event rules nothing; CurrentEventHallOffers is the step that fills the snapshot from them. The
 * length of the list decides the outcome, so adding or merging entries changes where the button
 * leads.
 */
#include "ui/EventHall.h"

#include "rules/event/EventSchedule.h"
#include "rules/field/MonsterInvade.h"

namespace ui {

std::vector<EventCategoryType> NonRegularEventCategories(const EventHallOffers& offers) {
  std::vector<EventCategoryType> list;
  if (offers.missionEvent && !offers.missionBetweenStages) {
    list.push_back(EventCategoryType::MissionEvent);
  }
  // One entry per first-charge event: two of them make two entries and so lead to the event list.
  // Attendance below adds a single entry however many groups are open.
  for (int i = 0; i < offers.firstChargeEvents; ++i) list.push_back(EventCategoryType::CashCharge);
  for (const auto& s : offers.seasonalEvents) {
    list.push_back(s.accrue ? EventCategoryType::AccrueEvent : EventCategoryType::SeasonalEvent);
  }
  if (offers.raidRanking) list.push_back(EventCategoryType::ActionRanking);
  if (offers.monsterInvadeRanking) list.push_back(EventCategoryType::ActionRanking);
  if (offers.attendanceGroups > 0) list.push_back(EventCategoryType::AccumAttendance);
  return list;
}

EventHallRoute RouteNonRegularEvent(const EventHallOffers& offers) {
  const std::vector<EventCategoryType> list = NonRegularEventCategories(offers);
  EventHallRoute r;
  if (list.size() != 1) return r;  // none or several: the event list
  // Read only by the seasonal and accrue cases. There the list has one entry, so there is exactly
  // one seasonal event and the front is the one meant.
  const std::string firstSeasonal =
      offers.seasonalEvents.empty() ? std::string() : offers.seasonalEvents.front().EventID;
  switch (list.front()) {
    case EventCategoryType::MissionEvent:
      if (!offers.missionBetweenStages) r.kind = EventHallRoute::Kind::RequestMissionEvent;
      return r;
    case EventCategoryType::CashCharge:
      r.popup = PopupType::FirstChargeEvent;
      return r;
    case EventCategoryType::AccrueEvent:
      r.kind = EventHallRoute::Kind::OpenAccrueEvent;
      r.eventId = firstSeasonal;
      return r;
    case EventCategoryType::ActionRanking:
      // The one ranking that was added: the monster invasion is checked after the raid.
      r.popup = offers.monsterInvadeRanking ? PopupType::EventMonsterInvade : PopupType::RaidEvent;
      return r;
    case EventCategoryType::SeasonalEvent:
      r.popup = PopupType::SeasonalEvent;
      r.eventId = firstSeasonal;
      return r;
    case EventCategoryType::AccumAttendance:
      r.popup = PopupType::AttendanceEvent;
      return r;
    case EventCategoryType::NewbieEvent:
      r.popup = PopupType::None;
      return r;
  }
  return r;
}

EventHallOffers CurrentEventHallOffers() {
  namespace G = rules::GameUtils;
  EventHallOffers offers;
  offers.missionEvent = G::CheckMissionEventEnableState();
  // The stage check is asked only while the mission event is enabled, so this flag is never true
  // without missionEvent.
  offers.missionBetweenStages = offers.missionEvent && G::CheckIsNextMissionEventSetTime();
  offers.firstChargeEvents = static_cast<int>(G::GetFirstChargeEventList().size());
  for (const auto& e : G::GetEnableSeasonalEventInfoList()) {
    // An event without an ID still counts as an offer, under an empty ID.
    const std::string id = e.EventID.value_or("");
    offers.seasonalEvents.push_back({id, G::CheckAccrueEvent(id)});
  }
  offers.raidRanking = G::CheckOpenActionEvent(G::ActionPointRankingGroupType::APRGT_RaidEvent);
  offers.monsterInvadeRanking =
      G::CheckOpenActionEvent(G::ActionPointRankingGroupType::APRGT_MonsterInvadeEvent);
  offers.attendanceGroups = static_cast<int>(G::GetAccumAttendanceEventDataGroupList().size());
  return offers;
}

}  // namespace ui
