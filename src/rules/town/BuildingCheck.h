// Whether a building's screen may open: the lord's building of the type is chosen and its state
// gives the refusal, if any. The hub and the UI manager both check with it and show their own
// notices.
//
//   auto check = rules::CheckBuildingForPopup(buildings, BuildingType::BT_Hospital, true);
//   if (check.refusal == rules::BuildingRefusal::None) Open(*check.building);
#pragma once

#include <span>

#include "protocol/CoreRecords.h"
#include "tables/enums/TownEnums.h"

namespace rules {

enum class BuildingRefusal {
  None,           // it can serve: `building` is the chosen one
  NotExist,       // the lord has no building of the type
  Upgrading,      // upgrading, or the gate's damage being repaired
  Treating,       // a hospital that is treating (only when asked to refuse it)
  TreatmentDone,  // a treatment waits to be collected
  WaitCollect,    // crafting or a great man's research waits to be collected
};

struct BuildingCheck {
  BuildingRefusal refusal = BuildingRefusal::NotExist;
  const packet_client2continent::BuildingObj* building = nullptr;  // null when none exists
};

// The only building of the type; among several the first idle one, else the first treating,
// else the first upgrading, else the first. `refuseTreating` also refuses a treating building
// (the hub's check; the UI manager opens the hospital while it treats).
BuildingCheck CheckBuildingForPopup(std::span<const packet_client2continent::BuildingObj> buildings,
                                    nDataTables::BuildingType type, bool refuseTreating);

}  // namespace rules
