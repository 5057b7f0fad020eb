/*
 * Gathers the registration of the alliance activity popups into one call, which hands over to each
 * screen group's own function. A new group of activity screens needs its call added here.
 */
#include "alliance/AllianceActivityScreens.h"

#include "alliance/AllianceAchievementPopup.h"
#include "alliance/AllianceEmperorsWayPopups.h"
#include "alliance/AllianceMissionPopups.h"
#include "alliance/AllianceMonsterPopups.h"
#include "alliance/AllianceShopUI.h"
#include "alliance/AllianceWeeklyMissionPopup.h"

namespace alliance {

void RegisterAllianceActivityScreens() {
  RegisterAllianceWeeklyMissionPopups();
  RegisterAllianceEmperorsWayPopups();
  RegisterAllianceMonsterPopups();
  RegisterAllianceMissionPopups();
  RegisterAllianceAchievementPopup();
  RegisterAllianceShopPopups();
}

}  // namespace alliance
