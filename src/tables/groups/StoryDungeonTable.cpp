#include "tables/groups/StoryDungeonTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cStoryChapter_ClearReward, NDT_REC_cStoryChapter_ClearReward)
CLIENT_RECORD_DEFINE(cStoryDungeon_BattleUnit, NDT_REC_cStoryDungeon_BattleUnit)
CLIENT_RECORD_DEFINE(cStoryDungeon_ChapterDisplay, NDT_REC_cStoryDungeon_ChapterDisplay)
CLIENT_RECORD_DEFINE(cStoryDungeon_DATA, NDT_REC_cStoryDungeon_DATA)
CLIENT_RECORD_DEFINE(cStoryDungeon_Enemy_BattleEffect, NDT_REC_cStoryDungeon_Enemy_BattleEffect)
CLIENT_RECORD_DEFINE(cStoryDungeon_MapDisplay, NDT_REC_cStoryDungeon_MapDisplay)
CLIENT_RECORD_DEFINE(cStoryDungeon_Treatment, NDT_REC_cStoryDungeon_Treatment)
CLIENT_RECORD_DEFINE(cStoryDungeon_UnitGroupSkillDisplay,
                     NDT_REC_cStoryDungeon_UnitGroupSkillDisplay)
CLIENT_RECORD_DEFINE(cStoryDungeonExplore_BattleResult, NDT_REC_cStoryDungeonExplore_BattleResult)
CLIENT_RECORD_DEFINE(cStoryDungeonExplore_Boss_BattleResult,
                     NDT_REC_cStoryDungeonExplore_Boss_BattleResult)
CLIENT_RECORD_DEFINE(cStoryDungeonExplore_GetArtifact, NDT_REC_cStoryDungeonExplore_GetArtifact)
CLIENT_RECORD_DEFINE(cStoryDungeonExplore_GetItem, NDT_REC_cStoryDungeonExplore_GetItem)
CLIENT_RECORD_DEFINE(cStoryDungeonExplore_GetResource, NDT_REC_cStoryDungeonExplore_GetResource)
CLIENT_RECORD_DEFINE(cStoryDungeonExplore_link, NDT_REC_cStoryDungeonExplore_link)
CLIENT_RECORD_DEFINE(cStoryDungeonExplore_Monsterview, NDT_REC_cStoryDungeonExplore_Monsterview)
CLIENT_RECORD_DEFINE(cStoryDungeonExplore_Nomal_ResultRate,
                     NDT_REC_cStoryDungeonExplore_Nomal_ResultRate)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadStoryDungeonData() {
  auto table = std::make_shared<nDataTables::cStoryDungeonTable>();
  _StoryDungeonTable = table;
  table->StoryChapter_ClearReward =
      TableLoader<nDataTables::cStoryChapter_ClearReward>("StoryDungeon/StoryChapter_ClearReward");
  table->StoryDungeon_BattleUnit =
      TableLoader<nDataTables::cStoryDungeon_BattleUnit>("StoryDungeon/StoryDungeon_BattleUnit");
  table->StoryDungeon_ChapterDisplay = TableLoader<nDataTables::cStoryDungeon_ChapterDisplay>(
      "StoryDungeon/StoryDungeon_ChapterDisplay");
  table->StoryDungeon_DATA =
      TableLoader<nDataTables::cStoryDungeon_DATA>("StoryDungeon/StoryDungeon_DATA");
  table->StoryDungeon_Enemy_BattleEffect =
      TableLoader<nDataTables::cStoryDungeon_Enemy_BattleEffect>(
          "StoryDungeon/StoryDungeon_Enemy_BattleEffect");
  table->StoryDungeon_MapDisplay =
      TableLoader<nDataTables::cStoryDungeon_MapDisplay>("StoryDungeon/StoryDungeon_MapDisplay");
  table->StoryDungeon_Treatment =
      TableLoader<nDataTables::cStoryDungeon_Treatment>("StoryDungeon/StoryDungeon_Treatment");
  table->StoryDungeon_UnitGroupSkillDisplay =
      TableLoader<nDataTables::cStoryDungeon_UnitGroupSkillDisplay>(
          "StoryDungeon/StoryDungeon_UnitGroupSkillDisplay");
  table->StoryDungeonExplore_BattleResult =
      TableLoader<nDataTables::cStoryDungeonExplore_BattleResult>(
          "StoryDungeon/StoryDungeonExplore_BattleResult");
  table->StoryDungeonExplore_Boss_BattleResult =
      TableLoader<nDataTables::cStoryDungeonExplore_Boss_BattleResult>(
          "StoryDungeon/StoryDungeonExplore_Boss_BattleResult");
  table->StoryDungeonExplore_GetArtifact =
      TableLoader<nDataTables::cStoryDungeonExplore_GetArtifact>(
          "StoryDungeon/StoryDungeonExplore_GetArtifact");
  table->StoryDungeonExplore_GetItem = TableLoader<nDataTables::cStoryDungeonExplore_GetItem>(
      "StoryDungeon/StoryDungeonExplore_GetItem");
  table->StoryDungeonExplore_GetResource =
      TableLoader<nDataTables::cStoryDungeonExplore_GetResource>(
          "StoryDungeon/StoryDungeonExplore_GetResource");
  table->StoryDungeonExplore_link =
      TableLoader<nDataTables::cStoryDungeonExplore_link>("StoryDungeon/StoryDungeonExplore_link");
  table->StoryDungeonExplore_Monsterview =
      TableLoader<nDataTables::cStoryDungeonExplore_Monsterview>(
          "StoryDungeon/StoryDungeonExplore_Monsterview");
  table->StoryDungeonExplore_Nomal_ResultRate =
      TableLoader<nDataTables::cStoryDungeonExplore_Nomal_ResultRate>(
          "StoryDungeon/StoryDungeonExplore_Nomal_ResultRate");
}

}  // namespace datatables
