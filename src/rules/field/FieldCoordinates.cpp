/*
 * Turns tiles into centre positions, terrain, distance rings and object kinds, and finds what
 * stands on a tile in the viewport reply held by FieldInfo. Conversions and kind tests depend on
 * their arguments and the data tables, while the look-ups read that shared reply anew on each call
 * and hand out pointers into it. A question about a tile runs through GetFieldData, which tries
 * the record lists in a fixed order, to ConvertFieldDataToFieldObjType, which reads kind and level
 * off the record. The look-ups match origins only, so a tile inside a larger object has to pass
 * through CheckNoneFieldObject with _CheckDummy first.
 */
#include "rules/field/FieldCoordinates.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/SaturatingCast.h"
#include "core/Debug.h"
#include "core/FieldInfo.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/services/NetworkPopups.h"
#include "core/services/Services.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/LoginServerRecords.h"
#include "tables/DataTables.h"
#include "tables/TileMapTable.h"
#include "tables/groups/EliteBanditTable.h"
#include "tables/groups/FieldTable.h"
#include "tables/groups/ResourceTable.h"

namespace rules::GameUtils {

namespace pc = packet_client2continent;
using nDataTables::FieldObjType;
using nDataTables::StackableType;

namespace {

// The kind tests below compare ranges of these numbers, so renumbering the enum changes their
// answers without a compile error.
int K(FieldObjType t) { return static_cast<int>(t); }

const nDataTables::cFieldObject_Attribute* Attribute(FieldObjType t) {
  return datatables::FieldTable()->GetFieldObject_Attribute(t);
}

// Half the footprint on each axis. The 0.5 set first makes a kind without an attribute row count
// as one tile; a 3 by 2 object gives 1.5 and 1.0.
void HalfExtent(FieldObjType t, float& hx, float& hy) {
  hx = hy = 0.5f;
  if (const auto* row = Attribute(t)) {
    hx = static_cast<float>(row->Object_Size_X) * 0.5f;
    hy = static_cast<float>(row->Object_Size_Y) * 0.5f;
  }
}

// A missing or short position matches nothing, not even another short one, so incomplete records
// are passed over.
bool SamePos(const std::optional<std::vector<int32_t>>& pos, const Coordinate& c) {
  return pos && pos->size() >= 2 && c.size() >= 2 && (*pos)[0] == c[0] && (*pos)[1] == c[1];
}

// The result points into the list's own storage, so adding or removing records can leave it
// dangling.
template <class T>
T* FindAt(std::optional<std::vector<T>>& list, const Coordinate& c) {
  if (!list) return nullptr;
  for (auto& r : *list)
    if (SamePos(r.Pos, c)) return &r;
  return nullptr;
}

// Null while no reply is held. Fetched on each call rather than kept, because the holder can be
// given a newer reply.
pc::RspFieldViewport_data* MutableViewport() {
  return core::GameData::FieldInfo()->RspFieldViewport_data.get();
}

// Rounds half to even, the rule the ring and the centre use.
int RoundEven(double v) { return base::TruncSaturate<int>(std::nearbyint(v)); }

}  // namespace

// A 2 by 2 object at {10, 20} has its centre at {11, 21}, a one-tile object at {10.5, 20.5}. A
// short coordinate is treated as {0, 0}.
std::vector<float> ConvertCoordinateToCenterPos(const Coordinate& _Coordinate,
                                                FieldObjType _FieldObjType) {
  float hx, hy;
  HalfExtent(_FieldObjType, hx, hy);
  if (_Coordinate.size() < 2) return {hx, hy};
  return {static_cast<float>(_Coordinate[0]) + hx, static_cast<float>(_Coordinate[1]) + hy};
}

// The kind must be the one the centre was made with: a 3 by 3 object at x 10 has its centre at
// 11.5, and a one-tile kind would turn that into 11. Truncation also pulls a slightly negative
// result such as -0.3 to tile 0.
Coordinate ConvertCenterPosToCoordinate(const std::vector<float>& _CenterPos,
                                        FieldObjType _FieldObjType) {
  float hx, hy;
  HalfExtent(_FieldObjType, hx, hy);
  if (_CenterPos.size() < 2) return {0, 0};
  return {base::TruncSaturate<int32_t>(_CenterPos[0] - hx),
          base::TruncSaturate<int32_t>(_CenterPos[1] - hy)};
}

bool CheckCorrectCoordinate(const Coordinate& c) {
  return c.size() >= 2 && c[0] >= 0 && c[0] < core::GameConst::ContinentW && c[1] >= 0 &&
         c[1] < core::GameConst::ContinentH;
}

// The upper limit is the last valid tile, so with a width of 100 an x of 100 becomes 99. A short
// list is returned untouched and still fails CheckCorrectCoordinate.
Coordinate& GetCorrectRangeCoordinate(Coordinate& c) {
  if (c.size() < 2) return c;
  c[0] = std::clamp(c[0], 0, core::GameConst::ContinentW - 1);
  c[1] = std::clamp(c[1], 0, core::GameConst::ContinentH - 1);
  return c;
}

// Works on a fractional position: with a width of 100, 99.9 passes and 100 does not. NaN fails
// too, as both comparisons are false.
bool IsInContinentIndex(float pos) {
  return pos >= 0.0f && pos < static_cast<float>(core::GameConst::ContinentW);
}

// Rows are taken to be ContinentH tiles long, and y is flipped because the first row of the file
// is the highest y. With a height of 100, index 0 gives {0, 99} and index 205 gives {5, 97}.
Coordinate ConvertCsvIndexToPos(int64_t _Index) {
  const int64_t h = core::GameConst::ContinentH;
  return {static_cast<int32_t>(_Index % h), static_cast<int32_t>(h - 1 - _Index / h)};
}

// Only the first two components count, and two short lists are not the same position.
bool CheckSamePos(const Coordinate& a, const Coordinate& b) {
  return a.size() >= 2 && b.size() >= 2 && a[0] == b[0] && a[1] == b[1];
}
// Exact comparison without tolerance: 10.5 and 10.5001 differ, so both sides should come from the
// same computation.
bool CheckSamePos(const std::vector<float>& a, const std::vector<float>& b) {
  return a.size() >= 2 && b.size() >= 2 && a[0] == b[0] && a[1] == b[1];
}
// The tile is widened to float and the position is not rounded, so a centre such as 10.5 matches
// no tile.
bool CheckSamePos(const std::vector<float>& a, const Coordinate& b) {
  return a.size() >= 2 && b.size() >= 2 && a[0] == static_cast<float>(b[0]) &&
         a[1] == static_cast<float>(b[1]);
}

namespace {
// The terrain grid the map view draws; outside the continent (or unread) every tile is 2.
const nDataTables::cTile_Attribute* TileAttributeAt(int32_t x, int32_t y) {
  // The starting value also covers the case that no tile map is available, which then reads as the
  // terrain outside the continent.
  int value = 2;
  if (auto map = datatables::DataTables::instance().TileMapTable())
    value = map->GetTileMapImageIndex(x, y, datatables::TileMapType::Attribute);
  for (const auto& row : datatables::FieldTable()->Tile_Attribute)
    if (row.Tile_IDX == value) return &row;
  return nullptr;
}
// Floor, not truncation: -0.5 must land on tile -1, outside the continent, and not on tile 0.
int32_t FloorCell(float v) { return base::TruncSaturate<int32_t>(std::floor(v)); }
}  // namespace

// A short coordinate asks for tile {-1, -1}, which lies outside, so it gets the outside terrain
// rather than a plain null.
const nDataTables::cTile_Attribute* GetTileAttribute(const Coordinate& _Coordinate) {
  if (_Coordinate.size() < 2) return TileAttributeAt(-1, -1);
  return TileAttributeAt(_Coordinate[0], _Coordinate[1]);
}

// Both list overloads end up here. A missing row is passed over silently, while the float list
// overload logs it.
float GetTileSpeed(float x, float y) {
  const auto* row = TileAttributeAt(FloorCell(x), FloorCell(y));
  return row ? row->Tile_MarchSpeed : 1.0f;
}

float GetTileSpeed(const std::vector<float>& _Pos) {
  if (_Pos.size() < 2) return 1.0f;
  // This look-up serves the log alone; the overload called below repeats it to get the speed.
  if (!TileAttributeAt(FloorCell(_Pos[0]), FloorCell(_Pos[1])))
    core::Debug::Log("GetTileSpeed: no terrain row at " + std::to_string(FloorCell(_Pos[0])) + "," +
                     std::to_string(FloorCell(_Pos[1])));
  return GetTileSpeed(_Pos[0], _Pos[1]);
}

float GetTileSpeed(const std::vector<double>& _Pos) {
  if (_Pos.size() < 2) return 1.0f;
  return GetTileSpeed(std::vector<float>{static_cast<float>(_Pos[0]), static_cast<float>(_Pos[1])});
}

// The window is a table of offsets from the centre, not a rectangle worked out here: with the
// centre at {50, 50}, a row of {-1, 2} admits {49, 52}. The saturating sums keep a centre near the
// int32 limits from overflowing. Without a centre no tile is in view.
bool CheckCoordinateInViewport(const Coordinate& _Coordinate) {
  const auto& centre = core::GameData::FieldInfo()->centerCoordinate;
  if (centre.size() < 2 || _Coordinate.size() < 2) return false;
  for (const auto& row : datatables::FieldTable()->TileViewPort)
    if (base::SaturatingAdd(centre[0], row.ViewPortX) == _Coordinate[0] &&
        base::SaturatingAdd(centre[1], row.ViewPortY) == _Coordinate[1])
      return true;
  return false;
}

// Rings are squares, since the larger of the two axis distances counts. With a height of 100 and
// 10 rows the centre is 50 and a step is 5; {62, 47} is 12 away, 12 / 5 is 2.4, so the ring is 2.
int DistanceRingIndex(const Coordinate& _Pos, std::size_t rows) {
  if (rows == 0 || _Pos.size() < 2) return 0;
  const int h = core::GameConst::ContinentH;
  // The height serves both axes. An odd height puts the centre on a half, which goes to the even
  // side: 101 gives 50.5 and then 50.
  const int c = RoundEven(h * 0.5);
  // In int64: a coordinate at the ends of the int32 range has no int32 distance.
  const int64_t d = std::max(std::abs(int64_t{_Pos[0]} - c), std::abs(int64_t{_Pos[1]} - c));
  const float step = (static_cast<float>(h) * 0.5f) / static_cast<float>(rows);
  const int i = RoundEven(static_cast<float>(d) / step);
  // Needed at the rim: in the example above a distance of 50 gives 10, one past the last row, and
  // becomes 9.
  return std::clamp(i, 0, static_cast<int>(rows) - 1);
}

namespace {
// The level named by the last non-zero column "<prefix>N" of a row; 3 when there is none.
template <class Row>
int HighestLevelColumn(const Row* row, std::string_view prefix) {
  if (!row) return 3;
  // Walking backwards finds the highest level first only while the record describes its level
  // columns in ascending order. A column for level 5 holding 0 and one for level 4 holding 0.2
  // give 4.
  const auto fields = Row::kClientRecordDesc.Fields();
  for (auto it = fields.rbegin(); it != fields.rend(); ++it) {
    const std::string_view name = it->name;
    // A name equal to the prefix is skipped as well, because it would leave std::stoi an empty
    // string and make it throw.
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) continue;
    // Guards the cast below, which reads the field's memory as a float.
    if (it->type->kind != base::FieldKind::kFloat) continue;
    if (*static_cast<const float*>(it->In(row)) == 0.0f) continue;
    // What follows the prefix must begin with a number, otherwise std::stoi throws.
    return std::stoi(std::string(name.substr(prefix.size())));
  }
  return 3;
}
}  // namespace

