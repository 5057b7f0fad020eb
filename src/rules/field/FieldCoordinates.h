// Where a field object stands and what stands on a tile: integer coordinates and centre
// positions, validity on the continent, the terrain under a position, the viewport window, the
// distance ring from the continent's centre, object kinds, and the look-ups of the last viewport
// reply (GameData::FieldInfo()->RspFieldViewport_data).
//
//   std::vector<int32_t> cell{11, 21};
//   if (rules::GameUtils::CheckNoneFieldObject(cell, true)) ...;  // cell now holds the origin
//   rules::FieldData data = rules::GameUtils::GetFieldData(cell);
//   auto kind = rules::GameUtils::ConvertFieldDataToFieldObjType(data);
//
// A FieldData points into the stored reply: it stays valid while that reply is kept (holders
// hold it by shared ownership), and a newer reply does not change what it points at.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <variant>
#include <vector>

#include "tables/enums/TownEnums.h"
#include "tables/enums/WorldEnums.h"

namespace packet_client2continent {
struct FieldTownShortInfo;
struct FieldFarmShortInfo;
struct FieldCampShortInfo;
struct FieldMonsterShortInfo;
struct FieldTreasureBoxShortInfo;
struct FieldRaidMonsterShortInfo;
struct FieldRuinsShortInfo;
struct FieldAllianceFortressShortInfo;
struct FieldAllianceFarmShortInfo;
struct FieldAllianceDepotShortInfo;
struct FieldPalaceObjShortInfo;
struct FieldAllianceWonderShortInfo;
struct FieldAllianceMonsterShortInfo;
struct FieldBanditNestShortInfo;
}  // namespace packet_client2continent
namespace packet_client2login {
struct ContinentConn;
}
namespace nDataTables {
struct cTile_Attribute;
}

