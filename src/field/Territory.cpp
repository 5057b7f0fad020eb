/*
 * Turns the fortresses and wonders of a viewport reply into rectangular alliance territories and
 * works out which border tile a cell shows for each. BuildTerritoryList sorts them oldest first,
 * and the overlap checks depend on that order, because they take the first territory covering a
 * cell as the oldest. For a territory and a cell, GetTerritoryRotation gives the side or corner,
 * the two checks give the dotted and enemy flags, and GetTerritoryPiece and GetTerritoryTilePath
 * turn these into an angle and a path. A range holds left, right, top and bottom in that order,
 * top being the larger y.
 */
#include "field/Territory.h"

#include <algorithm>

#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "rules/alliance/AllianceFieldBuildings.h"
#include "rules/field/FieldCoordinates.h"

namespace field {

namespace pc = packet_client2continent;
using nDataTables::FieldObjType;

namespace {

// Appends one territory per finished building and skips records without a usable position. An
// absent list adds nothing, and an absent alliance id becomes an empty one.
template <class List>
void AddClaims(const List& list, std::vector<FieldTerritoryShortInfo>& out) {
  if (!list) return;
  for (const auto& r : *list) {
    if (r.ConstructedTick <= 0 || !r.Pos || r.Pos->size() < 2) continue;  // still being built
    FieldTerritoryShortInfo t;
    t.fieldObjType = static_cast<FieldObjType>(r.Type);
    t.allianceUUID = r.OwnerAllianceUUID.value_or("");
    t.constructedTick = r.ConstructedTick;
    t.range = rules::GameUtils::GetTerritoryRange(*r.Pos, t.fieldObjType);
    // Ranges with fewer than four numbers are dropped here, so each listed territory has all four
    // edges.
    if (t.range.size() < 4) continue;
    out.push_back(std::move(t));
  }
}

// The edges belong to the territory. With range {10, 14, 24, 20}, cell {14, 20} is inside and {15,
// 20} is not. Neither size is checked, so callers must make sure of two and four numbers first, as
// CheckInTerritory does.
bool Inside(const std::vector<int32_t>& c, const std::vector<float>& r) {
  const float px = static_cast<float>(c[0]), py = static_cast<float>(c[1]);
  return r[0] <= px && px <= r[1] && r[3] <= py && py <= r[2];
}

}  // namespace

std::vector<FieldTerritoryShortInfo> GetFortressTerritoryShortInfo(
    const pc::RspFieldViewport_data& viewport) {
  std::vector<FieldTerritoryShortInfo> out;
  AddClaims(viewport.FieldAlFortress, out);
  return out;
}

std::vector<FieldTerritoryShortInfo> GetWonderTerritoryShortInfo(
    const pc::RspFieldViewport_data& viewport) {
  std::vector<FieldTerritoryShortInfo> out;
  AddClaims(viewport.FieldAlWonder, out);
  return out;
}

std::vector<FieldTerritoryShortInfo> BuildTerritoryList(const pc::RspFieldViewport_data& viewport) {
  std::vector<FieldTerritoryShortInfo> out = GetFortressTerritoryShortInfo(viewport);
  for (auto& t : GetWonderTerritoryShortInfo(viewport)) out.push_back(std::move(t));
  // The stable sort keeps fortresses ahead of wonders, and the reply's order within each, when
  // ticks are equal. Overlaps are therefore settled the same way each time the same reply is
  // processed.
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
    return a.constructedTick < b.constructedTick;
  });
  return out;
}

// Gives the cell's place on the border, or None for cells inside or outside the territory. With
// range {10, 14, 24, 20}, {10, 24} is LeftTop, {10, 22} is Left, {12, 20} is Bottom and {12, 22}
// is None.
TerritoryRotation GetTerritoryRotation(const std::vector<float>& r,
                                       const std::vector<int32_t>& cell) {
  if (r.size() < 4 || cell.size() < 2) return TerritoryRotation::None;
  const float px = static_cast<float>(cell[0]), py = static_cast<float>(cell[1]);
  const float x = r[0], y = r[1], z = r[2], w = r[3];
  // The comparisons are exact, so an edge matches only when it lies on a whole cell number.
  // Corners are tested first and the side tests use strict bounds, so a corner cell is never
  // reported as a side; in a range one cell wide the left corners win.
  if (px == x && py == z) return TerritoryRotation::LeftTop;
  if (px == x && py == w) return TerritoryRotation::LeftBottom;
  if (px == y && py == z) return TerritoryRotation::RightTop;
  if (px == y && py == w) return TerritoryRotation::RightBottom;
  if (px == x && w < py && py < z) return TerritoryRotation::Left;
  if (px == y && w < py && py < z) return TerritoryRotation::Right;
  if (py == z && x < px && px < y) return TerritoryRotation::Top;
  if (py == w && x < px && px < y) return TerritoryRotation::Bottom;
  return TerritoryRotation::None;
}

