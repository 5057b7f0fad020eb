// Table group Push_Data: its container and the records of its sheets.
// Readers: DataTables::instance().Push_DataTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cPush_Display(F)
CLIENT_RECORD(cPush_Display, NDT_REC_cPush_Display)
#define NDT_REC_cPushContentTemplate_Client(F)
CLIENT_RECORD(cPushContentTemplate_Client, NDT_REC_cPushContentTemplate_Client)
#define NDT_REC_cPushContentTemplate_Server(F)
CLIENT_RECORD(cPushContentTemplate_Server, NDT_REC_cPushContentTemplate_Server)
#define NDT_REC_cPushPlaceholder_Server(F)
CLIENT_RECORD(cPushPlaceholder_Server, NDT_REC_cPushPlaceholder_Server)
#define NDT_REC_cPushString_Server(F)
CLIENT_RECORD(cPushString_Server, NDT_REC_cPushString_Server)
// clang-format on

class cPush_DataTable {
 public:
  std::vector<cPush_Display> Push_Display;
  std::vector<cPushContentTemplate_Client> PushContentTemplate_Client;
  std::vector<cPushContentTemplate_Server> PushContentTemplate_Server;
  std::vector<cPushPlaceholder_Server> PushPlaceholder_Server;
  std::vector<cPushString_Server> PushString_Server;
};

}  // namespace nDataTables
