// Table group Artifact: its container and the records of its sheets.
// Readers: DataTables::instance().ArtifactTable()->ListName, searched by the reader itself.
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
#define NDT_REC_cArtifact_Attribute(F)
CLIENT_RECORD(cArtifact_Attribute, NDT_REC_cArtifact_Attribute)
#define NDT_REC_cArtifactCategory(F)
CLIENT_RECORD(cArtifactCategory, NDT_REC_cArtifactCategory)
#define NDT_REC_cArtifactDisplay(F)
CLIENT_RECORD(cArtifactDisplay, NDT_REC_cArtifactDisplay)
#define NDT_REC_cArtifactEffect_Grade1(F)
CLIENT_RECORD(cArtifactEffect_Grade1, NDT_REC_cArtifactEffect_Grade1)
#define NDT_REC_cArtifactEffect_Grade2(F)
CLIENT_RECORD(cArtifactEffect_Grade2, NDT_REC_cArtifactEffect_Grade2)
#define NDT_REC_cArtifactEffect_Grade3(F)
CLIENT_RECORD(cArtifactEffect_Grade3, NDT_REC_cArtifactEffect_Grade3)
#define NDT_REC_cArtifactEffect_Grade4(F)
CLIENT_RECORD(cArtifactEffect_Grade4, NDT_REC_cArtifactEffect_Grade4)
#define NDT_REC_cArtifactEffect_Grade5(F)
CLIENT_RECORD(cArtifactEffect_Grade5, NDT_REC_cArtifactEffect_Grade5)
#define NDT_REC_cArtifactEffect_Grade6(F)
CLIENT_RECORD(cArtifactEffect_Grade6, NDT_REC_cArtifactEffect_Grade6)
#define NDT_REC_cArtifactFragment_AddRewardRate(F)
CLIENT_RECORD(cArtifactFragment_AddRewardRate, NDT_REC_cArtifactFragment_AddRewardRate)
#define NDT_REC_cArtifactFragment_BattleRewardGradeRate(F)
CLIENT_RECORD(cArtifactFragment_BattleRewardGradeRate, NDT_REC_cArtifactFragment_BattleRewardGradeRate)
#define NDT_REC_cArtifactFragment_BattleRewardRate(F)
CLIENT_RECORD(cArtifactFragment_BattleRewardRate, NDT_REC_cArtifactFragment_BattleRewardRate)
#define NDT_REC_cArtifactFragment_Explore(F)
CLIENT_RECORD(cArtifactFragment_Explore, NDT_REC_cArtifactFragment_Explore)
#define NDT_REC_cArtifactFragment_RewardGradeRate(F)
CLIENT_RECORD(cArtifactFragment_RewardGradeRate, NDT_REC_cArtifactFragment_RewardGradeRate)
#define NDT_REC_cArtifactGrade_Rate(F)
CLIENT_RECORD(cArtifactGrade_Rate, NDT_REC_cArtifactGrade_Rate)
#define NDT_REC_cArtifactGrade_UseResource(F)
CLIENT_RECORD(cArtifactGrade_UseResource, NDT_REC_cArtifactGrade_UseResource)
#define NDT_REC_cArtifactPromotion_Data(F)
CLIENT_RECORD(cArtifactPromotion_Data, NDT_REC_cArtifactPromotion_Data)
#define NDT_REC_cArtifactSet_Attribute(F)
CLIENT_RECORD(cArtifactSet_Attribute, NDT_REC_cArtifactSet_Attribute)
#define NDT_REC_cArtifactSet_Effect(F)
CLIENT_RECORD(cArtifactSet_Effect, NDT_REC_cArtifactSet_Effect)
// clang-format on

class cArtifactTable {
 public:
  std::vector<cArtifact_Attribute> Artifact_Attribute;
  std::vector<cArtifactCategory> ArtifactCategory;
  std::vector<cArtifactDisplay> ArtifactDisplay;
  std::vector<cArtifactEffect_Grade1> ArtifactEffect_Grade1;
  std::vector<cArtifactEffect_Grade2> ArtifactEffect_Grade2;
  std::vector<cArtifactEffect_Grade3> ArtifactEffect_Grade3;
  std::vector<cArtifactEffect_Grade4> ArtifactEffect_Grade4;
  std::vector<cArtifactEffect_Grade5> ArtifactEffect_Grade5;
  std::vector<cArtifactEffect_Grade6> ArtifactEffect_Grade6;
  std::vector<cArtifactFragment_AddRewardRate> ArtifactFragment_AddRewardRate;
  std::vector<cArtifactFragment_BattleRewardGradeRate> ArtifactFragment_BattleRewardGradeRate;
  std::vector<cArtifactFragment_BattleRewardRate> ArtifactFragment_BattleRewardRate;
  std::vector<cArtifactFragment_Explore> ArtifactFragment_Explore;
  std::vector<cArtifactFragment_RewardGradeRate> ArtifactFragment_RewardGradeRate;
  std::vector<cArtifactGrade_Rate> ArtifactGrade_Rate;
  std::vector<cArtifactGrade_UseResource> ArtifactGrade_UseResource;
  std::vector<cArtifactPromotion_Data> ArtifactPromotion_Data;
  std::vector<cArtifactSet_Attribute> ArtifactSet_Attribute;
  std::vector<cArtifactSet_Effect> ArtifactSet_Effect;
};

}  // namespace nDataTables