bool CheckInTerritory(const std::vector<int32_t>& cell, const FieldTerritoryShortInfo& t) {
  return cell.size() >= 2 && t.range.size() >= 4 && Inside(cell, t.range);
}

// Returns the tick of the first territory in the list that covers the cell, which is the oldest
// only if the list is sorted. 0 means no cover; it cannot be mistaken for a real tick, since
// AddClaims takes only ticks above 0.
int64_t GetConstructTickTerritory(const std::vector<int32_t>& cell,
                                  const std::vector<const FieldTerritoryShortInfo*>& list) {
  for (const auto* t : list)
    if (CheckInTerritory(cell, *t)) return t->constructedTick;
  return 0;
}

// A border cell is dotted when an older territory already covers it. If t has tick 200, a cell
// also covered by one with tick 100 is dotted for t but not for the older one; equal ticks give no
// dots.
bool CheckDotTerritory(const std::vector<int32_t>& cell, const FieldTerritoryShortInfo& t,
                       const std::vector<FieldTerritoryShortInfo>& list) {
  // The first entry is the oldest, so nothing can precede it. Here and in the loop below t is
  // recognised by its address, so it must be an element of list and not a copy.
  if (list.empty() || &list.front() == &t) return false;
  std::vector<const FieldTerritoryShortInfo*> others;
  for (const auto& o : list)
    if (&o != &t) others.push_back(&o);
  const int64_t tick = GetConstructTickTerritory(cell, others);
  return tick != 0 && tick < t.constructedTick;
}

// Compares alliances with the oldest territory covering the cell. If that is t itself or another
// of the same alliance, the answer is false, even when a younger territory of another alliance
// also lies there.
bool CheckExistEnemyTerritoryFromThis(const std::vector<int32_t>& cell,
                                      const FieldTerritoryShortInfo& t,
                                      const std::vector<FieldTerritoryShortInfo>& list) {
  const auto covering = GetConstructTickTerritoryShortInfo(cell, list);
  return !covering.empty() && covering.front()->allianceUUID != t.allianceUUID;
}

// Keeps the order of list, so front() is the oldest when list is sorted. The pointers refer to
// list's own elements and become invalid once list is changed or destroyed.
std::vector<const FieldTerritoryShortInfo*> GetConstructTickTerritoryShortInfo(
    const std::vector<int32_t>& cell, const std::vector<FieldTerritoryShortInfo>& list) {
  std::vector<const FieldTerritoryShortInfo*> out;
  for (const auto& o : list)
    if (CheckInTerritory(cell, o)) out.push_back(&o);
  return out;
}

