// Table group WorldTreasure: its container and the records of its sheets.
// Readers: datatables::WorldTreasureTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/BuffEnums.h"
#include "tables/enums/EffectEnums.h"
#include "tables/enums/WorldEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cWorldTreasure_Attribute(F) \
  F(::nDataTables::WorldTreasureType, WorldTreasureType, NONE) \
  F(int32_t, WorldTreasureNameString, NONE) \
  F(int32_t, WorldTreasureExplainString, NONE) \
  F(int32_t, WorldTreasureIconOder, NONE) \
  F(std::string, WorldTreasure3dMapping, NONE) \
  F(std::string, WorldTreasureIconIMG, NONE)
// Links a treasure and a slot to a skill. A treasure can have several rows, so a search needs the
// slot as well. WorldTreasureSkillType is the key to carry on to the skill records below.
#define NDT_REC_cWorldTreasure_SkillMapping(F) \
  F(::nDataTables::WorldTreasureType, WorldTreasureType, NONE) \
  F(::nDataTables::WorldTreasureSkillSlotType, WorldTreasureSkillSlotType, NONE) \
  F(::nDataTables::WorldTreasureSkillTypeGroup, WorldTreasureSkillGroup, NONE) \
  F(::nDataTables::WorldTreasureSkillType, WorldTreasureSkillType, NONE)
// Keyed by drop grade, not by treasure. The record gives no scale for the probability, so confirm
// in the reader whether 1 or 100 means certain before editing values.
#define NDT_REC_cWorldTreasureDropPhase(F) \
  F(::nDataTables::WorldTreasureDropGradeType, WorldTreasureDropGradeType, NONE) \
  F(int32_t, FieldTreasureBoxCreateCount, NONE) \
  F(float, WorldTreasureDrapProbability, NONE)
// CoolTimeSec is in whole seconds, so five minutes is 300. DurationActiveSkillType is an enum, not
// a length of time.
#define NDT_REC_cWorldTreasureSkill_Active(F) \
  F(::nDataTables::WorldTreasureSkillType, WorldTreasureSkillType, NONE) \
  F(::nDataTables::ActiveEffectType, ActiveEffectType, NONE) \
  F(::nDataTables::DurationActiveSkillType, DurationActiveSkillType, NONE) \
  F(int32_t, SkillLevelLimit, NONE) \
  F(float, EffectValue, NONE) \
  F(int32_t, CoolTimeSec, NONE)
// Names a buff by id and has no strength column, unlike the Active and Passive records with their
// EffectValue. Cooldown and duration are separate int32_t columns in seconds.
#define NDT_REC_cWorldTreasureSkill_Buff(F) \
  F(::nDataTables::WorldTreasureSkillType, WorldTreasureSkillType, NONE) \
  F(int32_t, SkillLevelLimit, NONE) \
  F(::nDataTables::BuffEffectIDType, BuffEffectIDType, NONE) \
  F(int32_t, CoolTimeSec, NONE) \
  F(int32_t, DurationTimeSec, NONE)
// Keyed by effect, not by skill, so two skills whose buffs have the same effect share one display
// row.
#define NDT_REC_cWorldTreasureSkill_BuffFieldDisplay(F) \
  F(::nDataTables::EffectTypeID, EffectTypeID, NONE) \
  F(::nDataTables::DisplayEffect, WorldTreasureSkillBuffEffect, NONE)
// Has no level limit, cooldown or duration, so code that handles all three skill kinds cannot
// expect those fields here.
#define NDT_REC_cWorldTreasureSkill_Passive(F) \
  F(::nDataTables::WorldTreasureSkillType, WorldTreasureSkillType, NONE) \
  F(::nDataTables::EffectTypeID, EffectTypeID, NONE) \
  F(float, EffectValue, NONE)
// Holds two pairs of direction and effect: one for the skill and one for its lasting active part.
// The two text keys are spelled WorldTreasurSkill, and readers have to use exactly that spelling.
#define NDT_REC_cWorldTreasureSkillDisplay(F) \
  F(::nDataTables::WorldTreasureSkillType, WorldTreasureSkillType, NONE) \
  F(int32_t, WorldTreasurSkillNameString, NONE) \
  F(int32_t, WorldTreasurSkillExplainString, NONE) \
  F(std::string, WorldTreasureSkillIcon, NONE) \
  F(::nDataTables::DisplayDirection, WorldTreasureDisplayDirection, NONE) \
  F(::nDataTables::DisplayEffect, WorldTreasureSkillDisplayEffect, NONE) \
  F(::nDataTables::DisplayDirection, DurationActiveSkillDirectionDisplayDirection, NONE) \
  F(::nDataTables::DisplayEffect, DurationActiveSkillDisplayEffect, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_WorldTreasure(SHEET, GATHER, PART) \
  SHEET(WorldTreasure_Attribute) \
  SHEET(WorldTreasure_SkillMapping) \
  SHEET(WorldTreasureDropPhase) \
  SHEET(WorldTreasureSkill_Active) \
  SHEET(WorldTreasureSkill_Buff) \
  SHEET(WorldTreasureSkill_BuffFieldDisplay) \
  SHEET(WorldTreasureSkill_Passive) \
  SHEET(WorldTreasureSkillDisplay)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_WorldTreasure)

class cWorldTreasureTable {
 public:
  // Active, Buff and Passive rows are in three separate lists that share the skill type as key. A
  // skill missing from one may be in another, so a general lookup has to try all three.
  NDT_GROUP_LISTS(NDT_GROUP_WorldTreasure)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
// Shared ownership: hold the handle while using references to rows, and fetch it again to see a
// container installed later.
std::shared_ptr<nDataTables::cWorldTreasureTable> WorldTreasureTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cWorldTreasureTable> table);
}  // namespace datatables
