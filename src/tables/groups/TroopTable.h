// Table group Troop: its container and the records of its sheets.
// Readers: datatables::TroopTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/UnitEnums.h"
#include "tables/enums/WorldEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cMarch_Camera(F) \
  F(int32_t, MarchSpeed, NONE) \
  F(int32_t, ViewportRange, NONE)
// Each F entry gives a column's type, field name and flag. The type is fully qualified because a
// field may share its enum's name, as MonsterMarchType does here, and inside the record the field
// would otherwise hide the type.
#define NDT_REC_cMarch_Monster(F) \
  F(::nDataTables::MonsterMarchType, MonsterMarchType, NONE) \
  F(int32_t, MarchTimeSec, NONE)
// Two enum columns select the row; the position columns are strings and are numbered from 2 to 5.
#define NDT_REC_cMarchAnimation(F) \
  F(::nDataTables::FieldObjType, TargetFieldObjectType, NONE) \
  F(::nDataTables::AgeType, MyAgeType, NONE) \
  F(std::string, Position2, NONE) \
  F(std::string, Position3, NONE) \
  F(std::string, Position4, NONE) \
  F(std::string, Position5, NONE)
// The second F argument is the field name exactly as readers must spell it, so a change of
// spelling here has to be made in their code too.
#define NDT_REC_cMarchFailStringMapping(F) \
  F(::nDataTables::MarchFailReasonType, MarchFailReasonType, NONE) \
  F(int32_t, StirngMappingKey, NONE)
// The purpose field is named MarchPurpose although its type is SingleMarchPurpose;
// SupportPopupDisplay names the same type's field SingleMarchPurpose. AbleWhenTargetShieldOn is an
// int32_t, not a bool.
#define NDT_REC_cSingleMarch_TownSpecialCheck(F) \
  F(::nDataTables::SingleMarchPurpose, MarchPurpose, NONE) \
  F(::nDataTables::BuildingType, TargetRequiredBuildingType, NONE) \
  F(int32_t, TargetRequiredBuildingLevel, NONE) \
  F(int32_t, AbleWhenTargetShieldOn, NONE)
// The sheet name says Stamina and the column says Stemina; each name must be used as it stands.
// The cost depends on purpose, target type and level together, so a search on fewer columns can
// meet several rows.
#define NDT_REC_cSingleMarch_UseStamina(F) \
  F(::nDataTables::SingleMarchPurpose, MarchPurpose, NONE) \
  F(::nDataTables::FieldObjType, TargetFieldObjectType, NONE) \
  F(int32_t, FieldObjLevel, NONE) \
  F(int32_t, UseStemina, NONE)
// All three columns are enums and none holds a result, so a row speaks through its presence: a
// reader tests whether the combination is listed.
#define NDT_REC_cSingleMarchDestinationCondition(F) \
  F(::nDataTables::SingleMarchPurpose, MarchPurpose, NONE) \
  F(::nDataTables::FieldObjType, TargetFieldObjectType, NONE) \
  F(::nDataTables::IdentificationFriendOrFoeType, IdentificationFriendOrFoeType, NONE)
// The building columns here carry the prefix My, while SingleMarch_TownSpecialCheck uses Target
// for the other side of the march. Columns that read as yes or no, such as CheckUnitRequired, are
// plain int32_t.
#define NDT_REC_cSingleMarchStartCondition(F) \
  F(::nDataTables::SingleMarchPurpose, MarchPurpose, NONE) \
  F(::nDataTables::FieldObjType, TargetFieldObjectType, NONE) \
  F(::nDataTables::BuildingType, MyRequiredBuildingType, NONE) \
  F(int32_t, MyRequiredBuildingLevel, NONE) \
  F(int32_t, CheckUnitRequired, NONE) \
  F(::nDataTables::SingleMarchSpeedCheckType, MarchSpeedCheck, NONE) \
  F(int32_t, ConstMarchSpeed, NONE) \
  F(int32_t, BreakMyShield, NONE) \
  F(int32_t, BreakMyShield_Cla, NONE) \
  F(int32_t, IsSteminaRefund, NONE) \
  F(::nDataTables::MarchUniqueType, MarchUniqueType, NONE) \
  F(::nDataTables::ItemType, UseItemType, NONE) \
  F(int32_t, UseItemCount, NONE)
// Both text keys are strings here, unlike the int32_t keys of MarchFailStringMapping and the
// TroopSlotUI sheets, so the two kinds can't be passed to the same lookup unconverted.
#define NDT_REC_cSupportPopupDisplay(F) \
  F(::nDataTables::FieldObjType, FieldObjType, NONE) \
  F(::nDataTables::SingleMarchPurpose, SingleMarchPurpose, NONE) \
  F(int32_t, BuildingState, NONE) \
  F(std::string, TitleStringKey, NONE) \
  F(std::string, ExplainStringKey, NONE)
// Has the same shape as TroopSlotUI_SingleMarch, but its purpose and state columns differ in both
// type and name, so code for one sheet doesn't compile against the other's rows.
#define NDT_REC_cTroopSlotUI_MultiMarch(F) \
  F(::nDataTables::MultiMarchPurpose, MultiMarchPurpose, NONE) \
  F(::nDataTables::MultiMarchCurrentState, MultiMarchCurrentState, NONE) \
  F(::nDataTables::FieldObjType, FieldObjType, NONE) \
  F(::nDataTables::TroopSlotType, TroopSlotType, NONE) \
  F(std::string, MarchUIIconName, NONE) \
  F(int32_t, MarchUIStateStringKey, NONE)
// A slot's icon and state text hang on purpose, state, field object and slot type together; a
// column added here for both kinds of march must also go into TroopSlotUI_MultiMarch.
#define NDT_REC_cTroopSlotUI_SingleMarch(F) \
  F(::nDataTables::SingleMarchPurpose, SingleMarchPurpose, NONE) \
  F(::nDataTables::SingleMarchCurrentState, SingleMarchCurrentState, NONE) \
  F(::nDataTables::FieldObjType, FieldObjType, NONE) \
  F(::nDataTables::TroopSlotType, TroopSlotType, NONE) \
  F(std::string, MarchUIIconName, NONE) \
  F(int32_t, MarchUIStateStringKey, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Troop(SHEET, GATHER, PART) \
  SHEET(March_Camera) \
  SHEET(March_Monster) \
  SHEET(MarchAnimation) \
  SHEET(MarchFailStringMapping) \
  SHEET(SingleMarch_TownSpecialCheck) \
  SHEET(SingleMarch_UseStamina) \
  SHEET(SingleMarchDestinationCondition) \
  SHEET(SingleMarchStartCondition) \
  SHEET(SupportPopupDisplay) \
  SHEET(TroopSlotUI_MultiMarch) \
  SHEET(TroopSlotUI_SingleMarch)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Troop)

class cTroopTable {
 public:
  // List members take the SHEET names, and their row types add a leading c: March_Camera holds
  // cMarch_Camera rows. This class adds no search methods, so readers walk the lists themselves.
  NDT_GROUP_LISTS(NDT_GROUP_Troop)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
// Keep the returned shared_ptr for as long as a row pointer is in use, since it is what holds the
// container alive.
std::shared_ptr<nDataTables::cTroopTable> TroopTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cTroopTable> table);
}  // namespace datatables
