// Table group Lord: its container and the records of its sheets.
// Readers: datatables::LordTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/EffectEnums.h"
#include "tables/enums/HeroEnums.h"
#include "tables/enums/TownEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cAnotherDetailGroupDisplay(F) \
  F(int32_t, SortOrder, NONE) \
  F(::nDataTables::LordDetailGroup, LordDetailGroup, NONE) \
  F(int32_t, String_Key, NONE)
#define NDT_REC_cAnotherDetailItemDisplay(F) \
  F(int32_t, SortOrder, NONE) \
  F(::nDataTables::LordDetailGroup, LordDetailGroup, NONE) \
  F(::nDataTables::LordDetailGroupData, LordDetailGroupData, NONE) \
  F(int32_t, String_Key, NONE)
#define NDT_REC_cDetailGroupDisplay(F) \
  F(int32_t, SortOrder, NONE) \
  F(::nDataTables::LordDetailGroup, LordDetailGroup, NONE) \
  F(int32_t, String_Key, NONE)
#define NDT_REC_cDetailItemDisplay(F) \
  F(int32_t, SortOrder, NONE) \
  F(::nDataTables::LordDetailGroup, LordDetailGroup, NONE) \
  F(::nDataTables::LordDetailGroupData, LordDetailGroupData, NONE) \
  F(::nDataTables::EffectGroupType, EffectGroupType, NONE) \
  F(::nDataTables::LordEffectGroupDisplay, LordEffectGroupDisplay, NONE) \
  F(int32_t, String_Key, NONE)
#define NDT_REC_cGuestUserLinkCondition(F) \
  F(::nDataTables::BuildingType, BuildingType, NONE) \
  F(int32_t, BuildingLevel, NONE)
#define NDT_REC_cLordEffectGroupDisplay_Mapping(F) \
  F(::nDataTables::LordEffectGroupDisplay, LordEffectGroupDisplay, NONE) \
  F(::nDataTables::EffectType, EffectType1, NONE) \
  F(::nDataTables::EffectType, EffectType2, NONE) \
  F(::nDataTables::EffectType, EffectType3, NONE) \
  F(::nDataTables::EffectType, EffectType4, NONE) \
  F(::nDataTables::EffectType, EffectType5, NONE) \
  F(::nDataTables::EffectType, EffectType6, NONE) \
  F(::nDataTables::EffectType, EffectType7, NONE) \
  F(::nDataTables::EffectType, EffectType8, NONE)
#define NDT_REC_cLordStatus(F) \
  F(int32_t, LordLevel, NONE) \
  F(int64_t, LordRequiredExp, NONE) \
  F(int32_t, LordMaxRegenStamina, NONE) \
  F(int32_t, AcquireSkillPoint, NONE) \
  F(int32_t, LevelUPFixReward, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Lord(SHEET, GATHER, PART) \
  SHEET(AnotherDetailGroupDisplay) \
  SHEET(AnotherDetailItemDisplay) \
  SHEET(DetailGroupDisplay) \
  SHEET(DetailItemDisplay) \
  SHEET(GuestUserLinkCondition) \
  SHEET(LordEffectGroupDisplay_Mapping) \
  SHEET(LordStatus)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Lord)

class cLordTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Lord)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cLordTable> LordTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cLordTable> table);
}  // namespace datatables
