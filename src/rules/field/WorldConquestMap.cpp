/*
 * Answers where a world-conquest tile lies, what state it is in and where the ship last stood.
 * World points become tiles and back by plain arithmetic, while a tile's state combines the area's
 * size row, the map sheet cached in WorldConquestData and the explored bits of the last tile
 * reply. Those bits belong to one area at a time, so SetCurWorldConquestServerTileMap must run for
 * an area before its tile states or its stored ship tile are asked for. The ship's tiles share one
 * JSON object on the device, keyed by the area's enum name.
 */
#include "rules/field/WorldConquestMap.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "base/Enum.h"
#include "core/Debug.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/QuestEventHolders.h"
#include "rules/device/LocalSave.h"
#include "rules/device/RowLookup.h"
#include "rules/device/TableCache.h"
#include "tables/TileMapTable.h"
#include "tables/groups/WorldConquestTable.h"

namespace rules::GameUtils {

using core::GameConst;
using nDataTables::WorldConquestTileStateType;

namespace {

// An area without an attribute row has limits of 0, so all its tiles count as outside.
bool OutsideArea(WorldConquestAreaType area, int x, int y) {
  const auto* row = WorldConquestAreaAttribute(area);
  const int maxX = row ? row->MaxMapX : 0;
  const int maxY = row ? row->MaxMapY : 0;
  return x < 0 || x >= maxX || y < 0 || y >= maxY;
}

// Creates the shared record on first use, so the functions below can run before a reply has come.
core::cWorldConquestData& Data() {
  auto& data = core::GameData::WorldConquestData;
  if (!data) data = std::make_shared<core::cWorldConquestData>();
  return *data;
}

// Floor division and the lowest-bit parity, right for negative values too.
int FloorDiv(int a, int b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
bool Odd(int v) { return (v & 1) != 0; }

// Kept in the order the areas were first saved: a rewrite never reorders the members.
nlohmann::ordered_json LoadShipTiles() {
  std::string text;
  LoadLocalData(nDataTables::LocalSaveKey::LSK_WorldConquestLastMoveTile, text);
  // The last argument turns parse exceptions off: empty or damaged text gives a discarded value,
  // which is not an object, so the caller gets an empty one.
  auto doc = nlohmann::ordered_json::parse(text, nullptr, false);
  return doc.is_object() ? doc : nlohmann::ordered_json::object();
}

}  // namespace

const nDataTables::cWorldConquest_AreaAttribute* WorldConquestAreaAttribute(
    WorldConquestAreaType area) {
  return FindFirstRow(datatables::WorldConquestTable()->WorldConquest_AreaAttribute,
                      [&](const auto& r) { return r.WorldConquestAreaType == area; });
}
const nDataTables::cWorldConquest_AreaDisplay* WorldConquestAreaDisplay(
    WorldConquestAreaType area) {
  return FindFirstRow(datatables::WorldConquestTable()->WorldConquest_AreaDisplay,
                      [&](const auto& r) { return r.WorldConquestAreaType == area; });
}

std::vector<int32_t> GetWorldConquestMapMaxCount(WorldConquestAreaType area) {
  const auto* row = WorldConquestAreaAttribute(area);
  return {row ? row->MaxMapX : 0, row ? row->MaxMapY : 0};
}

int GetMapTileTableState(WorldConquestAreaType area, int x, int y) {
  if (x < 0 || x >= GameConst::WorldConquestMapSizeX || y < 0 ||
      y >= GameConst::WorldConquestMapSizeY)
    return 0;
  auto& cache = Data().mapTileTabelDic;
  auto it = cache.find(static_cast<int32_t>(area));
  if (it == cache.end()) {
    // A sheet that did not load is not kept: the next look tries again.
    auto sheet = nDataTables::cWorldConquestTileMapTable::GetWorldConquestMapTable(area);
    if (!sheet) return 0;
    // This grid is indexed [x][y], the explored bits [y][x].
    std::vector<std::vector<uint8_t>> grid(sheet->Width(),
                                           std::vector<uint8_t>(sheet->Height(), 0));
    for (int gx = 0; gx < sheet->Width(); ++gx)
      for (int gy = 0; gy < sheet->Height(); ++gy) grid[gx][gy] = sheet->At(gx, gy);
    it = cache.emplace(static_cast<int32_t>(area), std::move(grid)).first;
  }
  const auto& grid = it->second;
  // A sheet may be smaller than the fixed grid, so its own size is checked too.
  if (x >= static_cast<int>(grid.size()) || y >= static_cast<int>(grid[x].size())) return 0;
  return grid[x][y];
}

bool GetCurWorldConquestServerTileMapData(int x, int y) {
  const auto& map = Data().curWorldConquestServerTileMap;
  if (y < 0 || y >= static_cast<int>(map.size())) return false;
  if (x < 0 || x >= static_cast<int>(map[y].size())) return false;
  return map[y][x];
}

void SetCurWorldConquestServerTileMapData(int x, int y) {
  auto& map = Data().curWorldConquestServerTileMap;
  // A reply may leave out the rows after its last explored one: they read as unexplored, and
  // a tile explored there later still counts.
  if (y < 0 || y >= core::GameConst::WorldConquestMapSizeY) return;
  // With 3 rows held and y = 5, rows 3 to 5 are added as unexplored. This must precede the test of
  // x, which reads the row's size.
  if (y >= static_cast<int>(map.size())) map.resize(y + 1, std::vector<bool>(64, false));
  if (x < 0 || x >= static_cast<int>(map[y].size())) return;
  map[y][x] = true;
}

void SetCurWorldConquestServerTileMap(WorldConquestAreaType area,
                                      const std::vector<uint64_t>& tileMap) {
  auto& data = Data();
  data.curWorldConquestAreaType = static_cast<uint16_t>(area);
  data.curWorldConquestServerTileMap.assign(tileMap.size(), std::vector<bool>(64, false));
  // A row value of 5 has bits 0 and 2 set, so columns 0 and 2 become explored.
  for (std::size_t y = 0; y < tileMap.size(); ++y)
    for (int x = 0; x < 64; ++x)
      data.curWorldConquestServerTileMap[y][x] = ((tileMap[y] >> x) & 1u) != 0;
}

std::vector<std::vector<int32_t>> GetWorldConquestNearTilePos(WorldConquestAreaType area, int cx,
                                                              int cy) {
  // The half-tile shift of odd rows decides the second column touched above and below: {3, 2}
  // meets columns 3 and 2 of rows 1 and 3, while {3, 3} meets columns 3 and 4 of rows 2 and 4.
  const int d = Odd(cy) ? cx + 1 : cx - 1;
  const int around[6][2] = {{cx + 1, cy}, {cx - 1, cy}, {cx, cy + 1},
                            {d, cy + 1},  {cx, cy - 1}, {d, cy - 1}};
  std::vector<std::vector<int32_t>> near;
  for (const auto& p : around)
    if (!OutsideArea(area, p[0], p[1])) near.push_back({p[0], p[1]});
  return near;
}

// True for an unexplored tile on the edge of the explored region, that is, with at least one
// explored neighbour inside the area.
bool CheckCurWorldConquestFogTile(WorldConquestAreaType area, int x, int y) {
  if (GetCurWorldConquestServerTileMapData(x, y)) return false;
  for (const auto& p : GetWorldConquestNearTilePos(area, x, y))
    if (GetCurWorldConquestServerTileMapData(p[0], p[1])) return true;
  return false;
}

// The order of the tests matters: a sheet byte of 0 makes the tile unused even if its explored bit
// is set, and the neighbours are looked at only for unexplored tiles.
WorldConquestTileStateType GetWorldConquestTileState(WorldConquestAreaType area, int x, int y) {
  if (OutsideArea(area, x, y)) return WorldConquestTileStateType::WCTST_MapOverUnusedTile;
  if (GetMapTileTableState(area, x, y) == 0)
    return WorldConquestTileStateType::WCTST_MapInUnusedTile;
  if (GetCurWorldConquestServerTileMapData(x, y))
    return WorldConquestTileStateType::WCTST_ExplorationCompletionTile;
  if (CheckCurWorldConquestFogTile(area, x, y))
    return WorldConquestTileStateType::WCTST_CloudRemovalTile;
  return WorldConquestTileStateType::WCTST_CloudTile;
}

// Gives the hexagon's centre. With a tile size of 1 and Sin60 near 0.866, tile {2, 1} lies at x =
// 2.5 + 0.5 = 3.0 and z = 0.866 + 0.577 = 1.443.
std::array<float, 3> GetTileWorldPos(int x, int y) {
  const float s = GameConst::WorldConquestTileSize;
  const float k = Sin60;
  const float column = Odd(y) ? static_cast<float>(x) + 0.5f : static_cast<float>(x);
  return {column + s * 0.5f, 0.0f, static_cast<float>(y) * k + (k * s * 2.0f) / 3.0f};
}

// Cuts the plane into cells half a tile wide (h) and a quarter of a hexagon high (b). Rows repeat
// every three strips: in strips 1 and 2 the hexagon's sides are upright, so the cell alone names
// the tile; in strip 0 the points of row r interlock with those of row r - 1, and the slanted edge
// decides. FloorDiv keeps this right for negative points, where plain division would round towards
// 0.
std::vector<int32_t> GetTilePos(const std::array<float, 3>& pos) {
  const float s = GameConst::WorldConquestTileSize;
  const float k = Sin60;
  const float h = s * 0.5f;
  const float b = ((k * s) * 2.0f / 3.0f) * 0.5f;
  const float wx = pos[0];
  const float wz = pos[2];
  const int d = static_cast<int>(std::floor(wx / h));
  const int e = static_cast<int>(std::floor(wz / b));
  if (e - FloorDiv(e, 3) * 3 != 0) {
    const int row = FloorDiv(e, 3);
    return {Odd(row) ? FloorDiv(d - 1, 2) : FloorDiv(d, 2), row};
  }
  // Here e is a multiple of 3, so plain division is exact for negative values too.
  const int r = e / 3;
  float cornerX;
  int base;
  if (Odd(r)) {
    cornerX = Odd(d) ? h * static_cast<float>(d + 1) : h * static_cast<float>(d);
    base = FloorDiv(d - 1, 2);
  } else {
    cornerX = Odd(d) ? h * static_cast<float>(d) : h * static_cast<float>(d + 1);
    base = FloorDiv(d, 2);
  }
  // cornerX is the x of the low-z tip of tile {base, r}. From there the edges rise by b for each h
  // sideways; a point nearer the strip's start than the edge belongs to row r - 1. With tile size
  // 1, the point x = 0.9, z = 0.9 has its tip at x = 1.0, and 0.058 > 0.034 gives tile {0, 0}.
  const float dx = wx - cornerX;
  const float dz = wz - b * static_cast<float>(e);
  if (std::fabs((b / h) * dx) > std::fabs(dz)) {
    int column = base;
    if (Odd(r) && dx > 0) column = base + 1;
    if (!Odd(r) && dx < 0) column = base - 1;
    return {column, r - 1};
  }
  return {base, r};
}

// Missing coordinates of the centre count as 0. Both ends are included: a half width of 6 runs
// from cx - 6 to cx + 6, 13 columns.
std::vector<std::vector<int32_t>> GetViewPortTileList(const std::vector<int32_t>& center) {
  const int cx = center.size() > 0 ? center[0] : 0;
  const int cy = center.size() > 1 ? center[1] : 0;
  const int halfW = GameConst::WorldConquestViewPortW / 2;
  const int halfH = GameConst::WorldConquestViewPortH / 2;
  std::vector<std::vector<int32_t>> tiles;
  for (int y = cy - halfH; y <= cy + halfH; ++y)
    for (int x = cx - halfW; x <= cx + halfW; ++x) tiles.push_back({x, y});
  return tiles;
}

std::vector<int32_t> GetWorldConquestLastShipTilePos(WorldConquestAreaType area) {
  const auto* row = WorldConquestAreaAttribute(area);
  std::vector<int32_t> start = {row ? row->StartingPositionX : 0, row ? row->StartingPositionY : 0};
  const auto tiles = LoadShipTiles();
  const auto it = tiles.find(base::EnumName(area));
  // An area never stored gets its start tile without a write to the device.
  if (it == tiles.end()) return start;
  const bool wellFormed = it->is_array() && it->size() == 2 && (*it)[0].is_number_integer() &&
                          (*it)[1].is_number_integer();
  std::string x, y;
  if (wellFormed) {
    const int tx = (*it)[0].get<int>();
    const int ty = (*it)[1].get<int>();
    // Relies on this area's explored bits being loaded; with none, a good stored tile fails here
    // and is overwritten by the start tile below.
    if (GetCurWorldConquestServerTileMapData(tx, ty) && GetMapTileTableState(area, tx, ty) != 0)
      return {tx, ty};
    x = std::to_string(tx);
    y = std::to_string(ty);
  } else {
    // A damaged member is dropped like an unreachable tile, so it is not read again next time.
    x = it->is_array() && !it->empty() ? (*it)[0].dump() : it->dump();
    y = it->is_array() && it->size() > 1 ? (*it)[1].dump() : "";
  }
  // The Korean text says that the stored position cannot be reached.
  core::Debug::Log("저장된 위치 갈수 없음 : " + x + " , " + y);
  SetWorldConquestLastShipTilePos(area, start);
  return start;
}

// Rewrites the whole object with one member changed, so the other areas keep their tiles. A
// position with fewer than two numbers is ignored.
void SetWorldConquestLastShipTilePos(WorldConquestAreaType area, const std::vector<int32_t>& pos) {
  if (pos.size() < 2) return;
  auto tiles = LoadShipTiles();
  // Two integers in braces become a JSON array, the [x, y] form that the reader accepts.
  tiles[base::EnumName(area)] = {pos[0], pos[1]};
  SaveLocalData(nDataTables::LocalSaveKey::LSK_WorldConquestLastMoveTile,
                std::string_view(tiles.dump()));
}

}  // namespace rules::GameUtils
