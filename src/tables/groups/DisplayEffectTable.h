// Table group DisplayEffect: its container and the records of its sheets.
// Readers: DataTables::instance().DisplayEffectTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/enums/EffectEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cDisplayEffectMapping(F) \
  F(std::string, PrefabRoute, NONE) \
  F(std::string, PrefabName, NONE) \
  F(::nDataTables::DisplayEffect, DisplayEffect, NONE)
CLIENT_RECORD(cDisplayEffectMapping, NDT_REC_cDisplayEffectMapping)
// clang-format on

class cDisplayEffectTable {
 public:
  std::vector<cDisplayEffectMapping> DisplayEffectMapping;
};

}  // namespace nDataTables
