// What a great man's appearance scene asks of the town view, which sits above the hub: the town
// installs it when it registers its screens; unset, the scene skips its town part.
//
//   routine::GetGreatmanSceneHooks().playTownEntrance = &town::PlayGreatmanTownEntrance;
#pragma once

#include <functional>

#include "tables/enums/HeroEnums.h"

namespace routine {

struct GreatmanSceneHooks {
  // The camera follows the great man's town model while he stands for his entrance; false when
  // the town has no model of him (the scene then ends at once).
  std::function<bool(nDataTables::GreatManType)> playTownEntrance;
};
GreatmanSceneHooks& GetGreatmanSceneHooks();

}  // namespace routine
