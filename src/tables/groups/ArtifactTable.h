// Table group Artifact: its container and the records of its sheets.
// Readers: datatables::ArtifactTable()->ListName, searched by the reader itself.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/BuffEnums.h"
#include "tables/enums/HeroEnums.h"
#include "tables/enums/TownEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cArtifact_Attribute(F) \
  F(::nDataTables::ArtifactFragmentNationType, ArtifactFragmentNationType, NONE) \
  F(int32_t, ArtifactLevel, NONE) \
  F(int32_t, ArtifactGradeType, NONE) \
  F(int32_t, ArtifactRequiredExp, NONE) \
  F(int32_t, ArtifactSupplyExp, NONE) \
  F(int32_t, ArtifactLevelUpSilverCoinCost, NONE) \
  F(float, Artifactpower, NONE) \
  F(int64_t, WorldConquestPower, NONE)
#define NDT_REC_cArtifactCategory(F) \
  F(::nDataTables::ArtifactDisplayCategoryType, ArtifactDisplayCategoryType, NONE) \
  F(int32_t, DisplayOder, NONE) \
  F(std::string, CategoryImg, NONE) \
  F(int32_t, CategoryString, NONE) \
  F(std::string, CategoryIconImg, NONE) \
  F(int32_t, CategoryShortString, NONE)
#define NDT_REC_cArtifactDisplay(F) \
  F(::nDataTables::ArtifactType, ArtifactType, NONE) \
  F(::nDataTables::ArtifactDisplayCategoryType, ArtifactDisplayCategoryType, NONE) \
  F(::nDataTables::ArtifactFragmentNationType, ArtifactFragmentNationType, NONE) \
  F(std::string, ArtifactImg, NONE) \
  F(int32_t, ArtifactNameString, NONE) \
  F(int32_t, ArtifactExplainString, NONE)
#define NDT_REC_cArtifactEffect_Grade1(F) \
  F(::nDataTables::ArtifactType, ArtifactType, NONE) \
  F(int32_t, ArtifactGradeType, NONE) \
  F(int32_t, ArtifactLevel, NONE) \
  F(::nDataTables::EffectTypeID, EffectTypeID1, NONE) \
  F(float, EffectValue1, NONE) \
  F(::nDataTables::EffectTypeID, EffectTypeID2, NONE) \
  F(float, EffectValue2, NONE) \
  F(::nDataTables::EffectTypeID, EffectTypeID3, NONE) \
  F(float, EffectValue3, NONE) \
  F(::nDataTables::EffectTypeID, EffectTypeID4, NONE) \
  F(float, EffectValue4, NONE)
#define NDT_REC_cArtifactEffect_Grade2(F) NDT_REC_cArtifactEffect_Grade1(F)
#define NDT_REC_cArtifactEffect_Grade3(F) NDT_REC_cArtifactEffect_Grade1(F)
#define NDT_REC_cArtifactEffect_Grade4(F) NDT_REC_cArtifactEffect_Grade1(F)
#define NDT_REC_cArtifactEffect_Grade5(F) NDT_REC_cArtifactEffect_Grade1(F)
#define NDT_REC_cArtifactEffect_Grade6(F) NDT_REC_cArtifactEffect_Grade1(F)
// The four fragment-rate sheets (AddRewardRate, BattleRewardGradeRate, BattleRewardRate,
// RewardGradeRate) are the server's odds: kept as read, their columns named as the sheets
// name them; nothing in the client reads them.
#define NDT_REC_cArtifactFragment_AddRewardRate(F) \
  F(int32_t, ArtifactGradeType, NONE) \
  F(float, AddRewardRate, NONE)
#define NDT_REC_cArtifactFragment_BattleRewardGradeRate(F) \
  F(int32_t, ArtifactGradeType, NONE) \
  F(float, BasicRewardGradeRate, NONE)
#define NDT_REC_cArtifactFragment_BattleRewardRate(F) \
  F(int32_t, DefCastleLevel, NONE) \
  F(float, GetArtifactFragmentRate_Per, NONE) \
  F(float, GetRewardCountConst_Per, NONE) \
  F(int32_t, MaxGetFragmentCount, NONE)
