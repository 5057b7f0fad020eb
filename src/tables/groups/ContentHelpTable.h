// Table group ContentHelp: its container and the records of its sheets.
// Readers: datatables::ContentHelpTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/SystemEnums.h"
#include "tables/enums/WorldEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cContentHelpMatrix(F) \
  F(int32_t, Column1StringKey, NONE) \
  F(int32_t, Column2StringKey, NONE) \
  F(int32_t, Column3StringKey, NONE)
#define NDT_REC_cContentHelpPopUp(F) \
  F(::nDataTables::ContentHelpGroupType, ContentHelpGroupType, NONE) \
  F(int32_t, ContentHelpMiniTitleStringKey, NONE) \
  F(std::string, HelpPopup_IMG, NONE) \
  F(int32_t, HelpPopUpExplainStringKey, NONE)
#define NDT_REC_cContentHelpTab(F) \
  F(::nDataTables::ContentHelpGroupType, ContentHelpGroupType, NONE) \
  F(::nDataTables::ContentHelpType, ContentHelpType, NONE) \
  F(int32_t, HelpTabStringKey, NONE)
#define NDT_REC_cContentHelpTabExplain(F) \
  F(::nDataTables::ContentHelpGroupType, ContentHelpGroupType, NONE) \
  F(::nDataTables::ContentHelpType, ContentHelpType, NONE) \
  F(int32_t, HelpTabTitleStringKey, NONE) \
  F(std::string, HelpTab_IMG, NONE) \
  F(int32_t, HelpTabExplainStringKey, NONE)
#define NDT_REC_cContentHelpTabLink(F) \
  F(::nDataTables::FieldObjCategoryType, FieldObjCategoryType, NONE) \
  F(::nDataTables::ContentHelpType, ContentHelpType, NONE)
#define NDT_REC_cHelpDisplayMapping(F) \
  F(::nDataTables::ContentHelpGroupType, ContentHelpGroupType, NONE) \
  F(::nDataTables::HelpDisplayType, HelpDisplayType, NONE) \
  F(int32_t, ContentHelpGroupTitleStringKey, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_ContentHelp(SHEET, GATHER, PART) \
  SHEET(ContentHelpMatrix) \
  SHEET(ContentHelpPopUp) \
  SHEET(ContentHelpTab) \
  SHEET(ContentHelpTabExplain) \
  SHEET(ContentHelpTabLink) \
  SHEET(HelpDisplayMapping)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_ContentHelp)

class cContentHelpTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_ContentHelp)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cContentHelpTable> ContentHelpTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cContentHelpTable> table);
}  // namespace datatables
