// Table group TextFilter: its container and the records of its sheets.
// Readers: DataTables::instance().TextFilterTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cAllowableFilterList(F) \
  F(std::string, AllowablefilterList, NONE)
CLIENT_RECORD(cAllowableFilterList, NDT_REC_cAllowableFilterList)
#define NDT_REC_cChatFilterList(F) \
  F(std::string, ChatfilterList, NONE)
CLIENT_RECORD(cChatFilterList, NDT_REC_cChatFilterList)
#define NDT_REC_cNameFilterList(F) \
  F(std::string, NamefilterList, NONE)
CLIENT_RECORD(cNameFilterList, NDT_REC_cNameFilterList)
// clang-format on

class cTextFilterTable {
 public:
  std::vector<cAllowableFilterList> AllowableFilterList;
  std::vector<cChatFilterList> ChatFilterList;
  std::vector<cNameFilterList> NameFilterList;
};

}  // namespace nDataTables