// Chooses tile and angle separately: the rotation sets the angle and whether a corner tile is
// used, the flags select the entry in the table. For Right at cell {14, 21} with enemy set, not
// dotted and no wonder, the sum 35 is odd, so the result is EDown at 180.
TerritoryPiece GetTerritoryPiece(const std::vector<int32_t>& cell, TerritoryRotation rotation,
                                 bool dotted, bool enemy, FieldObjType kind) {
  using T = AllianceTerritoryTileType;
  // By [wonder][enemy][dotted].
  static constexpr T kDown[2][2][2] = {{{T::ADown, T::ADDown}, {T::EDown, T::EDDown}},
                                       {{T::WonderADown, T::WonderADDown},
                                        {T::WonderEDown, T::WonderEDDown}}};
  static constexpr T kUp[2][2][2] = {
      {{T::AUp, T::ADUp}, {T::EUp, T::EDUp}},
      {{T::WonderAUp, T::WonderADUp}, {T::WonderEUp, T::WonderEDUp}}};
  static constexpr T kOut[2][2][2] = {
      {{T::AOut, T::ADOut}, {T::EOut, T::EDOut}},
      {{T::WonderAOut, T::WonderADOut}, {T::WonderEOut, T::WonderEDOut}}};
  TerritoryPiece p;
  bool corner = false;
  // Sides turn by 90 degrees in the order left, top, right, bottom, and corners likewise from the
  // bottom left, so one picture of each shape serves all four directions.
  switch (rotation) {
    case TerritoryRotation::Left:
      p.angle = 0;
      break;
    case TerritoryRotation::LeftTop:
      p.angle = 90;
      corner = true;
      break;
    case TerritoryRotation::LeftBottom:
      p.angle = 0;
      corner = true;
      break;
    case TerritoryRotation::Right:
      p.angle = 180;
      break;
    case TerritoryRotation::RightTop:
      p.angle = 180;
      corner = true;
      break;
    case TerritoryRotation::RightBottom:
      p.angle = 270;
      corner = true;
      break;
    case TerritoryRotation::Top:
      p.angle = 90;
      break;
    case TerritoryRotation::Bottom:
      p.angle = 270;
      break;
    default:
      // A cell off the border gets the piece as it was default-constructed. Returning here also
      // means cell is not read for a None rotation, which GetTerritoryRotation gives for a cell
      // with fewer than two numbers.
      return p;
  }
  const int w = rules::GameUtils::CheckFieldTypeWonder(kind) ? 1 : 0;
  const int e = enemy ? 1 : 0, d = dotted ? 1 : 0;
  if (corner)
    p.type = kOut[w][e][d];
  else  // sides alternate with the cell's parity
    p.type = (cell[0] + cell[1]) % 2 == 0 ? kUp[w][e][d] : kDown[w][e][d];
  return p;
}

// The paths follow the type names: A or E gives ally or enemy, D adds "dot", and the wonder types
// end in "_02", so WonderEDUp gives e_enemyTile_dot_up_02. None yields an empty path, which
// callers must treat as no tile.
std::string GetTerritoryTilePath(AllianceTerritoryTileType type) {
  using T = AllianceTerritoryTileType;
  switch (type) {
    case T::ADown:
      return "Effect/Field/Tile_Line/e_allyTile_down";
    case T::ADDown:
      return "Effect/Field/Tile_Line/e_allyTile_dot_down";
    case T::EDown:
      return "Effect/Field/Tile_Line/e_enemyTile_down";
    case T::EDDown:
      return "Effect/Field/Tile_Line/e_enemyTile_dot_down";
    case T::AUp:
      return "Effect/Field/Tile_Line/e_allyTile_up";
    case T::ADUp:
      return "Effect/Field/Tile_Line/e_allyTile_dot_up";
    case T::EUp:
      return "Effect/Field/Tile_Line/e_enemyTile_up";
    case T::EDUp:
      return "Effect/Field/Tile_Line/e_enemyTile_dot_up";
    case T::AOut:
      return "Effect/Field/Tile_Line/e_allyTile_out";
    case T::ADOut:
      return "Effect/Field/Tile_Line/e_allyTile_dot_out";
    case T::EOut:
      return "Effect/Field/Tile_Line/e_enemyTile_out";
    case T::EDOut:
      return "Effect/Field/Tile_Line/e_enemyTile_dot_out";
    case T::WonderADown:
      return "Effect/Field/Tile_Line/e_allyTile_down_02";
    case T::WonderADDown:
      return "Effect/Field/Tile_Line/e_allyTile_dot_down_02";
    case T::WonderEDown:
      return "Effect/Field/Tile_Line/e_enemyTile_down_02";
    case T::WonderEDDown:
      return "Effect/Field/Tile_Line/e_enemyTile_dot_down_02";
    case T::WonderAUp:
      return "Effect/Field/Tile_Line/e_allyTile_up_02";
    case T::WonderADUp:
      return "Effect/Field/Tile_Line/e_allyTile_dot_up_02";
    case T::WonderEUp:
      return "Effect/Field/Tile_Line/e_enemyTile_up_02";
    case T::WonderEDUp:
      return "Effect/Field/Tile_Line/e_enemyTile_dot_up_02";
    case T::WonderAOut:
      return "Effect/Field/Tile_Line/e_allyTile_out_02";
    case T::WonderADOut:
      return "Effect/Field/Tile_Line/e_allyTile_dot_out_02";
    case T::WonderEOut:
      return "Effect/Field/Tile_Line/e_enemyTile_out_02";
    case T::WonderEDOut:
      return "Effect/Field/Tile_Line/e_enemyTile_dot_out_02";
    case T::None:
      break;
  }
  return {};
}

}  // namespace field
