// Table group FameGrade: its container and the records of its sheets.
// Readers: datatables::FameGradeTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/BuffEnums.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/WorldEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cAlliance_Achievement(F) \
  F(::nDataTables::AllianceAchievementType, AllianceAchievementType, NONE) \
  F(::nDataTables::UserActionType, UserActionType, NONE) \
  F(int32_t, Step, NONE) \
  F(std::string, Purpose, NONE) \
  F(int64_t, PurposeCount, NONE) \
  F(int32_t, FixRewardIDX, NONE) \
  F(int32_t, FameEXP, NONE) \
  F(int32_t, OrderIDX, NONE)
#define NDT_REC_cAlliance_AchievementDisplay(F) \
  F(::nDataTables::AllianceAchievementType, AllianceAchievementType, NONE) \
  F(int32_t, AllianceAchievementName, NONE) \
  F(int32_t, AllianceAchievementExplian, NONE)
#define NDT_REC_cAllianceFameGrade_Attribute(F) \
  F(int32_t, FameGrade, NONE) \
  F(int64_t, NeedAlExp, NONE) \
  F(int32_t, FameGradeName, NONE)
#define NDT_REC_cAllianceFameGrade_Contribute(F) \
  F(int32_t, FoodConsumeValue, NONE) \
  F(float, FoodPickRate, NONE) \
  F(int32_t, WoodConsumeValue, NONE) \
  F(float, WoodPickRate, NONE) \
  F(int32_t, StoneConsumeValue, NONE) \
  F(float, StonePickRate, NONE) \
  F(int32_t, IronConsumeValue, NONE) \
  F(float, IronPickRate, NONE) \
  F(int32_t, SilverCoinConsumeValue, NONE) \
  F(float, SilverCoinPickRate, NONE) \
  F(int32_t, GoldCoinConsumeValue, NONE) \
  F(float, GoldCoinPickRate, NONE) \
  F(int32_t, GainFameEXP, NONE) \
  F(int32_t, GainAllianceCoin, NONE)
#define NDT_REC_cAllianceFameGrade_Effect(F) \
  F(int32_t, FameGrade, NONE) \
  F(::nDataTables::EffectTypeID, EffectTypeID, NONE) \
  F(float, Value, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_FameGrade(SHEET, GATHER, PART) \
  SHEET(Alliance_Achievement) \
  SHEET(Alliance_AchievementDisplay) \
  SHEET(AllianceFameGrade_Attribute) \
  SHEET(AllianceFameGrade_Contribute) \
  SHEET(AllianceFameGrade_Effect)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_FameGrade)

class cFameGradeTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_FameGrade)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cFameGradeTable> FameGradeTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cFameGradeTable> table);
}  // namespace datatables
