// Table group ContentHelp: its container and the records of its sheets.
// Readers: DataTables::instance().ContentHelpTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cContentHelpMatrix(F)
CLIENT_RECORD(cContentHelpMatrix, NDT_REC_cContentHelpMatrix)
#define NDT_REC_cContentHelpPopUp(F)
CLIENT_RECORD(cContentHelpPopUp, NDT_REC_cContentHelpPopUp)
#define NDT_REC_cContentHelpTab(F)
CLIENT_RECORD(cContentHelpTab, NDT_REC_cContentHelpTab)
#define NDT_REC_cContentHelpTabExplain(F)
CLIENT_RECORD(cContentHelpTabExplain, NDT_REC_cContentHelpTabExplain)
#define NDT_REC_cContentHelpTabLink(F)
CLIENT_RECORD(cContentHelpTabLink, NDT_REC_cContentHelpTabLink)
#define NDT_REC_cHelpDisplayMapping(F)
CLIENT_RECORD(cHelpDisplayMapping, NDT_REC_cHelpDisplayMapping)
// clang-format on

class cContentHelpTable {
 public:
  std::vector<cContentHelpMatrix> ContentHelpMatrix;
  std::vector<cContentHelpPopUp> ContentHelpPopUp;
  std::vector<cContentHelpTab> ContentHelpTab;
  std::vector<cContentHelpTabExplain> ContentHelpTabExplain;
  std::vector<cContentHelpTabLink> ContentHelpTabLink;
  std::vector<cHelpDisplayMapping> HelpDisplayMapping;
};

}  // namespace nDataTables
