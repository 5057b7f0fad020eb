// Table group EmoticonManager: its container and the records of its sheets.
// Readers: DataTables::instance().EmoticonManagerTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/SystemEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cEmoticon_Attribute(F) \
  F(::nDataTables::EmoticonGroupType, EmoticonGroupType, NONE) \
  F(::nDataTables::EmoticonValueType, EmoticonValueType, NONE) \
  F(int32_t, OrderID, NONE) \
  F(std::string, EmoticonFileName, NONE) \
  F(std::string, ReseverdWord, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_EmoticonManager(SHEET, GATHER, PART) \
  SHEET(Emoticon_Attribute)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_EmoticonManager)

class cEmoticonManagerTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_EmoticonManager)
};

}  // namespace nDataTables
