// Table group Push_Data: its container and the records of its sheets.
// Readers: datatables::Push_DataTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/SystemEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cPush_Display(F) \
  F(int32_t, PushGroupIDX, NONE) \
  F(::nDataTables::PushGroupType, PushGroupType, NONE) \
  F(int32_t, GroupNameKey, NONE) \
  F(int32_t, GroupExplainKey, NONE)
#define NDT_REC_cPushContentTemplate_Client(F) \
  F(::nDataTables::PushContentType, PushContentType, NONE) \
  F(::nDataTables::PushGroupType, PushGroupType, NONE) \
  F(std::string, PushTemplateID, NONE) \
  F(std::string, PushPlaceholderKey1, NONE) \
  F(std::string, PushPlaceholderKey2, NONE) \
  F(std::string, PushPlaceholderKey3, NONE) \
  F(std::string, PushPlaceholderKey4, NONE) \
  F(std::string, PushPlaceholderKey5, NONE) \
  F(int32_t, StringKey, NONE)
#define NDT_REC_cPushContentTemplate_Server(F) NDT_REC_cPushContentTemplate_Client(F)
// One text per language, in the sheets' column order (not the enumeration's).
#define NDT_PUSH_LANGUAGE_COLUMNS_(F) \
  F(std::string, SLT_KR, NONE) \
  F(std::string, SLT_US, NONE) \
  F(std::string, SLT_JP, NONE) \
  F(std::string, SLT_CN, NONE) \
  F(std::string, SLT_TW, NONE) \
  F(std::string, SLT_AR, NONE) \
  F(std::string, SLT_DE, NONE) \
  F(std::string, SLT_PT, NONE) \
  F(std::string, SLT_RU, NONE) \
  F(std::string, SLT_TH, NONE) \
  F(std::string, SLT_ID, NONE) \
  F(std::string, SLT_FR, NONE) \
  F(std::string, SLT_VN, NONE) \
  F(std::string, SLT_ES, NONE) \
  F(std::string, SLT_IT, NONE) \
  F(std::string, SLT_TR, NONE)
#define NDT_REC_cPushPlaceholder_Server(F) \
  F(std::string, PlaceholderID, NONE) \
  NDT_PUSH_LANGUAGE_COLUMNS_(F)
#define NDT_REC_cPushString_Server(F) \
  F(int32_t, StringKey, NONE) \
  NDT_PUSH_LANGUAGE_COLUMNS_(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Push_Data(SHEET, GATHER, PART) \
  SHEET(Push_Display) \
  SHEET(PushContentTemplate_Client) \
  SHEET(PushContentTemplate_Server) \
  SHEET(PushPlaceholder_Server) \
  SHEET(PushString_Server)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Push_Data)

class cPush_DataTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Push_Data)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cPush_DataTable> Push_DataTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cPush_DataTable> table);
}  // namespace datatables
