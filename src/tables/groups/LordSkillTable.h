// Table group LordSkill: its container and the records of its sheets.
// Readers: datatables::LordSkillTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/BuffEnums.h"
#include "tables/enums/HeroEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cLordSkill_EffectInfo(F) \
  F(::nDataTables::LordSkillType, LordSkillType, NONE) \
  F(int32_t, SkillLev, NONE) \
  F(::nDataTables::EffectTypeID, EffectTypeID, NONE) \
  F(float, EffectValue, NONE)
#define NDT_REC_cLordSkillAttribute(F) \
  F(::nDataTables::LordSkillType, LordSkillType, NONE) \
  F(::nDataTables::LordSkillCategoryType, LordSkillCategoryType, NONE) \
  F(int32_t, SkillMaxLev, NONE) \
  F(::nDataTables::LordSkillType, SkillReq1, NONE) \
  F(::nDataTables::LordSkillType, SkillReq2, NONE) \
  F(::nDataTables::LordSkillType, SkillReq3, NONE) \
  F(::nDataTables::LordSkillType, SkillReq4, NONE) \
  F(int32_t, SkillSlot, NONE) \
  F(int32_t, LordSkillNameString, NONE) \
  F(int32_t, LordSkillExplainString, NONE) \
  F(int32_t, AllyTechEffectMeasureKey, NONE) \
  F(std::string, LordSkillIMG, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_LordSkill(SHEET, GATHER, PART) \
  SHEET(LordSkill_EffectInfo) \
  SHEET(LordSkillAttribute)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_LordSkill)

class cLordSkillTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_LordSkill)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cLordSkillTable> LordSkillTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cLordSkillTable> table);
}  // namespace datatables