// The kind selects the rate table and the column prefix, which must match the column names of that
// table's row type. GetDistanceFromMyTown then picks the row by distance from the continent's
// centre, not from the player's town.
int GetHighestFieldObjLevelFromAround(const Coordinate& _Pos, FieldObjType _Type) {
  if (CheckFieldTypeResource(_Type)) {
    const auto table = datatables::ResourceTable();
    return HighestLevelColumn(
        GetDistanceFromMyTown(_Pos, std::span<const nDataTables::cCreatRate>(table->CreatRate)),
        "ResourceLevel");
  }
  if (_Type == FieldObjType::FO_BanditNest) {
    const auto table = datatables::EliteBanditTable();
    return HighestLevelColumn(
        GetDistanceFromMyTown(
            _Pos, std::span<const nDataTables::cBanditNest_CreatRate>(table->BanditNest_CreatRate)),
        "Distance");
  }
  return 3;
}

// A missing popup service does not block: with onFieldEye set, only a reported MyTown state
// refuses.
bool CheckPossibleFieldNetwork() {
  if (!core::GameData::FieldInfo()->onFieldEye) return false;
  const auto* ui = core::services::Get<core::services::NetworkPopups>();
  return !ui || ui->CurrentGameState() != core::services::NetGameState::MyTown;
}

