// The troop and defence screens of the town: their controllers by popup type, and the openers
// that the town's ring and the building check use.
#pragma once

#include "protocol/CoreRecords.h"

namespace town {

// Called with the town's other popups.
void RegisterTroopPopups();
// The training screen of the barrack (the building check's opener for UnitTraining).
void OpenUnitTraining(const packet_client2continent::BuildingObj& barrack);

}  // namespace town
