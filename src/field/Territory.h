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

#include "rules/alliance/AllianceFieldBuildings.h"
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

// The border pieces: A ally, E enemy, D dotted; Down and Up are the two side pieces that
// alternate with the cell's parity, Out the corner. The wonder's set repeats the twelve.
enum class AllianceTerritoryTileType : int32_t {
  None = 0,
  ADown = 1,
  ADDown = 2,
  EDown = 3,
  EDDown = 4,
  AUp = 5,
  ADUp = 6,
  EUp = 7,
  EDUp = 8,
  AOut = 9,
  ADOut = 10,
  EOut = 11,
  EDOut = 12,
  WonderADown = 13,
  WonderADDown = 14,
  WonderEDown = 15,
  WonderEDDown = 16,
  WonderAUp = 17,
  WonderADUp = 18,
  WonderEUp = 19,
  WonderEDUp = 20,
  WonderAOut = 21,
  WonderADOut = 22,
  WonderEOut = 23,
  WonderEDOut = 24
};

using FieldTerritoryShortInfo = rules::FieldTerritoryShortInfo;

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
  AllianceTerritoryTileType type = AllianceTerritoryTileType::None;
  float angle = 0;   // degrees about the tile's local Z
};
// The piece a border cell takes; None for TerritoryRotation::None.
TerritoryPiece GetTerritoryPiece(const std::vector<int32_t>& cell, TerritoryRotation rotation,
                                 bool dotted, bool enemy, nDataTables::FieldObjType kind);
// The piece's template path; empty for None and any value that names no piece.
std::string GetTerritoryTilePath(AllianceTerritoryTileType type);

}  // namespace field
