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
    if (t.range.size() < 4) continue;
    out.push_back(std::move(t));
  }
}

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
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
    return a.constructedTick < b.constructedTick;
  });
  return out;
}

TerritoryRotation GetTerritoryRotation(const std::vector<float>& r,
                                       const std::vector<int32_t>& cell) {
  if (r.size() < 4 || cell.size() < 2) return TerritoryRotation::None;
  const float px = static_cast<float>(cell[0]), py = static_cast<float>(cell[1]);
  const float x = r[0], y = r[1], z = r[2], w = r[3];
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

int64_t GetConstructTickTerritory(const std::vector<int32_t>& cell,
                                  const std::vector<const FieldTerritoryShortInfo*>& list) {
  for (const auto* t : list)
    if (CheckInTerritory(cell, *t)) return t->constructedTick;
  return 0;
}

bool CheckDotTerritory(const std::vector<int32_t>& cell, const FieldTerritoryShortInfo& t,
                       const std::vector<FieldTerritoryShortInfo>& list) {
  if (list.empty() || &list.front() == &t) return false;
  std::vector<const FieldTerritoryShortInfo*> others;
  for (const auto& o : list)
    if (&o != &t) others.push_back(&o);
  const int64_t tick = GetConstructTickTerritory(cell, others);
  return tick != 0 && tick < t.constructedTick;
}

bool CheckExistEnemyTerritoryFromThis(const std::vector<int32_t>& cell,
                                      const FieldTerritoryShortInfo& t,
                                      const std::vector<FieldTerritoryShortInfo>& list) {
  const auto covering = GetConstructTickTerritoryShortInfo(cell, list);
  return !covering.empty() && covering.front()->allianceUUID != t.allianceUUID;
}

std::vector<const FieldTerritoryShortInfo*> GetConstructTickTerritoryShortInfo(
    const std::vector<int32_t>& cell, const std::vector<FieldTerritoryShortInfo>& list) {
  std::vector<const FieldTerritoryShortInfo*> out;
  for (const auto& o : list)
    if (CheckInTerritory(cell, o)) out.push_back(&o);
  return out;
}

TerritoryPiece GetTerritoryPiece(const std::vector<int32_t>& cell, TerritoryRotation rotation,
                                 bool dotted, bool enemy, FieldObjType kind) {
  TerritoryPiece p;
  bool corner = false;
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
      return p;
  }
  const int32_t variant = (dotted ? 1 : 0) + (enemy ? 2 : 0);
  if (corner) {
    p.type = 9 + variant;
  } else {
    p.type = 1 + variant;
    if ((cell[0] + cell[1]) % 2 == 0) p.type += 4;  // sides alternate with the cell's parity
  }
  if (rules::GameUtils::CheckFieldTypeWonder(kind)) p.type += 12;
  return p;
}

std::string GetTerritoryTilePath(int32_t type) {
  static const char* const kNames[] = {
      "allyTile_down", "allyTile_dot_down", "enemyTile_down", "enemyTile_dot_down",
      "allyTile_up",   "allyTile_dot_up",   "enemyTile_up",   "enemyTile_dot_up",
      "allyTile_out",  "allyTile_dot_out",  "enemyTile_out",  "enemyTile_dot_out"};
  if (type < 1 || type > 24) return {};
  std::string path = std::string("Effect/Field/Tile_Line/e_") + kNames[(type - 1) % 12];
  if (type > 12) path += "_02";
  return path;
}

}  // namespace field
