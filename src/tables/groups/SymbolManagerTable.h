// Table group SymbolManager: its container and the records of its sheets.
// Readers: datatables::SymbolManagerTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/SystemEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/WorldEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cSymbolManager_Attribute(F) \
  F(::nDataTables::AllianceSymbolOptionType, AllianceSymbolOptionType, NONE) \
  F(::nDataTables::AllianceSymbolValueType, AllianceSymbolValueType, NONE) \
  F(int32_t, AllianceGradeType, NONE) \
  F(std::string, ImageFileName, NONE) \
  F(std::string, ColorCode, NONE) \
  F(std::string, FileName, NONE)
#define NDT_REC_cSymbolManager_CategoryDisplay(F) \
  F(::nDataTables::HeadCategoryType, HeadCategoryType, NONE) \
  F(::nDataTables::AllianceSymbolOptionType, AllianceSymbolOptionType, NONE) \
  F(::nDataTables::AllianceSymbolContentsType, AllianceSymbolContentsType, NONE) \
  F(int32_t, UIUseType, NONE) \
  F(std::string, MaterialName, NONE)
#define NDT_REC_cSymbolManager_GroupMapping(F) \
  F(::nDataTables::UseImageGroupType, UseImageGroupType, NONE) \
  F(::nDataTables::AllianceSymbolOptionGroupType, AllianceSymbolOptionGroupType, NONE) \
  F(::nDataTables::AllianceSymbolValueType, AllianceSymbolValueType, NONE) \
  F(int32_t, UseCheck, NONE)
#define NDT_REC_cSymbolManager_PreSet(F) \
  F(::nDataTables::SymbolPresetType, SymbolPresetType, NONE) \
  F(::nDataTables::AllianceSymbolValueType, AllianceSymbolValueType, NONE)
#define NDT_REC_cSymbolManager_Requirement(F) \
  F(::nDataTables::AllianceSymbolOptionType, AllianceSymbolOptionType, NONE) \
  F(int32_t, Requirement, NONE) \
  F(::nDataTables::AllianceSymbolValueType, DefaultValueType, NONE)
#define NDT_REC_cSymbolManager_RewardDisplay(F) \
  F(int32_t, AllianceGradeType, NONE) \
  F(::nDataTables::AllianceSymbolOptionGroupType, AllianceSymbolOptionGroupType, NONE)
#define NDT_REC_cSymbolManager_UIGTMapping(F) \
  F(::nDataTables::AllianceSymbolOptionType, AllianceSymbolOptionType, NONE) \
  F(::nDataTables::UseImageGroupType, UseImageGroupType, NONE) \
  F(int32_t, NameString, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_SymbolManager(SHEET, GATHER, PART) \
  SHEET(SymbolManager_Attribute) \
  SHEET(SymbolManager_CategoryDisplay) \
  SHEET(SymbolManager_GroupMapping) \
  SHEET(SymbolManager_PreSet) \
  SHEET(SymbolManager_Requirement) \
  SHEET(SymbolManager_RewardDisplay) \
  SHEET(SymbolManager_UIGTMapping)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_SymbolManager)

class cSymbolManagerTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_SymbolManager)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cSymbolManagerTable> SymbolManagerTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cSymbolManagerTable> table);
}  // namespace datatables
