// What the hub's building-move chain asks of the town view, which sits above the hub: the
// town installs these when it registers its screens; unset, the calls do nothing.
#pragma once

#include <functional>

namespace routine {

struct TownMoveHooks {
  std::function<void(bool moving)> onBuildingMove;
  std::function<void()> closeBuildingMovePopup;
  // Drops the icons and gauges over a build point; a moved building's belong to its old point.
  std::function<void(int pointIdx)> clearBuildingParts;
};
TownMoveHooks& GetTownMoveHooks();

}  // namespace routine
