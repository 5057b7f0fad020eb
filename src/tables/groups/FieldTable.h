// Table group Field: its container and the records of its sheets.
// Readers: datatables::FieldTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/SystemEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/UnitEnums.h"
#include "tables/enums/WorldEnums.h"

namespace nDataTables {
class cNationTable;
}

namespace nDataTables {

// clang-format off
#define NDT_REC_cField_Allocation(F) \
  F(int32_t, Priority, NONE) \
  F(int32_t, Standard_Coordinate_X, NONE) \
  F(int32_t, Standard_Coordinate_Y, NONE) \
  F(int32_t, Field_Town_Max, NONE)
#define NDT_REC_cFieldObj_CategoryExplain(F) \
  F(::nDataTables::FieldObjExplainCategoryType, FieldObjExplainCategoryType, NONE) \
  F(int32_t, Category_Name, NONE) \
  F(int32_t, Category_Explain, NONE) \
  F(std::string, Category_Img, NONE)
#define NDT_REC_cFieldObject_Attribute(F) \
  F(::nDataTables::FieldObjType, FieldObjType, NONE) \
  F(int32_t, Object_Size_X, NONE) \
  F(int32_t, Object_Size_Y, NONE) \
  F(int32_t, Object_Move, NONE) \
  F(int32_t, MaxLevelLimit, NONE) \
  F(int32_t, Searchable, NONE) \
  F(int32_t, ObjectNameKey, NONE) \
  F(::nDataTables::FieldObjExplainCategoryType, FieldObjExplainCategoryType, NONE) \
  F(int32_t, BattleIconShowTimeSec, NONE) \
  F(std::string, FieldObjPos, NONE) \
  F(int32_t, ObjectNameKeyForMail, NONE) \
  F(::nDataTables::IconDisplayAtlasType, IconDisplayAtlasType, NONE) \
  F(std::string, FieldObjSpriteName, NONE)
#define NDT_REC_cFieldObject_CategoryMapping(F) \
  F(::nDataTables::FieldObjType, FieldObject, NONE) \
  F(::nDataTables::FieldObjCategoryType, FieldObjCategoryType, NONE)
#define NDT_REC_cFieldObject_Mapping(F) \
  F(::nDataTables::FieldObjectGroupType, FieldObjectGroup, NONE) \
  F(::nDataTables::FieldObjType, FieldObject, NONE)
#define NDT_REC_cFieldObjectName_Display(F) \
  F(::nDataTables::IdentificationFriendOrFoeType, IdentificationFriendOrFoeType, NONE) \
  F(std::string, NameStringColor, NONE) \
  F(std::string, LVIcon, NONE)
#define NDT_REC_cFieldResourceObject_Display(F) \
  F(::nDataTables::FieldObjType, FieldObjType, NONE) \
  F(int32_t, ObjectLevel, NONE) \
  F(std::string, FieldPrefabName, NONE) \
  F(std::string, ImgName, NONE) \
  F(int32_t, StringKey, NONE)
#define NDT_REC_cFieldTownObject_CenterName(F) \
  F(::nDataTables::NationType, NationType, NONE) \
  F(::nDataTables::AgeType, AgeType, NONE) \
  F(std::string, CenterPrefabName, NONE)
#define NDT_REC_cFieldTownObject_LastName(F) \
  F(int32_t, TownLevel, NONE) \
  F(std::string, LastPrefabName, NONE)
#define NDT_REC_cTile_Attribute(F) \
  F(int32_t, Tile_IDX, NONE) \
  F(int32_t, Tile_SystemObject, NONE) \
  F(int32_t, Tile_UserObject, NONE) \
  F(int32_t, Tile_AllianceObject, NONE) \
  F(float, Tile_MarchSpeed, NONE) \
  F(::nDataTables::WallBattleBurnType, WallBattleBurnType, NONE)
#define NDT_REC_cTileViewPort(F) \
  F(int32_t, ViewPortX, NONE) \
  F(int32_t, ViewPortY, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Field(SHEET, GATHER, PART) \
  SHEET(Field_Allocation) \
  SHEET(FieldObj_CategoryExplain) \
  SHEET(FieldObject_Attribute) \
  SHEET(FieldObject_CategoryMapping) \
  SHEET(FieldObject_Mapping) \
  SHEET(FieldObjectName_Display) \
  SHEET(FieldResourceObject_Display) \
  SHEET(FieldTownObject_CenterName) \
  SHEET(FieldTownObject_LastName) \
  SHEET(Tile_Attribute) \
  SHEET(TileViewPort)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Field)

class cFieldTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Field)

  // The centre name of the nation's age at that level joined to the level's last name; empty
  // (logged) when a part is missing. The age comes from `nations`.
  std::string GetTownImageFile(int _lv, NationType _NationType, const cNationTable& nations) const;
  std::string GetTownImageFile(int _lv, NationType _NationType) const;
  const cFieldResourceObject_Display* GetFieldResourceObject_Display(
      int _lv, FieldObjType _FieldObjType) const;
  const cFieldObject_Attribute* GetFieldObject_Attribute(FieldObjType _FieldObjType) const;
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cFieldTable> FieldTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cFieldTable> table);
}  // namespace datatables
