// How the world-map, rally, ruin, invasion, dungeon, palace and daily-reset code reads its
// sheets: pure functions over the rows, the positions and the clock passed in.
//
//   int band = datatables::BanditNestBand({0, 999}, 1000, nests->BanditNest_CreatRate.size());
//   int64_t next = datatables::NextRepeatReset(*periods, RepeatWorkType::RWT_DailyQuest, now);
//   if (next == datatables::kNeverDueTick) ...   // no row times that renewal
//
// Ticks are nanoseconds since 1970-01-01 UTC.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tables/groups/EliteBanditTable.h"
#include "tables/groups/MonsterInvadeTable.h"
#include "tables/groups/PalaceTable.h"
#include "tables/groups/RallyTable.h"
#include "tables/groups/RuinsTable.h"
#include "tables/groups/StoryDungeonTable.h"
#include "tables/groups/repeatperiodTable.h"

namespace datatables {

// Monster invasion: the grade reached with lord points and alliance points (both must hold):
// the last qualifying row, else the first row; null for an empty sheet.
const nDataTables::cMonsterInvade_RewardGrade* MonsterInvadeGradeReached(
    const std::vector<nDataTables::cMonsterInvade_RewardGrade>& rows, int64_t lordPoints,
    int64_t alliancePoints);
// The first stage row of a stage number; null when none.
const nDataTables::cMonsterInvade_Stage* FindInvadeStage(
    const std::vector<nDataTables::cMonsterInvade_Stage>& rows, int32_t stage);
// The grade colour of a stage, "ffffff" without a row.
std::string InvadeStageColor(const std::vector<nDataTables::cMonsterInvade_Stage>& rows,
                             int32_t stage);
// The view template of a stage's monster: the default one for an empty or "0" cell.
std::string InvadeMonsterTemplate(const nDataTables::cMonsterInvade_Stage* stage,
                                  const std::string& listedTemplate);

// Rally: the stamina to join against a target kind and level (level 0 counts as 1); 0
// without a row.
int32_t RallyEntryStamina(const std::vector<nDataTables::cMultiMarch_UseStamina>& rows,
                          nDataTables::FieldObjType target, int32_t level);
// The waiting-time choices for a target kind: its own rows, else the FO_None rows.
std::vector<const nDataTables::cRallyStandbyTime*> RallyStandbyChoices(
    const std::vector<nDataTables::cRallyStandbyTime>& rows, nDataTables::FieldObjType target);

// The amount a step shows for a castle level, rounded down; 0 without a correction row.
int64_t RuinsShownAmount(const std::vector<nDataTables::cRuins_CorrectionValue>& corrections,
                         const nDataTables::cRuins_Reward& step, int32_t castleLevel);
// Whether an explore-duration button is disabled with that much time left on the ruin.
bool RuinsDurationDisabled(const nDataTables::cRuins_ExploreTime& row, int64_t secondsLeft);

// Bandit nests: the distance band of a map position (rows = the number of CreatRate rows).
int BanditNestBand(int x, int y, int continentH, int rows);
// The highest nest level with a non-zero rate in the band's row; 3 when all rates are 0.
int HighestBanditNestLevel(const nDataTables::cBanditNest_CreatRate& band);
// A nest's lifetime in seconds: the base plus its level's extra time (the base alone without
// a row).
int64_t BanditNestLifeTimeSec(const std::vector<nDataTables::cBanditNest_Attribute>& rows,
                              int32_t level);

// Repeat periods: the tick that stands for "never", saturated so that no sum wraps negative.
inline constexpr int64_t kNeverDueTick = std::numeric_limits<int64_t>::max();
// The earliest reset of the renewal strictly after `tick`, from its first month row, else its
// first week row, else its first hour row; kNeverDueTick when none times it or the row marks
// nothing.
int64_t NextRepeatReset(const nDataTables::crepeatperiodTable& table,
                        nDataTables::RepeatWorkType type, int64_t tick);

// Story dungeon: the map cell of a stage, four cells a row.
int32_t StoryDungeonMapCell(const nDataTables::cStoryDungeon_MapDisplay& row);
int32_t StoryDungeonMapCell(int32_t x, int32_t y);
// The gold price of the next heal after `healsDone` heals; 0 without a row.
int32_t StoryDungeonHealPrice(const std::vector<nDataTables::cStoryDungeon_Treatment>& rows,
                              int32_t healsDone);

// Palace: the occupation row for a siege that lasted `siegeSeconds` when the palace changed
// hands; null for an empty sheet.
const nDataTables::cPalace_OccupyTime* PalaceOccupyRow(
    const std::vector<nDataTables::cPalace_OccupyTime>& rows, int64_t siegeSeconds);

}  // namespace datatables
