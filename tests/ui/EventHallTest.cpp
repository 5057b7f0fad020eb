// Event-hall routing: one running event opens directly, none or several open the list.
#include <gtest/gtest.h>

#include "ui/EventHall.h"

namespace ui {
namespace {

TEST(EventHallTest, OneEventOpensDirectlyNoneOrSeveralOpenTheList) {
  using K = EventHallRoute::Kind;
  // The popup column is checked for every kind, so the rows that open no popup themselves, accrue
  // and mission, still expect EventList there.
  struct Case {
    const char* name;
    EventHallOffers offers;
    K kind;
    PopupType popup;
    const char* eventId;
  };
  // A default-built offer holds no events. The last case relies on this, since nothing below fills
  // in none.
  EventHallOffers onlyInvasion, bothRankings, onlyRaid, chargeAndSeasonal, onlySeasonal, onlyAccrue,
      mission, missionBetween, attendance, none;
  onlyInvasion.monsterInvadeRanking = true;
  bothRankings.raidRanking = bothRankings.monsterInvadeRanking = true;
  onlyRaid.raidRanking = true;
  // One first-charge event and one seasonal event make two offers of different sorts, so the list
  // opens.
  chargeAndSeasonal.firstChargeEvents = 1;
  chargeAndSeasonal.seasonalEvents = {{"41", false}};
  onlySeasonal.seasonalEvents = {{"41", false}};
  // Only the flag separates this from onlySeasonal: true takes the accrue route with id 42, false
  // opens the seasonal popup with id 41.
  onlyAccrue.seasonalEvents = {{"42", true}};
  mission.missionEvent = true;
  missionBetween.missionEvent = missionBetween.missionBetweenStages = true;
  // Two attendance groups still count as a single offer and open their popup directly.
  attendance.attendanceGroups = 2;
  const Case cases[] = {
      {"only the invasion ranking", onlyInvasion, K::OpenPopup, PopupType::EventMonsterInvade, ""},
      {"both rankings", bothRankings, K::OpenPopup, PopupType::EventList, ""},
      {"only the raid ranking", onlyRaid, K::OpenPopup, PopupType::RaidEvent, ""},
      {"first charge and seasonal", chargeAndSeasonal, K::OpenPopup, PopupType::EventList, ""},
      {"one seasonal", onlySeasonal, K::OpenPopup, PopupType::SeasonalEvent, "41"},
      {"one accrue", onlyAccrue, K::OpenAccrueEvent, PopupType::EventList, "42"},
      {"mission", mission, K::RequestMissionEvent, PopupType::EventList, ""},
      {"mission between stages", missionBetween, K::OpenPopup, PopupType::EventList, ""},
      {"attendance", attendance, K::OpenPopup, PopupType::AttendanceEvent, ""},
      {"nothing", none, K::OpenPopup, PopupType::EventList, ""},
  };
  for (const Case& c : cases) {
    const EventHallRoute r = RouteNonRegularEvent(c.offers);
    // These checks are non-fatal, so one wrong row doesn't hide the others, and the name tells
    // which row failed.
    EXPECT_EQ(r.kind, c.kind) << c.name;
    EXPECT_EQ(r.popup, c.popup) << c.name;
    EXPECT_EQ(r.eventId, c.eventId) << c.name;
  }
}

}  // namespace
}  // namespace ui
