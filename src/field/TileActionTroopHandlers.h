// The tile ring's buttons that lead to sending troops: scouting, attacking, declaring a rally,
// reinforcing, stationing, building and repairing alliance objects, gathering, camping,
// exploring ruins, recalling a march, moving the town, the alliance depot, and the treasure
// skill attack on a town. Each gathers its arguments from what the ring opened on and hands
// over to the march pre-checks and the troop selection; none sends a march itself.
//
//   field::TileActionBtn::troopActions = &field::RunTroopAction;   // InstallTroopSelection
//
// Every handler closes the ring first, except the treasure skill attack.
#pragma once

#include "tables/enums/WorldEnums.h"

namespace field {

class TileActionBtn;

// True when the button's type is one of these handlers (it has then run).
bool RunTroopAction(TileActionBtn& ring, nDataTables::FieldActionButtonType type);

}  // namespace field
