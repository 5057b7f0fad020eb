// One stage of the story dungeon as its screens show it: the stage's row, its map cell's row,
// its cell number on the chapter's 4 x 3 map and its 1-based place in the chapter.
#pragma once

#include "rules/battle/StoryDungeonRules.h"
#include "tables/groups/StoryDungeonTable.h"

namespace battle {

using rules::GameUtils::StoryDungeonStageState;

struct cStoryDungeonDataGroup {
  nDataTables::cStoryDungeon_DATA storyDungeonData;
  nDataTables::cStoryDungeon_MapDisplay mapDisplay;
  int32_t indexInMap = 0;
  int32_t indexInChapter = 0;
};

// The stage's row and the map row of its index (left empty when there is none).
cStoryDungeonDataGroup MakeStoryDungeonDataGroup(const nDataTables::cStoryDungeon_DATA& row);

}  // namespace battle