// An observed continent takes precedence over the one from the login. The pointer is not owned by
// the caller and is null when neither is present.
const packet_client2login::ContinentConn* GetCurContinentConn() {
  const auto& field = core::GameData::FieldInfo();
  if (field->observeContinentConn) return field->observeContinentConn.get();
  const auto& login = core::GameData::rspLoginByExtAuthkey;
  return login ? login->ContinentConn.get() : nullptr;
}

bool CheckFieldTypeResource(FieldObjType t) { return K(t) >= 1 && K(t) <= 4; }
bool CheckFieldTypeTotalResource(FieldObjType t) {
  return CheckFieldTypeResource(t) || t == FieldObjType::FO_AllianceFarm1;
}
bool CheckFieldTypeMonster(FieldObjType t) {
  return CheckFieldTypeNormalMonster(t) || t == FieldObjType::FO_RaidMonster ||
         t == FieldObjType::FO_BanditNest;
}
bool CheckFieldTypeNormalMonster(FieldObjType t) { return K(t) >= 7 && K(t) <= 10; }
bool CheckFieldTypeRaidmonster(FieldObjType t) { return t == FieldObjType::FO_RaidMonster; }
bool CheckFieldTypeBanditMonster(FieldObjType t) { return t == FieldObjType::FO_BanditNest; }
bool CheckFieldTypeWonder(FieldObjType t) { return K(t) >= 30 && K(t) <= 36; }
// Kinds 7 to 12, 18 and 24 to 29 are left out.
bool CheckStationedFieldType(FieldObjType t) {
  const int k = K(t);
  return k == 6 || (k >= 13 && k <= 17) || (k >= 19 && k <= 23) || CheckFieldTypeWonder(t);
}
// Values up to 2 and the value 5 refuse; a state added above 5 would be accepted without a change
// here.
bool CheckFarmStateTypePossibleGathering(nDataTables::AllianceFarmStateType t) {
  const int v = static_cast<int>(t);
  return v == 3 || v == 4 || v > 5;
}

