// Table group StoryDungeon: its container and the records of its sheets.
// Readers: DataTables::instance().StoryDungeonTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"

namespace nDataTables {

// The rows of this group have no fields yet: each data row loads as an empty record, so the
// sheets' layout is still checked. Give a record its F(...) fields, in column order, when its
// columns are needed.

// clang-format off
#define NDT_REC_cStoryChapter_ClearReward(F)
#define NDT_REC_cStoryDungeon_BattleUnit(F)
#define NDT_REC_cStoryDungeon_ChapterDisplay(F)
#define NDT_REC_cStoryDungeon_DATA(F)
#define NDT_REC_cStoryDungeon_Enemy_BattleEffect(F)
#define NDT_REC_cStoryDungeon_MapDisplay(F)
#define NDT_REC_cStoryDungeon_Treatment(F)
#define NDT_REC_cStoryDungeon_UnitGroupSkillDisplay(F)
#define NDT_REC_cStoryDungeonExplore_BattleResult(F)
#define NDT_REC_cStoryDungeonExplore_Boss_BattleResult(F)
#define NDT_REC_cStoryDungeonExplore_GetArtifact(F)
#define NDT_REC_cStoryDungeonExplore_GetItem(F)
#define NDT_REC_cStoryDungeonExplore_GetResource(F)
#define NDT_REC_cStoryDungeonExplore_link(F)
#define NDT_REC_cStoryDungeonExplore_Monsterview(F)
#define NDT_REC_cStoryDungeonExplore_Nomal_ResultRate(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_StoryDungeon(SHEET, GATHER, PART) \
  SHEET(StoryChapter_ClearReward) \
  SHEET(StoryDungeon_BattleUnit) \
  SHEET(StoryDungeon_ChapterDisplay) \
  SHEET(StoryDungeon_DATA) \
  SHEET(StoryDungeon_Enemy_BattleEffect) \
  SHEET(StoryDungeon_MapDisplay) \
  SHEET(StoryDungeon_Treatment) \
  SHEET(StoryDungeon_UnitGroupSkillDisplay) \
  SHEET(StoryDungeonExplore_BattleResult) \
  SHEET(StoryDungeonExplore_Boss_BattleResult) \
  SHEET(StoryDungeonExplore_GetArtifact) \
  SHEET(StoryDungeonExplore_GetItem) \
  SHEET(StoryDungeonExplore_GetResource) \
  SHEET(StoryDungeonExplore_link) \
  SHEET(StoryDungeonExplore_Monsterview) \
  SHEET(StoryDungeonExplore_Nomal_ResultRate)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_StoryDungeon)

class cStoryDungeonTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_StoryDungeon)
};

}  // namespace nDataTables
