// Table group Statue: its container and the records of its sheets.
// Readers: datatables::StatueTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/BuffEnums.h"
#include "tables/enums/HeroEnums.h"
#include "tables/enums/TownEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cNationStatue(F) \
  F(::nDataTables::NationType, NationType, NONE) \
  F(int32_t, NationStatueName, NONE) \
  F(int32_t, NationStatueExplain, NONE)
#define NDT_REC_cStatueAttribute(F) \
  F(int32_t, OrderIDX, NONE) \
  F(::nDataTables::StatueBuffSkillType, StatueBuffSkillType, NONE) \
  F(::nDataTables::BuffEffectIDType, StatueBuff1, NONE) \
  F(int32_t, StatueBuff1DurationTime, NONE) \
  F(int32_t, StatueBuffNameString, NONE) \
  F(int32_t, StatueBuffExplainString, NONE) \
  F(std::string, BuffIMG, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Statue(SHEET, GATHER, PART) \
  SHEET(NationStatue) \
  SHEET(StatueAttribute)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Statue)

class cStatueTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Statue)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cStatueTable> StatueTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cStatueTable> table);
}  // namespace datatables
