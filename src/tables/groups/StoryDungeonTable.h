// Table group StoryDungeon: its container and the records of its sheets.
// Readers: DataTables::instance().StoryDungeonTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"

namespace nDataTables {

// The rows of this group have no fields yet: each data row loads as an empty record, so the
// sheets' layout is still checked. Give a record its F(...) fields, in column order, when its
// columns are needed.

// clang-format off
#define NDT_REC_cStoryChapter_ClearReward(F)
CLIENT_RECORD(cStoryChapter_ClearReward, NDT_REC_cStoryChapter_ClearReward)
#define NDT_REC_cStoryDungeon_BattleUnit(F)
CLIENT_RECORD(cStoryDungeon_BattleUnit, NDT_REC_cStoryDungeon_BattleUnit)
#define NDT_REC_cStoryDungeon_ChapterDisplay(F)
CLIENT_RECORD(cStoryDungeon_ChapterDisplay, NDT_REC_cStoryDungeon_ChapterDisplay)
#define NDT_REC_cStoryDungeon_DATA(F)
CLIENT_RECORD(cStoryDungeon_DATA, NDT_REC_cStoryDungeon_DATA)
#define NDT_REC_cStoryDungeon_Enemy_BattleEffect(F)
CLIENT_RECORD(cStoryDungeon_Enemy_BattleEffect, NDT_REC_cStoryDungeon_Enemy_BattleEffect)
#define NDT_REC_cStoryDungeon_MapDisplay(F)
CLIENT_RECORD(cStoryDungeon_MapDisplay, NDT_REC_cStoryDungeon_MapDisplay)
#define NDT_REC_cStoryDungeon_Treatment(F)
CLIENT_RECORD(cStoryDungeon_Treatment, NDT_REC_cStoryDungeon_Treatment)
#define NDT_REC_cStoryDungeon_UnitGroupSkillDisplay(F)
CLIENT_RECORD(cStoryDungeon_UnitGroupSkillDisplay, NDT_REC_cStoryDungeon_UnitGroupSkillDisplay)
#define NDT_REC_cStoryDungeonExplore_BattleResult(F)
CLIENT_RECORD(cStoryDungeonExplore_BattleResult, NDT_REC_cStoryDungeonExplore_BattleResult)
#define NDT_REC_cStoryDungeonExplore_Boss_BattleResult(F)
CLIENT_RECORD(cStoryDungeonExplore_Boss_BattleResult, NDT_REC_cStoryDungeonExplore_Boss_BattleResult)
#define NDT_REC_cStoryDungeonExplore_GetArtifact(F)
CLIENT_RECORD(cStoryDungeonExplore_GetArtifact, NDT_REC_cStoryDungeonExplore_GetArtifact)
#define NDT_REC_cStoryDungeonExplore_GetItem(F)
CLIENT_RECORD(cStoryDungeonExplore_GetItem, NDT_REC_cStoryDungeonExplore_GetItem)
#define NDT_REC_cStoryDungeonExplore_GetResource(F)
CLIENT_RECORD(cStoryDungeonExplore_GetResource, NDT_REC_cStoryDungeonExplore_GetResource)
#define NDT_REC_cStoryDungeonExplore_link(F)
CLIENT_RECORD(cStoryDungeonExplore_link, NDT_REC_cStoryDungeonExplore_link)
#define NDT_REC_cStoryDungeonExplore_Monsterview(F)
CLIENT_RECORD(cStoryDungeonExplore_Monsterview, NDT_REC_cStoryDungeonExplore_Monsterview)
#define NDT_REC_cStoryDungeonExplore_Nomal_ResultRate(F)
CLIENT_RECORD(cStoryDungeonExplore_Nomal_ResultRate, NDT_REC_cStoryDungeonExplore_Nomal_ResultRate)
// clang-format on

class cStoryDungeonTable {
 public:
  std::vector<cStoryChapter_ClearReward> StoryChapter_ClearReward;
  std::vector<cStoryDungeon_BattleUnit> StoryDungeon_BattleUnit;
  std::vector<cStoryDungeon_ChapterDisplay> StoryDungeon_ChapterDisplay;
  std::vector<cStoryDungeon_DATA> StoryDungeon_DATA;
  std::vector<cStoryDungeon_Enemy_BattleEffect> StoryDungeon_Enemy_BattleEffect;
  std::vector<cStoryDungeon_MapDisplay> StoryDungeon_MapDisplay;
  std::vector<cStoryDungeon_Treatment> StoryDungeon_Treatment;
  std::vector<cStoryDungeon_UnitGroupSkillDisplay> StoryDungeon_UnitGroupSkillDisplay;
  std::vector<cStoryDungeonExplore_BattleResult> StoryDungeonExplore_BattleResult;
  std::vector<cStoryDungeonExplore_Boss_BattleResult> StoryDungeonExplore_Boss_BattleResult;
  std::vector<cStoryDungeonExplore_GetArtifact> StoryDungeonExplore_GetArtifact;
  std::vector<cStoryDungeonExplore_GetItem> StoryDungeonExplore_GetItem;
  std::vector<cStoryDungeonExplore_GetResource> StoryDungeonExplore_GetResource;
  std::vector<cStoryDungeonExplore_link> StoryDungeonExplore_link;
  std::vector<cStoryDungeonExplore_Monsterview> StoryDungeonExplore_Monsterview;
  std::vector<cStoryDungeonExplore_Nomal_ResultRate> StoryDungeonExplore_Nomal_ResultRate;
};

}  // namespace nDataTables
