// The two terrain readers: the continent's three tile grids (image index, overlay index and
// tile attribute) and the small grid of one world-conquest area. Both read bare lists of
// numbers, not the marker-and-header sheets of the table groups.
//
//   nDataTables::cTileMapTable map;                     // side of the sheet, at most 1000
//   if (map.Load()) map.GetTileMapImageIndex({x, y}, datatables::TileMapType::Attribute);
//   auto area = nDataTables::cWorldConquestTileMapTable::GetWorldConquestMapTable(
//       nDataTables::WorldConquestAreaType::WCAT_Relic);     // nullopt when unreadable
//
// A continent sheet is side x side numbers (side = the truncated square root of the count); a
// larger sheet is cropped around its centre, the first line holds y = side - 1. An area sheet
// is up to 30 lines of up to 64 numbers, line i being y = i. Failures are logged and returned,
// never thrown. Hazards: main thread only (the resolver).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/enums/WorldEnums.h"

namespace datatables {

// The three continent grids; not a table enumeration.
enum class TileMapType : int32_t { Normal = 0, Alpha = 1, Attribute = 2 };

const char* TileMapTypeName(TileMapType type) noexcept;

// A byte per tile in one block, read and written by [x, y].
class TileGrid {
 public:
  TileGrid() = default;
  TileGrid(int width, int height)
      : width_(width), height_(height), cells_(static_cast<std::size_t>(width) * height, 0) {}

  int Width() const noexcept { return width_; }
  int Height() const noexcept { return height_; }
  bool Empty() const noexcept { return cells_.empty(); }
  uint8_t At(int x, int y) const { return cells_[Index(x, y)]; }
  void Set(int x, int y, uint8_t value) { cells_[Index(x, y)] = value; }

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(x) * height_ + static_cast<std::size_t>(y);
  }
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> cells_;
};

// The outcome of reading one grid: the first error, naming the sheet and the cell.
struct TileGridStatus {
  bool ok = true;
  std::string error;
  explicit operator bool() const noexcept { return ok; }
};

// Pure readers over the text, for the tables below, the tools and the benchmark.
// Continent: `side` x `side` cells land in `grid` (already sized side x side).
// `sheetSide`, when given, receives the side the sheet's cell count makes.
TileGridStatus ReadContinentGrid(std::string_view text, int side, TileGrid& grid,
                                 int* sheetSide = nullptr);
// The side a continent sheet's cell count makes (the truncated square root).
int ContinentSheetSide(std::string_view text);
// Area: cells land in `grid` (already sized); more lines or cells than it holds fail.
TileGridStatus ReadAreaGrid(std::string_view text, TileGrid& grid);
// The continent form ReadContinentGrid reads back: line i holds y = side - 1 - i.
std::string ContinentGridText(const TileGrid& grid);

}  // namespace datatables

namespace nDataTables {

class cTileMapTable {
 public:
  struct TileMapInfo {
    datatables::TileMapType tileMapType = datatables::TileMapType::Normal;
    std::string path;
    datatables::TileGrid tileData;  // empty until Load fills it
  };

  // The side comes from the first grid read, at most the continent's (which it is until then).
  cTileMapTable();
  // `side` is the continent's width and height in tiles (they must be equal).
  explicit cTileMapTable(int side);

  // Reads Normal, Alpha and Attribute in this order; stops at the first that fails (logged),
  // leaving the grids read before it. `builtInOnly` reads the built-in folder alone, as a store
  // of another thread must (the resolver and its bundles are the main thread's).
  datatables::TileGridStatus Load(bool builtInOnly = false);

  TileMapInfo* GetTileMapInfo(datatables::TileMapType type);
  const TileMapInfo* GetTileMapInfo(datatables::TileMapType type) const;

  // The byte at [x, y] of that grid; 2 when x or y lies outside the continent (or the grid was
  // never loaded). `coordinate` holds x then y.
  int GetTileMapImageIndex(const std::vector<int>& coordinate, datatables::TileMapType type) const;
  int GetTileMapImageIndex(int x, int y, datatables::TileMapType type) const;

  // Writes a grid back as "<assetRoot>/<path>.csv" in the form Load reads.
  bool SaveTileData(datatables::TileMapType type, const datatables::TileGrid& grid,
                    const std::string& assetRoot) const;

  int Side() const noexcept { return side_; }

  std::vector<TileMapInfo> tileMapInfoList;

 private:
  static const int kDefaultSide;

  datatables::TileGridStatus LoadTileData(datatables::TileMapType type, datatables::TileGrid& out);
  bool IsCorrectAxis(int value) const noexcept { return value >= 0 && value <= side_ - 1; }

  int side_;
  bool sideFromSheet_ = false;
  bool builtInOnly_ = false;
};

class cWorldConquestTileMapTable {
 public:
  // A new grid of the area, read from "DATA_TABLE/WorldConquest/WorldConquestArea_Tile_<name>"
  // (the member name without "WCAT_"); nullopt, logged, when the sheet is missing or malformed.
  static std::optional<datatables::TileGrid> GetWorldConquestMapTable(WorldConquestAreaType area);
};

}  // namespace nDataTables
