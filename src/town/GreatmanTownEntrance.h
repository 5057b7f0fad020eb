// A new great man's entrance in the town: the camera follows his town model (zoom 0.3 for
// 2.5 s, 0.7 s in and out) with the zoom-in effect on him while he idles for 4.2 s. The hub's
// appearance scene calls it through routine::GreatmanSceneHooks.
//
//   bool shown = town::PlayGreatmanTownEntrance(nDataTables::GreatManType::GMT_Greatman01);
#pragma once

#include "tables/enums/HeroEnums.h"

namespace town {

// False outside the town or without a model of him.
bool PlayGreatmanTownEntrance(nDataTables::GreatManType type);

}  // namespace town
