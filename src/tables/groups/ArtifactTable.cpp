#include "tables/groups/ArtifactTable.h"

#include <memory>

#include "tables/DataTables.h"

namespace nDataTables {

CLIENT_RECORD_DEFINE(cArtifact_Attribute, NDT_REC_cArtifact_Attribute)
CLIENT_RECORD_DEFINE(cArtifactCategory, NDT_REC_cArtifactCategory)
CLIENT_RECORD_DEFINE(cArtifactDisplay, NDT_REC_cArtifactDisplay)
CLIENT_RECORD_DEFINE(cArtifactEffect_Grade1, NDT_REC_cArtifactEffect_Grade1)
CLIENT_RECORD_DEFINE(cArtifactEffect_Grade2, NDT_REC_cArtifactEffect_Grade2)
CLIENT_RECORD_DEFINE(cArtifactEffect_Grade3, NDT_REC_cArtifactEffect_Grade3)
CLIENT_RECORD_DEFINE(cArtifactEffect_Grade4, NDT_REC_cArtifactEffect_Grade4)
CLIENT_RECORD_DEFINE(cArtifactEffect_Grade5, NDT_REC_cArtifactEffect_Grade5)
CLIENT_RECORD_DEFINE(cArtifactEffect_Grade6, NDT_REC_cArtifactEffect_Grade6)
CLIENT_RECORD_DEFINE(cArtifactFragment_AddRewardRate, NDT_REC_cArtifactFragment_AddRewardRate)
CLIENT_RECORD_DEFINE(cArtifactFragment_BattleRewardGradeRate,
                     NDT_REC_cArtifactFragment_BattleRewardGradeRate)
CLIENT_RECORD_DEFINE(cArtifactFragment_BattleRewardRate, NDT_REC_cArtifactFragment_BattleRewardRate)
CLIENT_RECORD_DEFINE(cArtifactFragment_Explore, NDT_REC_cArtifactFragment_Explore)
CLIENT_RECORD_DEFINE(cArtifactFragment_RewardGradeRate, NDT_REC_cArtifactFragment_RewardGradeRate)
CLIENT_RECORD_DEFINE(cArtifactGrade_Rate, NDT_REC_cArtifactGrade_Rate)
CLIENT_RECORD_DEFINE(cArtifactGrade_UseResource, NDT_REC_cArtifactGrade_UseResource)
CLIENT_RECORD_DEFINE(cArtifactPromotion_Data, NDT_REC_cArtifactPromotion_Data)
CLIENT_RECORD_DEFINE(cArtifactSet_Attribute, NDT_REC_cArtifactSet_Attribute)
CLIENT_RECORD_DEFINE(cArtifactSet_Effect, NDT_REC_cArtifactSet_Effect)

}  // namespace nDataTables

namespace datatables {

void DataTables::LoadArtifactData() {
  auto table = std::make_shared<nDataTables::cArtifactTable>();
  _ArtifactTable = table;
  table->Artifact_Attribute =
      TableLoader<nDataTables::cArtifact_Attribute>("Artifact/Artifact_Attribute");
  table->ArtifactCategory =
      TableLoader<nDataTables::cArtifactCategory>("Artifact/ArtifactCategory");
  table->ArtifactDisplay = TableLoader<nDataTables::cArtifactDisplay>("Artifact/ArtifactDisplay");
  table->ArtifactEffect_Grade1 =
      TableLoader<nDataTables::cArtifactEffect_Grade1>("Artifact/ArtifactEffect_Grade1");
  table->ArtifactEffect_Grade2 =
      TableLoader<nDataTables::cArtifactEffect_Grade2>("Artifact/ArtifactEffect_Grade2");
  table->ArtifactEffect_Grade3 =
      TableLoader<nDataTables::cArtifactEffect_Grade3>("Artifact/ArtifactEffect_Grade3");
  table->ArtifactEffect_Grade4 =
      TableLoader<nDataTables::cArtifactEffect_Grade4>("Artifact/ArtifactEffect_Grade4");
  table->ArtifactEffect_Grade5 =
      TableLoader<nDataTables::cArtifactEffect_Grade5>("Artifact/ArtifactEffect_Grade5");
  table->ArtifactEffect_Grade6 =
      TableLoader<nDataTables::cArtifactEffect_Grade6>("Artifact/ArtifactEffect_Grade6");
  table->ArtifactFragment_AddRewardRate = TableLoader<nDataTables::cArtifactFragment_AddRewardRate>(
      "Artifact/ArtifactFragment_AddRewardRate");
  table->ArtifactFragment_BattleRewardGradeRate =
      TableLoader<nDataTables::cArtifactFragment_BattleRewardGradeRate>(
          "Artifact/ArtifactFragment_BattleRewardGradeRate");
  table->ArtifactFragment_BattleRewardRate =
      TableLoader<nDataTables::cArtifactFragment_BattleRewardRate>(
          "Artifact/ArtifactFragment_BattleRewardRate");
  table->ArtifactFragment_Explore =
      TableLoader<nDataTables::cArtifactFragment_Explore>("Artifact/ArtifactFragment_Explore");
  table->ArtifactFragment_RewardGradeRate =
      TableLoader<nDataTables::cArtifactFragment_RewardGradeRate>(
          "Artifact/ArtifactFragment_RewardGradeRate");
  table->ArtifactGrade_Rate =
      TableLoader<nDataTables::cArtifactGrade_Rate>("Artifact/ArtifactGrade_Rate");
  table->ArtifactGrade_UseResource =
      TableLoader<nDataTables::cArtifactGrade_UseResource>("Artifact/ArtifactGrade_UseResource");
  table->ArtifactPromotion_Data =
      TableLoader<nDataTables::cArtifactPromotion_Data>("Artifact/ArtifactPromotion_Data");
  table->ArtifactSet_Attribute =
      TableLoader<nDataTables::cArtifactSet_Attribute>("Artifact/ArtifactSet_Attribute");
  table->ArtifactSet_Effect =
      TableLoader<nDataTables::cArtifactSet_Effect>("Artifact/ArtifactSet_Effect");
}

}  // namespace datatables