// Mirrors ConvertStackableTypeToFieldObjType. A new resource needs a case in both, and its number
// must fall within the range CheckFieldTypeResource tests.
StackableType ConvertFieldObjTypeToStackableType(FieldObjType t) {
  switch (t) {
    case FieldObjType::FO_Food:
      return StackableType::RT_Food;
    case FieldObjType::FO_Wood:
      return StackableType::RT_Wood;
    case FieldObjType::FO_Iron:
      return StackableType::RT_Iron;
    case FieldObjType::FO_Stone:
      return StackableType::RT_Stone;
    default:
      return StackableType::ST_None;
  }
}

FieldObjType ConvertStackableTypeToFieldObjType(StackableType t) {
  switch (t) {
    case StackableType::RT_Iron:
      return FieldObjType::FO_Iron;
    case StackableType::RT_Food:
      return FieldObjType::FO_Food;
    case StackableType::RT_Wood:
      return FieldObjType::FO_Wood;
    case StackableType::RT_Stone:
      return FieldObjType::FO_Stone;
    default:
      return FieldObjType::FO_None;
  }
}

// Generates one look-up per record list with the same body. Record must be the element type of
// List, or the returned pointer does not compile.
#define FIELD_LOOKUP_(Name, Record, List)    \
  pc::Record* Name(const Coordinate& c) {    \
    auto* v = MutableViewport();             \
    return v ? FindAt(v->List, c) : nullptr; \
  }
