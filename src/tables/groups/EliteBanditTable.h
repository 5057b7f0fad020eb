// Table group EliteBandit: its container and the records of its sheets.
// Readers: DataTables::instance().EliteBanditTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cBanditNest_Attribute(F)
CLIENT_RECORD(cBanditNest_Attribute, NDT_REC_cBanditNest_Attribute)
#define NDT_REC_cBanditNest_CreatRate(F)
CLIENT_RECORD(cBanditNest_CreatRate, NDT_REC_cBanditNest_CreatRate)
#define NDT_REC_cBanditNest_EliteBandit(F)
CLIENT_RECORD(cBanditNest_EliteBandit, NDT_REC_cBanditNest_EliteBandit)
#define NDT_REC_cEliteBandit_Attribute(F)
CLIENT_RECORD(cEliteBandit_Attribute, NDT_REC_cEliteBandit_Attribute)
#define NDT_REC_cEliteBandit_Effect(F)
CLIENT_RECORD(cEliteBandit_Effect, NDT_REC_cEliteBandit_Effect)
#define NDT_REC_cEliteBandit_Reward(F)
CLIENT_RECORD(cEliteBandit_Reward, NDT_REC_cEliteBandit_Reward)
#define NDT_REC_cEliteBandit_Unit(F)
CLIENT_RECORD(cEliteBandit_Unit, NDT_REC_cEliteBandit_Unit)
// clang-format on

class cEliteBanditTable {
 public:
  std::vector<cBanditNest_Attribute> BanditNest_Attribute;
  std::vector<cBanditNest_CreatRate> BanditNest_CreatRate;
  std::vector<cBanditNest_EliteBandit> BanditNest_EliteBandit;
  std::vector<cEliteBandit_Attribute> EliteBandit_Attribute;
  std::vector<cEliteBandit_Effect> EliteBandit_Effect;
  std::vector<cEliteBandit_Reward> EliteBandit_Reward;
  std::vector<cEliteBandit_Unit> EliteBandit_Unit;
};

}  // namespace nDataTables
