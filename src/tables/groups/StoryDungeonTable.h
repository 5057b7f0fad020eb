// Table group StoryDungeon: its container and the records of its sheets.
// Readers: datatables::StoryDungeonTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/BuffEnums.h"
#include "tables/enums/EffectEnums.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/UnitEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cStoryChapter_ClearReward(F) \
  F(::nDataTables::StoryDungeonChapterType, StoryDungeonChapterType, NONE) \
  F(int32_t, FixReward, NONE)
#define NDT_REC_cStoryDungeon_BattleUnit(F) \
  F(int32_t, Unit_IDX, NONE) \
  F(::nDataTables::UnitType, UnitType, NONE) \
  F(int32_t, UnitTypeCount, NONE)
#define NDT_REC_cStoryDungeon_ChapterDisplay(F) \
  F(::nDataTables::StoryDungeonChapterType, StoryDungeonChapterType, NONE) \
  F(int32_t, StoryDungeonChapterName, NONE) \
  F(std::string, StoryDungeonMainUIBackGround, NONE) \
  F(std::string, StoryDungeonProgressionBackGround, NONE) \
  F(int32_t, ChapterDifficult, NONE) \
  F(std::string, Bgm, NONE)
#define NDT_REC_cStoryDungeon_DATA(F) \
  F(::nDataTables::StoryDungeonChapterType, StoryDungeonChapterType, NONE) \
  F(int32_t, StoryDungeonStage_IDX, NONE) \
  F(int32_t, DungeonExploreCount, NONE) \
  F(int32_t, OnceUseDungeonTicket, NONE) \
  F(int32_t, MaxLimitUnitCount, NONE) \
  F(::nDataTables::BuildingType, LimitBuildingType, NONE) \
  F(int32_t, LimitBuildingLevel, NONE) \
  F(int32_t, FirstClearFixReward, NONE) \
  F(int32_t, StoryDungeonStageName, NONE) \
  F(std::string, StoryDungeonMonsterName, NONE) \
  F(std::string, StoryDungeonMonsterImage, NONE) \
  F(int32_t, NormalBattleStandard, NONE) \
  F(int32_t, StageTeirDisplay, NONE)
#define NDT_REC_cStoryDungeon_Enemy_BattleEffect(F) \
  F(int32_t, Effect_IDX, NONE) \
  F(::nDataTables::EffectTypeID, EffectTypeID, NONE) \
  F(float, EffectAmount_1, NONE)
#define NDT_REC_cStoryDungeon_MapDisplay(F) \
  F(::nDataTables::StoryDungeonChapterType, StoryDungeonChapterType, NONE) \
  F(int32_t, StoryDungeonType, NONE) \
  F(int32_t, StoryDungeonMapX, NONE) \
  F(int32_t, StoryDungeonMapY, NONE)
#define NDT_REC_cStoryDungeon_Treatment(F) \
  F(int32_t, TreatmentCount, NONE) \
  F(int32_t, UseGoldCoinCount, NONE)
#define NDT_REC_cStoryDungeon_UnitGroupSkillDisplay(F) \
  F(::nDataTables::UnitGroupSkill, UnitGroupSkill, NONE) \
  F(std::string, SkillIcon, NONE) \
  F(int32_t, SkillNameStringKey, NONE) \
  F(::nDataTables::DisplayEffect, AttackEffect, NONE) \
  F(::nDataTables::DisplayEffect, BeShotEffect, NONE)
#define NDT_REC_cStoryDungeonExplore_BattleResult(F) \
  F(int32_t, StoryDungeonStage_IDX, NONE) \
  F(int32_t, BattleRound, NONE) \
  F(int32_t, WinReward_RandomFix, NONE) \
  F(int32_t, WinReward_Fix, NONE) \
  F(int32_t, WinReward_Random, NONE) \
  F(int32_t, BattleUnit_IDX, NONE) \
  F(int32_t, BattleEffect_IDX, NONE)
#define NDT_REC_cStoryDungeonExplore_Boss_BattleResult(F) \
  F(int32_t, StoryDungeonStage_IDX, NONE) \
  F(int32_t, BossBattleRound, NONE) \
  F(int32_t, BossWinReward_RandomFix, NONE) \
  F(int32_t, BossWinReward_Fix, NONE) \
  F(int32_t, BossWinReward_Random, NONE) \
  F(int32_t, BattleUnit_IDX, NONE) \
  F(int32_t, BattleEffect_IDX, NONE)
#define NDT_REC_cStoryDungeonExplore_GetArtifact(F) \
  F(int32_t, StoryDungeonStage_IDX, NONE) \
  F(int32_t, RandomFixReward_Artifact, NONE) \
  F(int32_t, FixReward_Artifact, NONE) \
  F(int32_t, RandomReward_Artifact, NONE)
#define NDT_REC_cStoryDungeonExplore_GetItem(F) \
  F(int32_t, StoryDungeonStage_IDX, NONE) \
  F(int32_t, RandomFixReward_Item, NONE) \
  F(int32_t, FixReward_Item, NONE) \
  F(int32_t, RandomReward_Item, NONE)
#define NDT_REC_cStoryDungeonExplore_GetResource(F) \
  F(int32_t, StoryDungeonStage_IDX, NONE) \
  F(int32_t, RandomFixReward_Resource, NONE) \
  F(int32_t, FixReward_Resource, NONE) \
  F(int32_t, RandomReward_Resource, NONE)
#define NDT_REC_cStoryDungeonExplore_link(F) \
  F(::nDataTables::UnitType, UnitType, NONE) \
  F(std::string, UnitPrefabsName, NONE)
#define NDT_REC_cStoryDungeonExplore_Monsterview(F) \
  F(int32_t, StoryDungeonType, NONE) \
  F(int32_t, BattleType, NONE) \
  F(::nDataTables::UnitType, UnitType1, NONE) \
  F(::nDataTables::UnitType, UnitType2, NONE) \
  F(::nDataTables::UnitType, UnitType3, NONE) \
  F(::nDataTables::UnitType, UnitType4, NONE) \
  F(::nDataTables::UnitType, UnitType5, NONE) \
  F(::nDataTables::UnitType, UnitType6, NONE)
#define NDT_REC_cStoryDungeonExplore_Nomal_ResultRate(F) \
  F(int32_t, StoryDungeonStage_IDX, NONE) \
  F(float, NoneResultRate, NONE) \
  F(float, GetResourceResultRate, NONE) \
  F(float, GetArtifactResultRate, NONE) \
  F(float, GetItemResultRate, NONE) \
  F(float, BattleResultRate, NONE)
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

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cStoryDungeonTable> StoryDungeonTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cStoryDungeonTable> table);
}  // namespace datatables
