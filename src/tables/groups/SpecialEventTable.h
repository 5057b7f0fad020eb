// Table group SpecialEvent: its container and the records of its sheets.
// Readers: DataTables::instance().SpecialEventTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cEventNewbie_Attribute(F)
CLIENT_RECORD(cEventNewbie_Attribute, NDT_REC_cEventNewbie_Attribute)
#define NDT_REC_cEventNewbie_Mission(F)
CLIENT_RECORD(cEventNewbie_Mission, NDT_REC_cEventNewbie_Mission)
#define NDT_REC_cEventNewbie_PointMission(F)
CLIENT_RECORD(cEventNewbie_PointMission, NDT_REC_cEventNewbie_PointMission)
// clang-format on

class cSpecialEventTable {
 public:
  std::vector<cEventNewbie_Attribute> EventNewbie_Attribute;
  std::vector<cEventNewbie_Mission> EventNewbie_Mission;
  std::vector<cEventNewbie_PointMission> EventNewbie_PointMission;
};

}  // namespace nDataTables