#define NDT_REC_cArtifactFragment_Explore(F) \
  F(::nDataTables::ArtifactFragmentExploreTimeType, ArtifactFragmentExploreTimeType, NONE) \
  F(float, ExploreWorkAmount, NONE) \
  F(int32_t, ExploreRewardCount, NONE) \
  F(int32_t, LimtTownLevel, NONE)
#define NDT_REC_cArtifactFragment_RewardGradeRate(F) \
  F(::nDataTables::ArtifactFragmentExploreTimeType, ArtifactFragmentExploreTimeType, NONE) \
  F(int32_t, ArtifactGradeType, NONE) \
  F(float, BasicRewardGradeRate, NONE) \
  F(float, AddRewardGradeRate, NONE)
#define NDT_REC_cArtifactGrade_Rate(F) \
  F(int32_t, ArtifactPoint, NONE) \
  F(float, Grade1Rate, NONE) \
  F(float, Grade2Rate, NONE) \
  F(float, Grade3Rate, NONE) \
  F(float, Grade4Rate, NONE) \
  F(float, Grade5Rate, NONE) \
  F(float, Grade6Rate, NONE)
#define NDT_REC_cArtifactGrade_UseResource(F) \
  F(int32_t, ArtifactPoint, NONE) \
  F(::nDataTables::StackableType, NormalArtifactRestorationNeedResourceType, NONE) \
  F(int32_t, NormalArtifactRestorationNeedResourceCount, NONE) \
  F(::nDataTables::StackableType, NationalArtifactRestorationNeedResourceType, NONE) \
  F(int32_t, NationalArtifactRestorationNeedResourceCount, NONE)
#define NDT_REC_cArtifactPromotion_Data(F) \
  F(::nDataTables::ArtifactFragmentNationType, ArtifactFragmentNationType, NONE) \
  F(int32_t, ArtifactGrade, NONE) \
  F(int32_t, ArtifactPromotionExp, NONE) \
  F(int32_t, ArtifactPromotionsilverPrice, NONE)
#define NDT_REC_cArtifactSet_Attribute(F) \
  F(::nDataTables::ArtifactSetGroupType, ArtifactSetGroupType, NONE) \
  F(int32_t, ActiveLimitLevel_Min, NONE) \
  F(int32_t, ArtifactGradeType, NONE) \
  F(::nDataTables::ArtifactType, ArtifactType1, NONE) \
  F(::nDataTables::ArtifactType, ArtifactType2, NONE) \
  F(::nDataTables::ArtifactType, ArtifactType3, NONE) \
  F(::nDataTables::ArtifactType, ArtifactType4, NONE) \
  F(::nDataTables::ArtifactType, ArtifactType5, NONE) \
  F(::nDataTables::ArtifactType, ArtifactType6, NONE) \
  F(int32_t, ArtifactSetGroupIdx, NONE) \
  F(std::string, ArtifactSetImg, NONE) \
  F(::nDataTables::ArtifactDisplayCategoryType, DisplayArtifactCategory, NONE) \
  F(int32_t, ArtifactSetNameString, NONE) \
  F(int32_t, ArtifactSetExplainString, NONE)
#define NDT_REC_cArtifactSet_Effect(F) \
  F(::nDataTables::ArtifactSetGroupType, ArtifactSetGroupType, NONE) \
  F(int32_t, PartEquipCount, NONE) \
  F(::nDataTables::EffectTypeID, EffectTypeID, NONE) \
  F(float, EffectValue, NONE)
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

  // The effects of one artifact as a copy of its grade sheet's row (the grade is not compared).
  struct cArtifactEffect : cArtifactEffect_Grade1 {};
  struct ArtifactEffectString {
    std::string artifactEffectName;
    std::string artifactEffectValue;
  };
  // All zero for a grade outside 1 to 6; null when the grade's sheet has no row for the type
  // and level; a new object on every call.
  std::shared_ptr<cArtifactEffect> GetArtifactEffect(ArtifactType type, int grade, int level) const;
  // The display name and value text of an effect; the effect rules supply them.
  using EffectText = std::function<std::string(EffectTypeID, float)>;
  // One entry per effect slot that is not ETI_None, in slot order.
  std::vector<ArtifactEffectString> GetArtifactEffectStringList(ArtifactType _ArtifactType,
                                                                int _Grade, int _LV,
                                                                const EffectText& name,
                                                                const EffectText& value) const;
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cArtifactTable> ArtifactTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cArtifactTable> table);
}  // namespace datatables
