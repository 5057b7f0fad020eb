// The picture of one thing the next level of a building unlocks (a building, a unit, a
// technology or a defence weapon), shared by the upgrade screen's unlock panel and the unlock
// card. A building one castle level short of a new age shows its common picture where its
// icon row asks for one.
#pragma once

#include "tables/groups/BuildingTable.h"
#include "widgets/Sprite.h"

namespace town {

// Shows the sprite of the entry's kind, hides the other two and returns the one shown (null
// for a text entry or none).
widgets::UISprite* ShowUnlockIcon(const nDataTables::cBuildnextLevelInfo_Buildings& info,
                                  widgets::UISprite* building, widgets::UISprite* skill,
                                  widgets::UISprite* unit);
void SetUnlockBuildingIcon(widgets::UISprite* sprite, nDataTables::BuildingType type);

}  // namespace town
