// Table group EmoticonManager: its container and the records of its sheets.
// Readers: DataTables::instance().EmoticonManagerTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"

namespace nDataTables {

// The rows of this group have no fields yet: each data row loads as an empty record, so the
// sheets' layout is still checked. Give a record its F(...) fields, in column order, when its
// columns are needed.

// clang-format off
#define NDT_REC_cEmoticon_Attribute(F)
CLIENT_RECORD(cEmoticon_Attribute, NDT_REC_cEmoticon_Attribute)
// clang-format on

class cEmoticonManagerTable {
 public:
  std::vector<cEmoticon_Attribute> Emoticon_Attribute;
};

}  // namespace nDataTables