FIELD_LOOKUP_(GetFieldTownShortInfo, FieldTownShortInfo, FieldTownObjs)
FIELD_LOOKUP_(GetFieldFarmShortInfo, FieldFarmShortInfo, FieldFarmObjs)
FIELD_LOOKUP_(GetFieldCampShortInfo, FieldCampShortInfo, FieldCampObjs)
FIELD_LOOKUP_(GetFieldMonsterShortInfo, FieldMonsterShortInfo, FieldMonsterObjs)
FIELD_LOOKUP_(GetFieldTreasureBoxShortInfo, FieldTreasureBoxShortInfo, FieldTreasureBoxObjs)
FIELD_LOOKUP_(GetFieldRaidmonsterShortInfo, FieldRaidMonsterShortInfo, FieldRaidMonsterObjs)
FIELD_LOOKUP_(GetFieldRuinShortInfo, FieldRuinsShortInfo, FieldRuinsObjs)
FIELD_LOOKUP_(GetFieldAlFortressShortInfo, FieldAllianceFortressShortInfo, FieldAlFortress)
FIELD_LOOKUP_(GetFieldAlFarmShortInfo, FieldAllianceFarmShortInfo, FieldAlFarm)
FIELD_LOOKUP_(GetFieldAlDepotShortInfo, FieldAllianceDepotShortInfo, FieldAlDepot)
FIELD_LOOKUP_(GetFieldPalaceBallistaInfo, FieldPalaceObjShortInfo, FieldPalaceFortress)
FIELD_LOOKUP_(GetFieldAllianceWonderShortInfo, FieldAllianceWonderShortInfo, FieldAlWonder)
FIELD_LOOKUP_(GetFieldAllianceMonsterShortInfo, FieldAllianceMonsterShortInfo, FieldAlMonster)
FIELD_LOOKUP_(GetFieldBanditNestShortInfo, FieldBanditNestShortInfo, FieldBanditNestObjs)
#undef FIELD_LOOKUP_

pc::FieldPalaceObjShortInfo* GetFieldPalaceObjShortInfo(const Coordinate& c) {
  // The palace is a single optional record rather than a list, so it cannot use the macro. The
  // FieldPalaceFortress records share its type but are found by GetFieldPalaceBallistaInfo.
  auto* v = MutableViewport();
  if (!v || !v->FieldPalace || v->FieldPalace->FOType == 0) return nullptr;
  return SamePos(v->FieldPalace->Pos, c) ? v->FieldPalace.get() : nullptr;
}

// The order matters when two lists hold a record at the same origin: the earlier list hides the
// later one. Only non-null pointers are stored, so a result is either empty or usable.
FieldData GetFieldData(const Coordinate& c) {
  if (c.size() < 2) {
    core::Debug::Log("GetFieldData: no coordinate");
    return {};
  }
  if (auto* r = GetFieldTownShortInfo(c)) return r;
  if (auto* r = GetFieldFarmShortInfo(c)) return r;
  if (auto* r = GetFieldCampShortInfo(c)) return r;
  if (auto* r = GetFieldMonsterShortInfo(c)) return r;
  if (auto* r = GetFieldTreasureBoxShortInfo(c)) return r;
  if (auto* r = GetFieldRaidmonsterShortInfo(c)) return r;
  if (auto* r = GetFieldAlFortressShortInfo(c)) return r;
  if (auto* r = GetFieldAlFarmShortInfo(c)) return r;
  if (auto* r = GetFieldAlDepotShortInfo(c)) return r;
  if (auto* r = GetFieldRuinShortInfo(c)) return r;
  if (auto* r = GetFieldPalaceObjShortInfo(c)) return r;
  // Gives the same variant alternative as the line above, so afterwards only FOType tells the two
  // apart.
  if (auto* r = GetFieldPalaceBallistaInfo(c)) return r;
  if (auto* r = GetFieldAllianceWonderShortInfo(c)) return r;
  if (auto* r = GetFieldAllianceMonsterShortInfo(c)) return r;
  if (auto* r = GetFieldBanditNestShortInfo(c)) return r;
  return {};
}

