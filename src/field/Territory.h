// Alliance territory borders on the map's tiles: where a cell lies on a territory's rectangle,
// whether its piece is dotted or blocked by an older territory, and which of the 24 pieces it
// takes. Pure functions over the territory list; Tile::SetAllianceTerritory draws with them.
//
//   auto list = field::BuildTerritoryList(*viewport);          // oldest first
//   for (auto& t : list) {
//     auto rot = field::GetTerritoryRotation(t.range, cell);
//     if (rot != field::TerritoryRotation::None) ...;
//   }
//
// A rectangle is (x, y, z, w): least column, greatest column, greatest row, least row.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/enums/WorldEnums.h"

namespace packet_client2continent {
struct RspFieldViewport_data;
}

namespace field {

enum class TerritoryRotation {
  None = 0,
  Left = 1,
  LeftTop = 2,
  LeftBottom = 3,
  Right = 4,
  RightTop = 5,
  RightBottom = 6,
  Top = 7,
  Bottom = 8
};

// 1-12: ally/enemy, solid/dotted, down/up sides and corners ("Out"); 13-24 the wonder pieces.
enum class AllianceTerritoryTileType : int32_t { None = 0 };

struct FieldTerritoryShortInfo {
  nDataTables::FieldObjType fieldObjType = nDataTables::FieldObjType::FO_None;
  std::string allianceUUID;
  int64_t constructedTick = 0;
  std::vector<float> range;  // x, y, z, w
};

// The territories the reply's completed fortresses (wonders) claim, in reply order.
std::vector<FieldTerritoryShortInfo> GetFortressTerritoryShortInfo(
    const packet_client2continent::RspFieldViewport_data& viewport);
std::vector<FieldTerritoryShortInfo> GetWonderTerritoryShortInfo(
    const packet_client2continent::RspFieldViewport_data& viewport);
// The completed fortresses, then wonders, of the reply, sorted oldest first.
std::vector<FieldTerritoryShortInfo> BuildTerritoryList(
    const packet_client2continent::RspFieldViewport_data& viewport);

TerritoryRotation GetTerritoryRotation(const std::vector<float>& range,
                                       const std::vector<int32_t>& cell);
bool CheckInTerritory(const std::vector<int32_t>& cell, const FieldTerritoryShortInfo& t);
int64_t GetConstructTickTerritory(const std::vector<int32_t>& cell,
                                  const std::vector<const FieldTerritoryShortInfo*>& list);
bool CheckDotTerritory(const std::vector<int32_t>& cell, const FieldTerritoryShortInfo& t,
                       const std::vector<FieldTerritoryShortInfo>& list);
// The territories of the list that contain the cell, in list order.
std::vector<const FieldTerritoryShortInfo*> GetConstructTickTerritoryShortInfo(
    const std::vector<int32_t>& cell, const std::vector<FieldTerritoryShortInfo>& list);
bool CheckExistEnemyTerritoryFromThis(const std::vector<int32_t>& cell,
                                      const FieldTerritoryShortInfo& t,
                                      const std::vector<FieldTerritoryShortInfo>& list);

struct TerritoryPiece {
  int32_t type = 0;  // AllianceTerritoryTileType value, 0 for none
  float angle = 0;   // degrees about the tile's local Z
};
// The piece a border cell takes; type 0 for TerritoryRotation::None.
TerritoryPiece GetTerritoryPiece(const std::vector<int32_t>& cell, TerritoryRotation rotation,
                                 bool dotted, bool enemy, nDataTables::FieldObjType kind);
// The piece's template path; empty for 0 and values past 24.
std::string GetTerritoryTilePath(int32_t type);

}  // namespace field
