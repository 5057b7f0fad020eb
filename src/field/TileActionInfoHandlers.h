// The tile ring's buttons that open information and management screens instead of sending
// troops: the lord, the town's buffs, my troops at the object, the details and functions of
// alliance objects, the palace's war record, posts and ballistas, alliance bookmarks, help,
// and the few entries that only say the function is not available yet. Screens that are not
// built open by popup type and take their set-up arguments queued (in their SetInfo order).
//
//   field::TileActionBtn::infoActions = &field::RunInfoAction;   // InstallFieldContentScreens
//
// Each handler copies what it needs from the ring before closing it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tables/enums/WorldEnums.h"

namespace packet_client2continent {
struct FieldSingleMarch;
struct TroopObj;
}  // namespace packet_client2continent

namespace field {

class TileActionBtn;

// True when the button's type is one of these handlers (it has then run).
bool RunInfoAction(TileActionBtn& ring, nDataTables::FieldActionButtonType type);

// What the handlers reach outside the field's own layers.
struct InfoActionHooks {
  // The own lord screen for the player, else the other lord's information.
  std::function<void(const std::string& lordID)> openLordPopup;
};
InfoActionHooks& GetInfoActionHooks();

// The march record the information popup shows for my troops on a tile: my nickname and
// alliance tag, the troop, arrived, and a line that only ends.
packet_client2continent::FieldSingleMarch MarchRecordForInfo(
    const std::shared_ptr<packet_client2continent::TroopObj>& troop, int64_t endTick);

}  // namespace field
