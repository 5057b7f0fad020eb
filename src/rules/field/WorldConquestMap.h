// The hexagonal sea of a world-conquest area: tile to world position and back, neighbours, the
// view around a centre, each tile's state from the area's map sheet and the explored bits, and
// the ship's last tile kept on the device. Tiles are {column, row}; odd rows (lowest bit set,
// so also -1) sit half a tile towards +x. Nothing fails on a coordinate: outside the area the
// state says so, outside the grid the byte is 0, outside the bits a tile is unexplored.
//
//   auto tile = rules::GameUtils::GetTilePos(hitPoint);
//   if (rules::GameUtils::GetWorldConquestTileState(area, tile[0], tile[1]) ==
//       WorldConquestTileStateType::WCTST_CloudRemovalTile) Explore(tile);
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tables/enums/WorldEnums.h"

namespace nDataTables {
struct cWorldConquest_AreaAttribute;
struct cWorldConquest_AreaDisplay;
}  // namespace nDataTables

namespace rules::GameUtils {

using nDataTables::WorldConquestAreaType;

// The area's first row of its attribute and display sheets, or null when the sheet lacks it.
const nDataTables::cWorldConquest_AreaAttribute* WorldConquestAreaAttribute(
    WorldConquestAreaType _AreaType);
const nDataTables::cWorldConquest_AreaDisplay* WorldConquestAreaDisplay(
    WorldConquestAreaType _AreaType);

std::vector<int32_t> GetWorldConquestMapMaxCount(WorldConquestAreaType _AreaType);
// The byte of the area's map sheet (read once per area and kept); 0 outside the 64 × 30 grid.
int GetMapTileTableState(WorldConquestAreaType _AreaType, int x, int y);
bool GetCurWorldConquestServerTileMapData(int x, int y);
void SetCurWorldConquestServerTileMapData(int x, int y);
// Replaces the explored bits by the area's tile reply: entry y is row y, bit x from the least
// significant bit.
void SetCurWorldConquestServerTileMap(WorldConquestAreaType _AreaType,
                                      const std::vector<uint64_t>& _TileMap);
bool CheckCurWorldConquestFogTile(WorldConquestAreaType _AreaType, int x, int y);
nDataTables::WorldConquestTileStateType GetWorldConquestTileState(WorldConquestAreaType _AreaType,
                                                                  int x, int y);
// Right, left, the two below, the two above; without those outside the area.
std::vector<std::vector<int32_t>> GetWorldConquestNearTilePos(WorldConquestAreaType _AreaType,
                                                              int cx, int cy);
std::array<float, 3> GetTileWorldPos(int x, int y);
// The tile whose hexagon holds the point (y ignored), also outside the map.
std::vector<int32_t> GetTilePos(const std::array<float, 3>& _WorldPos);
// 13 × 11 coordinates, rows then columns ascending, unclipped.
std::vector<std::vector<int32_t>> GetViewPortTileList(const std::vector<int32_t>& _Center);
// The stored tile while it is an explored sea tile, else the area's start tile (stored again
// when a stored one had to be replaced).
std::vector<int32_t> GetWorldConquestLastShipTilePos(WorldConquestAreaType _AreaType);
void SetWorldConquestLastShipTilePos(WorldConquestAreaType _AreaType,
                                     const std::vector<int32_t>& _Pos);

}  // namespace rules::GameUtils