FieldObjType ConvertFieldDataToFieldObjType(const FieldData& d) {
  uint8_t level = 1;
  return ConvertFieldDataToFieldObjType(d, level);
}

FieldObjType ConvertFieldDataToFieldObjType(const FieldData& d, uint8_t& _Level) {
  // One overload per variant alternative, so a new record class without one fails to compile. Each
  // writes the level before returning the kind, so the caller's old value does not survive.
  struct Visit {
    uint8_t& level;
    FieldObjType operator()(std::monostate) const { return level = 1, FieldObjType::FO_None; }
    FieldObjType operator()(const pc::FieldTownShortInfo* r) const {
      return level = r->CastleLevel, FieldObjType::FO_Town;
    }
    FieldObjType operator()(const pc::FieldFarmShortInfo* r) const {
      return level = r->Level, FieldObjType(r->Type);
    }
    // Records for which no level is read report 1, here and for ruins and palace objects.
    FieldObjType operator()(const pc::FieldCampShortInfo*) const {
      return level = 1, FieldObjType::FO_Camp;
    }
    FieldObjType operator()(const pc::FieldMonsterShortInfo* r) const {
      return level = r->Level, FieldObjType(r->Type);
    }
    FieldObjType operator()(const pc::FieldTreasureBoxShortInfo* r) const {
      return level = r->Level, FieldObjType::FO_TreasureBox;
    }
    FieldObjType operator()(const pc::FieldRaidMonsterShortInfo* r) const {
      return level = r->Level, FieldObjType::FO_RaidMonster;
    }
    FieldObjType operator()(const pc::FieldRuinsShortInfo*) const {
      return level = 1, FieldObjType::FO_Ruins;
    }
    FieldObjType operator()(const pc::FieldAllianceFortressShortInfo* r) const {
      return level = r->Level, FieldObjType(r->Type);
    }
    FieldObjType operator()(const pc::FieldAllianceFarmShortInfo* r) const {
      return level = r->Level, FieldObjType(r->Type);
    }
    FieldObjType operator()(const pc::FieldAllianceDepotShortInfo* r) const {
      return level = r->Level, FieldObjType::FO_AllianceDepot;
    }
    FieldObjType operator()(const pc::FieldPalaceObjShortInfo* r) const {
      return level = 1, FieldObjType(r->FOType);
    }
    FieldObjType operator()(const pc::FieldAllianceWonderShortInfo* r) const {
      return level = r->Level, FieldObjType(r->Type);
    }
    FieldObjType operator()(const pc::FieldAllianceMonsterShortInfo* r) const {
      return level = r->Level, FieldObjType::FO_AllianceMonster1;
    }
    FieldObjType operator()(const pc::FieldBanditNestShortInfo* r) const {
      return level = r->Level, FieldObjType::FO_BanditNest;
    }
  };
  // The overloads read through the pointer unchecked, so a FieldData filled by hand must not hold
  // a null record.
  return std::visit(Visit{_Level}, d);
}

FieldObjType ConvertCoordinateToFieldObjType(const Coordinate& c) {
  const FieldData d = GetFieldData(c);
  // A missing and an empty occupier both mean unoccupied. GetFieldData still returns such a camp,
  // so the record and this kind can differ for one tile.
  if (const auto* camp = FieldDataAs<pc::FieldCampShortInfo>(d))
    if (!camp->OccupierLordUUID || camp->OccupierLordUUID->empty()) return FieldObjType::FO_None;
  return ConvertFieldDataToFieldObjType(d);
}

