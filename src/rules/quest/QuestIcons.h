// Quest icons on sprites: a building quest shows its building in the own town's age and nation,
// any other quest the sprite its row names.
//
//   rules::GameUtils::SetQuestIcon(iconSprite, recommendRow);
//
// A building type without an icon row leaves the sprite as it was.
#pragma once

#include "tables/enums/TownEnums.h"

namespace widgets {
class UISprite;
}
namespace nDataTables {
struct cQuest_Normal;
struct cQuest_Recommend;
}  // namespace nDataTables

namespace rules::GameUtils {

// A normal quest keeps the sprite's atlas; a recommended one takes the action-icon atlas.
void SetQuestIcon(widgets::UISprite* iconSprite, const nDataTables::cQuest_Normal& data);
void SetQuestIcon(widgets::UISprite* iconSprite, const nDataTables::cQuest_Recommend& data);
// The building's icon in the own town's age, nation and wannabe nation.
void SetOwnTownBuildingIcon(widgets::UISprite* sprite, nDataTables::BuildingType type);

}  // namespace rules::GameUtils
