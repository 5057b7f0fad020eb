// Table group ActionButton: its container and the records of its sheets.
// Readers: datatables::ActionButtonTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/EffectEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/UnitEnums.h"
#include "tables/enums/WorldEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cActionButton_BuildingState(F) \
  F(::nDataTables::BuildingType, BuildingName, NONE) \
  F(::nDataTables::BuildingState, BuildingStatus, NONE) \
  F(::nDataTables::ActionButtonType, ActionButtonName, NONE) \
  F(int32_t, ActionButtonOrderIDX, NONE)
#define NDT_REC_cActionButton_Display(F) \
  F(::nDataTables::ActionButtonType, ActionButtonType, NONE) \
  F(std::string, IconIMG, NONE) \
  F(int32_t, NameString, NONE) \
  F(::nDataTables::BuildingType, PrecedeBuildingType, NONE) \
  F(int32_t, PrecedeBuildingLevel, NONE)
#define NDT_REC_cFieldActionButton(F) \
  F(::nDataTables::FieldObjType, FieldObjType, NONE) \
  F(::nDataTables::IdentificationFriendOrFoeType, IdentificationFriendOrFoeType, NONE) \
  F(int32_t, AlliancePosition, NONE) \
  F(::nDataTables::EmperorType, EmperorOrNot, NONE) \
  F(::nDataTables::PositionType, PositionOrNot, NONE) \
  F(int32_t, ShieldOnOff, NONE) \
  F(::nDataTables::DurationActiveSkillType, DurationActiveSkillType, NONE) \
  F(::nDataTables::FieldActionButtonType, FieldActionButtonType, NONE)
#define NDT_REC_cFieldActionButton_Display(F) \
  F(::nDataTables::FieldActionButtonType, FieldActionButtonType, NONE) \
  F(std::string, IconIMG, NONE) \
  F(int32_t, FieldActionButtonOrder, NONE) \
  F(int32_t, NameString, NONE)
#define NDT_REC_cMultiTroopActionButton(F) \
  F(::nDataTables::MultiMarchPurpose, MultiMarchPurpose, NONE) \
  F(::nDataTables::MultiMarchCurrentState, MultiMarchCurrentState, NONE) \
  F(::nDataTables::IdentificationFriendOrFoeType, IdentificationFriendOrFoeType, NONE) \
  F(::nDataTables::TroopActionButtonType, TroopActionButtonType, NONE)
#define NDT_REC_cSingleTroopActionButton(F) \
  F(::nDataTables::SingleMarchPurpose, SingleMarchPurpose, NONE) \
  F(::nDataTables::SingleMarchCurrentState, SingleMarchCurrentState, NONE) \
  F(::nDataTables::IdentificationFriendOrFoeType, IdentificationFriendOrFoeType, NONE) \
  F(::nDataTables::TroopActionButtonType, TroopActionButtonType, NONE)
#define NDT_REC_cTroopActionButton_Display(F) \
  F(::nDataTables::TroopActionButtonType, TroopActionButtonType, NONE) \
  F(std::string, IconIMG, NONE) \
  F(int32_t, NameString, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_ActionButton(SHEET, GATHER, PART) \
  SHEET(ActionButton_BuildingState) \
  SHEET(ActionButton_Display) \
  SHEET(FieldActionButton) \
  SHEET(FieldActionButton_Display) \
  SHEET(MultiTroopActionButton) \
  SHEET(SingleTroopActionButton) \
  SHEET(TroopActionButton_Display)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_ActionButton)

class cActionButtonTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_ActionButton)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cActionButtonTable> ActionButtonTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cActionButtonTable> table);
}  // namespace datatables
