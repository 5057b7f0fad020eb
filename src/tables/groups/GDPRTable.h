// Table group GDPR: its container and the records of its sheets.
// Readers: DataTables::instance().GDPRTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cGDPR_NationList(F) \
  F(std::string, LanguageCode, NONE)
CLIENT_RECORD(cGDPR_NationList, NDT_REC_cGDPR_NationList)
// clang-format on

class cGDPRTable {
 public:
  std::vector<cGDPR_NationList> GDPR_NationList;
};

}  // namespace nDataTables