// The footprint grows from the origin towards higher x and y. A 2 by 2 object at {10, 20} covers
// {11, 21}, which _CheckDummy rewrites to {10, 20}; {9, 20} is not covered.
bool CheckContainFieldObject(Coordinate& _CheckCoordinate, const Coordinate& _ObjCoordinate,
                             FieldObjType _FieldObjType, bool _CheckDummy) {
  if (_CheckCoordinate.size() < 2 || _ObjCoordinate.size() < 2) return false;
  const auto* row = Attribute(_FieldObjType);
  const int sx = row ? row->Object_Size_X : 1;
  const int sy = row ? row->Object_Size_Y : 1;
  for (int i = 0; i < sx; ++i)
    for (int j = 0; j < sy; ++j) {
      if (_ObjCoordinate[0] + i != _CheckCoordinate[0] ||
          _ObjCoordinate[1] + j != _CheckCoordinate[1])
        continue;
      // A check on the origin itself needs no rewrite, as both coordinates already agree.
      if ((i != 0 || j != 0) && _CheckDummy)
        _CheckCoordinate = Coordinate{_ObjCoordinate[0], _ObjCoordinate[1]};
      return true;
    }
  return false;
}

// False also when no reply is held, so it does not prove that a tile is free. The search stops at
// the first hit; going on would test the rewritten coordinate against further objects.
bool CheckNoneFieldObject(Coordinate& c, bool _CheckDummy) {
  auto* v = MutableViewport();
  if (!v || c.size() < 2) return false;
  auto test = [&](const std::optional<std::vector<int32_t>>& pos, FieldObjType kind) {
    return pos && CheckContainFieldObject(c, *pos, kind, _CheckDummy);
  };
  auto scan = [&](auto& list, auto kindOf) {
    if (!list) return false;
    for (const auto& r : *list)
      if (test(r.Pos, kindOf(r))) return true;
    return false;
  };
  // Footprints come from a kind: `fixed` gives a whole list one kind, `own` takes the number in
  // each record.
  auto fixed = [](FieldObjType k) { return [k](const auto&) { return k; }; };
  auto own = [](const auto& r) { return FieldObjType(r.Type); };
  if (scan(v->FieldTownObjs, fixed(FieldObjType::FO_Town))) return true;
  if (scan(v->FieldFarmObjs, own)) return true;
  if (scan(v->FieldCampObjs, fixed(FieldObjType::FO_Camp))) return true;
  if (scan(v->FieldMonsterObjs, own)) return true;
  if (scan(v->FieldTreasureBoxObjs, fixed(FieldObjType::FO_TreasureBox))) return true;
  if (scan(v->FieldRaidMonsterObjs, fixed(FieldObjType::FO_RaidMonster))) return true;
  if (scan(v->FieldRuinsObjs, fixed(FieldObjType::FO_Ruins))) return true;
  if (scan(v->FieldAlFortress, fixed(FieldObjType::FO_AllianceFortress1))) return true;
  if (scan(v->FieldAlFarm, fixed(FieldObjType::FO_AllianceFarm1))) return true;
  if (scan(v->FieldAlDepot, fixed(FieldObjType::FO_AllianceDepot))) return true;
  // A palace with FOType 0 is ignored, as in GetFieldPalaceObjShortInfo; otherwise its position
  // could block a tile.
  if (v->FieldPalace && v->FieldPalace->FOType != 0 &&
      test(v->FieldPalace->Pos, FieldObjType::FO_Palace))
    return true;
  if (scan(v->FieldPalaceFortress, [](const auto& r) { return FieldObjType(r.FOType); }))
    return true;
  if (scan(v->FieldAlWonder, own)) return true;
  if (scan(v->FieldAlMonster, fixed(FieldObjType::FO_AllianceMonster1))) return true;
  if (scan(v->FieldBanditNestObjs, fixed(FieldObjType::FO_BanditNest))) return true;
  return false;
}

}  // namespace rules::GameUtils