namespace rules {

// One short-info record of the viewport reply, or nothing. The class tells the kind.
using FieldData = std::variant<std::monostate, packet_client2continent::FieldTownShortInfo*,
                               packet_client2continent::FieldFarmShortInfo*,
                               packet_client2continent::FieldCampShortInfo*,
                               packet_client2continent::FieldMonsterShortInfo*,
                               packet_client2continent::FieldTreasureBoxShortInfo*,
                               packet_client2continent::FieldRaidMonsterShortInfo*,
                               packet_client2continent::FieldRuinsShortInfo*,
                               packet_client2continent::FieldAllianceFortressShortInfo*,
                               packet_client2continent::FieldAllianceFarmShortInfo*,
                               packet_client2continent::FieldAllianceDepotShortInfo*,
                               packet_client2continent::FieldPalaceObjShortInfo*,
                               packet_client2continent::FieldAllianceWonderShortInfo*,
                               packet_client2continent::FieldAllianceMonsterShortInfo*,
                               packet_client2continent::FieldBanditNestShortInfo*>;

// The record a FieldData holds when it is of class T, else null.
template <class T>
T* FieldDataAs(const FieldData& data) {
  auto* p = std::get_if<T*>(&data);
  return p ? *p : nullptr;
}

namespace GameUtils {

using Coordinate = std::vector<int32_t>;
using nDataTables::FieldObjType;

// Coordinates and positions.
std::vector<float> ConvertCoordinateToCenterPos(const Coordinate& _Coordinate,
                                                FieldObjType _FieldObjType);
// Truncates towards zero, so a centre made by the conversion above gives its origin back.
Coordinate ConvertCenterPosToCoordinate(const std::vector<float>& _CenterPos,
                                        FieldObjType _FieldObjType);
bool CheckCorrectCoordinate(const Coordinate& _Coordinate);
// Clamps in place and returns the same list.
Coordinate& GetCorrectRangeCoordinate(Coordinate& _Coordinate);
bool IsInContinentIndex(float pos);
// The running index of a tile-map file (top row first) as a coordinate.
Coordinate ConvertCsvIndexToPos(int64_t _Index);
bool CheckSamePos(const Coordinate& a, const Coordinate& b);
bool CheckSamePos(const std::vector<float>& a, const std::vector<float>& b);
bool CheckSamePos(const std::vector<float>& a, const Coordinate& b);
// The terrain row of the tile's attribute-grid value (2 outside the continent); null when no
// row has that value.
const nDataTables::cTile_Attribute* GetTileAttribute(const Coordinate& _Coordinate);
// The march speed factor of the terrain under a position (components floored); 1 when the
// terrain has no row, so a march is never stopped by a missing row.
float GetTileSpeed(const std::vector<float>& _Pos);
float GetTileSpeed(const std::vector<double>& _Pos);
// The same without building a list (the per-frame march walk allocates nothing).
float GetTileSpeed(float x, float y);
bool CheckCoordinateInViewport(const Coordinate& _Coordinate);

// The ring index (0..rows - 1) of a position, measured from the continent's centre; 0 without
// rows.
int DistanceRingIndex(const Coordinate& _Pos, std::size_t rows);
// The row of `_TableList` for the ring of `_Pos`; null for an empty list.
template <class Row>
const Row* GetDistanceFromMyTown(const Coordinate& _Pos, std::span<const Row> _TableList) {
  if (_TableList.empty()) return nullptr;
  return &_TableList[DistanceRingIndex(_Pos, _TableList.size())];
}
// The highest resource level (or bandit-nest level) that spawns in the ring of `_Pos`; 3 when
// the ring's row has none, or for any other kind.
int GetHighestFieldObjLevelFromAround(const Coordinate& _Pos, FieldObjType _Type);

bool CheckPossibleFieldNetwork();
const packet_client2login::ContinentConn* GetCurContinentConn();

// Kinds.
bool CheckFieldTypeResource(FieldObjType t);
bool CheckFieldTypeTotalResource(FieldObjType t);
bool CheckFieldTypeMonster(FieldObjType t);
bool CheckFieldTypeNormalMonster(FieldObjType t);
bool CheckFieldTypeRaidmonster(FieldObjType t);
bool CheckFieldTypeBanditMonster(FieldObjType t);
bool CheckFieldTypeWonder(FieldObjType t);
bool CheckStationedFieldType(FieldObjType t);
bool CheckFarmStateTypePossibleGathering(nDataTables::AllianceFarmStateType t);
nDataTables::StackableType ConvertFieldObjTypeToStackableType(FieldObjType t);
FieldObjType ConvertStackableTypeToFieldObjType(nDataTables::StackableType t);

// Viewport look-ups: the first record whose origin is the coordinate, or null.
packet_client2continent::FieldTownShortInfo* GetFieldTownShortInfo(const Coordinate& c);
packet_client2continent::FieldFarmShortInfo* GetFieldFarmShortInfo(const Coordinate& c);
packet_client2continent::FieldCampShortInfo* GetFieldCampShortInfo(const Coordinate& c);
packet_client2continent::FieldMonsterShortInfo* GetFieldMonsterShortInfo(const Coordinate& c);
packet_client2continent::FieldTreasureBoxShortInfo* GetFieldTreasureBoxShortInfo(
    const Coordinate& c);
packet_client2continent::FieldRaidMonsterShortInfo* GetFieldRaidmonsterShortInfo(
    const Coordinate& c);
packet_client2continent::FieldRuinsShortInfo* GetFieldRuinShortInfo(const Coordinate& c);
packet_client2continent::FieldAllianceFortressShortInfo* GetFieldAlFortressShortInfo(
    const Coordinate& c);
packet_client2continent::FieldAllianceFarmShortInfo* GetFieldAlFarmShortInfo(const Coordinate& c);
packet_client2continent::FieldAllianceDepotShortInfo* GetFieldAlDepotShortInfo(const Coordinate& c);
packet_client2continent::FieldPalaceObjShortInfo* GetFieldPalaceBallistaInfo(const Coordinate& c);
packet_client2continent::FieldAllianceWonderShortInfo* GetFieldAllianceWonderShortInfo(
    const Coordinate& c);
packet_client2continent::FieldAllianceMonsterShortInfo* GetFieldAllianceMonsterShortInfo(
    const Coordinate& c);
packet_client2continent::FieldBanditNestShortInfo* GetFieldBanditNestShortInfo(const Coordinate& c);
// The palace record, when the reply has one (FOType not 0) at that origin.
packet_client2continent::FieldPalaceObjShortInfo* GetFieldPalaceObjShortInfo(const Coordinate& c);
// The first record at the coordinate, town first; nothing for a coordinate of fewer than two
// components (logged).
FieldData GetFieldData(const Coordinate& _Coordinate);
FieldObjType ConvertFieldDataToFieldObjType(const FieldData& _FieldData);
FieldObjType ConvertFieldDataToFieldObjType(const FieldData& _FieldData, uint8_t& _Level);
// As GetFieldData's kind, except that a camp nobody occupies is nothing.
FieldObjType ConvertCoordinateToFieldObjType(const Coordinate& _Coordinate);
// True when some object of the reply covers the tile (despite the name). With _CheckDummy a
// covered tile other than an origin is replaced by the object's origin.
bool CheckNoneFieldObject(Coordinate& _Coordinate, bool _CheckDummy = false);
// True when an object of that kind at `_ObjCoordinate` covers `_CheckCoordinate`; a kind
// without an attribute row covers only its origin.
bool CheckContainFieldObject(Coordinate& _CheckCoordinate, const Coordinate& _ObjCoordinate,
                             FieldObjType _FieldObjType, bool _CheckDummy);

}  // namespace GameUtils
}  // namespace rules
