// Table group Artifact: its container and the records of its sheets.
// Readers: DataTables::instance().ArtifactTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"

namespace nDataTables {

// The rows of this group have no fields yet: each data row loads as an empty record, so the
// sheets' layout is still checked. Give a record its F(...) fields, in column order, when its
// columns are needed.

// clang-format off
#define NDT_REC_cArtifact_Attribute(F)
#define NDT_REC_cArtifactCategory(F)
#define NDT_REC_cArtifactDisplay(F)
#define NDT_REC_cArtifactEffect_Grade1(F)
#define NDT_REC_cArtifactEffect_Grade2(F)
#define NDT_REC_cArtifactEffect_Grade3(F)
#define NDT_REC_cArtifactEffect_Grade4(F)
#define NDT_REC_cArtifactEffect_Grade5(F)
#define NDT_REC_cArtifactEffect_Grade6(F)
#define NDT_REC_cArtifactFragment_AddRewardRate(F)
#define NDT_REC_cArtifactFragment_BattleRewardGradeRate(F)
#define NDT_REC_cArtifactFragment_BattleRewardRate(F)
#define NDT_REC_cArtifactFragment_Explore(F)
#define NDT_REC_cArtifactFragment_RewardGradeRate(F)
#define NDT_REC_cArtifactGrade_Rate(F)
#define NDT_REC_cArtifactGrade_UseResource(F)
#define NDT_REC_cArtifactPromotion_Data(F)
#define NDT_REC_cArtifactSet_Attribute(F)
#define NDT_REC_cArtifactSet_Effect(F)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Artifact(SHEET, GATHER, PART) \
  SHEET(Artifact_Attribute) \
  SHEET(ArtifactCategory) \
  SHEET(ArtifactDisplay) \
  SHEET(ArtifactEffect_Grade1) \
  SHEET(ArtifactEffect_Grade2) \
  SHEET(ArtifactEffect_Grade3) \
  SHEET(ArtifactEffect_Grade4) \
  SHEET(ArtifactEffect_Grade5) \
  SHEET(ArtifactEffect_Grade6) \
  SHEET(ArtifactFragment_AddRewardRate) \
  SHEET(ArtifactFragment_BattleRewardGradeRate) \
  SHEET(ArtifactFragment_BattleRewardRate) \
  SHEET(ArtifactFragment_Explore) \
  SHEET(ArtifactFragment_RewardGradeRate) \
  SHEET(ArtifactGrade_Rate) \
  SHEET(ArtifactGrade_UseResource) \
  SHEET(ArtifactPromotion_Data) \
  SHEET(ArtifactSet_Attribute) \
  SHEET(ArtifactSet_Effect)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Artifact)

class cArtifactTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Artifact)
};

}  // namespace nDataTables
