/*
 * Reads terrain grids of byte cells from comma-separated text, answers look-ups in them and writes
 * them back. cTileMapTable::Load fetches the text of each of three continent sheets, and
 * ReadContinentGrid crops, flips and checks it into a TileGrid that is stored only once complete.
 * The first sheet read may fix the side, which the later sheets and the look-ups then share, so
 * the load order matters. World-conquest areas go through ReadAreaGrid instead, which keeps the
 * line structure and does not flip. The readers return the first error as a status, and the table
 * methods add the path and log it.
 */
#include "tables/TileMapTable.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>

#include "base/Enum.h"
#include "core/Debug.h"
#include "core/GameConst.h"
#include "core/Resmanager.h"
#include "engine/AssetBundle.h"

namespace datatables {

namespace {

bool IsNumberSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A byte cell: white space around it, an optional sign, decimal digits, 0 to 255.
bool ParseByte(std::string_view cell, uint8_t& out) {
  while (!cell.empty() && IsNumberSpace(cell.front())) cell.remove_prefix(1);
  while (!cell.empty() && IsNumberSpace(cell.back())) cell.remove_suffix(1);
  bool negative = false;
  if (!cell.empty() && (cell.front() == '+' || cell.front() == '-')) {
    negative = cell.front() == '-';
    cell.remove_prefix(1);
  }
  if (cell.empty()) return false;
  unsigned value = 0;
  for (char c : cell) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<unsigned>(c - '0');
    // Testing after each digit also keeps value from overflowing on a long cell: "256" goes 2, 25,
    // 256 and stops, while "007" passes as 7.
    if (value > 255) return false;
  }
  // "-0" is accepted as 0; any other negative number is refused.
  if (negative && value != 0) return false;
  out = static_cast<uint8_t>(value);
  return true;
}

TileGridStatus Fail(std::string error) { return TileGridStatus{false, std::move(error)}; }

bool IsContinentSeparator(char c) { return c == '\n' || c == '\r' || c == ','; }

// Calls f(cell) for every non-empty run between separators; stops when f returns false.
template <class F>
void ForEachContinentCell(std::string_view text, F&& f) {
  // Runs of separators count as one, so "\r\n", blank lines and "1,,2" open no empty cells. A run
  // of spaces is still a cell: it is counted, and ParseByte then refuses it.
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n) {
    while (i < n && IsContinentSeparator(text[i])) ++i;
    if (i == n) break;
    std::size_t j = i;
    while (j < n && !IsContinentSeparator(text[j])) ++j;
    if (!f(text.substr(i, j - i))) return;
    i = j;
  }
}

std::shared_ptr<engine::Asset> LoadText(const std::string& path) {
  return core::Resmanager::Load(path, "csv");
}

}  // namespace

const char* TileMapTypeName(TileMapType type) noexcept {
  switch (type) {
    case TileMapType::Normal:
      return "Normal";
    case TileMapType::Alpha:
      return "Alpha";
    case TileMapType::Attribute:
      return "Attribute";
  }
  return "?";
}

namespace {

std::size_t ContinentCellCount(std::string_view text) {
  std::size_t count = 0;
  // The comma expression counts the cell and returns true to keep the walk going.
  ForEachContinentCell(text, [&](std::string_view) { return ++count, true; });
  return count;
}

// Single precision, as the grids were always sized.
int SideOfCount(std::size_t count) {
  // The cast truncates: 10 cells make a side of 3, and the tenth cell is left over.
  return static_cast<int>(std::sqrt(static_cast<float>(count)));
}

}  // namespace

int ContinentSheetSide(std::string_view text) { return SideOfCount(ContinentCellCount(text)); }

// Walks the text twice: the first pass counts the cells, since the sheet's side and so the crop
// must be known before a cell can be placed. The grid is written as cells parse, so after a
// failure it may be partly filled.
TileGridStatus ReadContinentGrid(std::string_view text, int side, TileGrid& grid,
                                 int* sheetSideOut) {
  const std::size_t count = ContinentCellCount(text);
  const int sheetSide = SideOfCount(count);
  if (sheetSideOut) *sheetSideOut = sheetSide;
  // The margin skipped before the crop, rounded down. A sheet side of 1200 with a side of 1000
  // gives 100, keeping rows and columns 100 to 1099; 5 with 2 gives 1, keeping 1 and 2.
  const int crop = sheetSide > side ? static_cast<int>((sheetSide - side) * 0.5f) : 0;
  const std::size_t wanted = static_cast<std::size_t>(side) * side;

  std::size_t index = 0;
  std::size_t filled = 0;
  TileGridStatus status;
  ForEachContinentCell(text, [&](std::string_view cell) {
    std::size_t k = index;
    if (sheetSide > side) {
      const std::size_t row = index / sheetSide;
      const std::size_t col = index % sheetSide;
      // Advanced before the tests below, because a skipped cell must still count towards the row
      // and column of the next one.
      ++index;
      if (row < static_cast<std::size_t>(crop)) return true;
      // No later row can fall inside the crop, so the walk ends. Cells outside the crop are never
      // parsed, and text there that is no number does not fail the sheet.
      if (row >= static_cast<std::size_t>(crop + side)) return false;
      if (col < static_cast<std::size_t>(crop) || col >= static_cast<std::size_t>(crop + side)) {
        return true;
      }
      // Position within the crop, by rows. For a sheet side of 4 and a side of 2 the crop is 1,
      // and cell 10 (row 2, column 2) becomes k = 1 * 2 + 1 = 3.
      k = (row - crop) * side + (col - crop);
    } else {
      // The sheet is not larger than the grid: cells are taken in order, and those beyond side x
      // side are ignored.
      if (index >= wanted) return false;
      ++index;
    }
    uint8_t value = 0;
    if (!ParseByte(cell, value)) {
      status = Fail("cell " + std::to_string(k) + " \"" + std::string(cell) +
                    "\" is not a number from 0 to 255");
      return false;
    }
    // Flips the rows so that the first line lands at the highest y. With side 2, k = 0 goes to [0,
    // 1] and k = 3 to [1, 0].
    grid.Set(static_cast<int>(k % side), side - 1 - static_cast<int>(k / side), value);
    ++filled;
    return true;
  });
  // A bad cell is reported ahead of the shortage it causes by stopping the walk.
  if (!status) return status;
  if (filled < wanted) {
    return Fail("cell " + std::to_string(filled) + " is missing (" + std::to_string(count) +
                " cells for a side of " + std::to_string(side) + ")");
  }
  return status;
}

// Unlike the continent reader, each comma and line feed counts here, so an empty cell or a blank
// line is an error, as is an empty text. A carriage return before the line feed passes as white
// space of the last cell. Lines and cells are numbered from 0 in the errors. Fewer lines or cells
// than the grid holds are accepted, and the rest keeps its former values.
TileGridStatus ReadAreaGrid(std::string_view text, TileGrid& grid) {
  // A text file's final line feed ends the last line; it does not open an empty one.
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  int y = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    const std::string_view line =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // Checked before anything of the line is read, as Set does no bounds check of its own.
    if (y >= grid.Height()) {
      return Fail("more than " + std::to_string(grid.Height()) + " lines");
    }
    int x = 0;
    std::size_t cellStart = 0;
    while (true) {
      const std::size_t comma = line.find(',', cellStart);
      const std::string_view cell = line.substr(
          cellStart, comma == std::string_view::npos ? std::string_view::npos : comma - cellStart);
      if (x >= grid.Width()) {
        return Fail("line " + std::to_string(y) + " has more than " + std::to_string(grid.Width()) +
                    " cells");
      }
      uint8_t value = 0;
      if (!ParseByte(cell, value)) {
        return Fail("line " + std::to_string(y) + ", cell " + std::to_string(x) + " \"" +
                    std::string(cell) + "\" is not a number from 0 to 255");
      }
      grid.Set(x, y, value);
      ++x;
      // The test comes after the cell is stored, so the last cell of a line, which no comma
      // follows, is read too. A trailing comma opens one more, empty cell, which fails.
      if (comma == std::string_view::npos) break;
      cellStart = comma + 1;
    }
    ++y;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return {};
}

std::string ContinentGridText(const TileGrid& grid) {
  const int side = grid.Height();
  std::string text;
  // Four characters are the most a cell needs: three digits and a comma or line feed.
  text.reserve(static_cast<std::size_t>(grid.Width()) * side * 4);
  for (int i = 0; i < side; ++i) {
    for (int x = 0; x < grid.Width(); ++x) {
      if (x > 0) text += ',';
      text += std::to_string(grid.At(x, side - 1 - i));
    }
    text += '\n';
  }
  return text;
}

}  // namespace datatables

namespace nDataTables {

using datatables::TileGrid;
using datatables::TileGridStatus;
using datatables::TileMapType;

const int cTileMapTable::kDefaultSide = core::GameConst::ContinentH;

// A single side_ serves as both width and height, so unequal constants could not be represented.
static_assert(core::GameConst::ContinentW == core::GameConst::ContinentH,
              "the continent grids are square");

// The flag is set after the other constructor has run, so only a table built without a side takes
// it from a sheet.
cTileMapTable::cTileMapTable() : cTileMapTable(kDefaultSide) { sideFromSheet_ = true; }

cTileMapTable::cTileMapTable(int side) : side_(side) {
  tileMapInfoList.push_back({TileMapType::Normal, "DATA_TABLE/Field/NormalTileImageIndexData", {}});
  tileMapInfoList.push_back({TileMapType::Alpha, "DATA_TABLE/Field/AlphaTileImageIndexData", {}});
  tileMapInfoList.push_back(
      {TileMapType::Attribute, "DATA_TABLE/Field/TileAttributeArrayData", {}});
}

TileGridStatus cTileMapTable::Load(bool builtInOnly) {
  // Kept in a member because LoadTileData reads it when choosing the source.
  builtInOnly_ = builtInOnly;
  for (TileMapType type : {TileMapType::Normal, TileMapType::Alpha, TileMapType::Attribute}) {
    TileGrid grid;
    TileGridStatus status = LoadTileData(type, grid);
    if (!status) {
      core::Debug::LogError(status.error);
      return status;
    }
    // Not null here: LoadTileData has already failed for a type without an entry. Moving the grid
    // in only now leaves the previous data in place when a read fails.
    GetTileMapInfo(type)->tileData = std::move(grid);
  }
  return {};
}

// The pointer leads into tileMapInfoList, so adding or removing entries there may invalidate it.
cTileMapTable::TileMapInfo* cTileMapTable::GetTileMapInfo(TileMapType type) {
  for (TileMapInfo& info : tileMapInfoList) {
    if (info.tileMapType == type) return &info;
  }
  return nullptr;
}

const cTileMapTable::TileMapInfo* cTileMapTable::GetTileMapInfo(TileMapType type) const {
  // The cast is sound because the other overload only reads the list, and the result becomes const
  // again on return.
  return const_cast<cTileMapTable*>(this)->GetTileMapInfo(type);
}

TileGridStatus cTileMapTable::LoadTileData(TileMapType type, TileGrid& out) {
  const TileMapInfo* info = GetTileMapInfo(type);
  if (!info) return TileGridStatus{false, "no tile map entry"};
  const auto asset = builtInOnly_ ? core::Resmanager::LoadBuiltIn(info->path, "csv")
                                  : datatables::LoadText(info->path);
  if (!asset) return TileGridStatus{false, info->path + ": missing"};
  // A view into the asset's text, so asset must stay alive until the grid is read.
  const std::string_view text = asset->Text();
  if (type == TileMapType::Alpha) {
    core::Debug::Log(core::EditorUtil::DebugMessage(text.find("224") != std::string_view::npos,
                                                    "224가 있나 알파에"));
  }
  if (sideFromSheet_) {
    // The first grid read sets the side: a small sample keeps its own, a larger sheet is still
    // cropped to the continent, and the later grids must match it.
    const int sheetSide = datatables::ContinentSheetSide(text);
    // A sheet of 100 cells sets the side to 10. One without cells makes 0 and leaves the default,
    // and the read below then reports cell 0 as missing.
    if (sheetSide > 0) side_ = std::min(sheetSide, kDefaultSide);
    // Cleared whether or not the sheet then parses, so a second Load keeps the side found here.
    sideFromSheet_ = false;
  }
  TileGrid grid(side_, side_);
  int sheetSide = 0;
  TileGridStatus status = datatables::ReadContinentGrid(text, side_, grid, &sheetSide);
  core::Debug::Log(core::EditorUtil::DebugMessage(datatables::TileMapTypeName(type),
                                                  "데이터 읽는중", sheetSide, side_));
  if (!status) {
    status.error = info->path + ": " + status.error;
    return status;
  }
  out = std::move(grid);
  return status;
}

int cTileMapTable::GetTileMapImageIndex(const std::vector<int>& coordinate,
                                        TileMapType type) const {
  // Too short a coordinate gives the same 2 as a tile outside; elements after the second are
  // ignored.
  if (coordinate.size() < 2) return 2;
  return GetTileMapImageIndex(coordinate[0], coordinate[1], type);
}

int cTileMapTable::GetTileMapImageIndex(int x, int y, TileMapType type) const {
  // Turns negative values away first, so that only the upper edges remain to be tested. Both edges
  // matter: cells lie at x * height + y, so a y past the height would read from the next column.
  if (!IsCorrectAxis(x) || !IsCorrectAxis(y)) return 2;
  const TileMapInfo* info = GetTileMapInfo(type);
  // A grid read smaller than the continent answers 2 past its edge, never past its cells.
  if (!info || info->tileData.Empty() || x >= info->tileData.Width() ||
      y >= info->tileData.Height())
    return 2;
  return info->tileData.At(x, y);
}

bool cTileMapTable::SaveTileData(TileMapType type, const TileGrid& grid,
                                 const std::string& assetRoot) const {
  const TileMapInfo* info = GetTileMapInfo(type);
  if (!info) return false;
  // Writes the grid passed in, not the stored one. Binary mode keeps line feeds as they are on
  // every platform, and the folder must exist already, since the stream does not create it.
  std::ofstream out(assetRoot + "/" + info->path + ".csv", std::ios::binary | std::ios::trunc);
  out << datatables::ContinentGridText(grid);
  return static_cast<bool>(out);
}

std::optional<TileGrid> cWorldConquestTileMapTable::GetWorldConquestMapTable(
    WorldConquestAreaType area) {
  std::string name = base::EnumName(area);
  // Removes each occurrence of the five-character prefix, so WCAT_Relic gives a path ending in
  // "Tile_Relic".
  for (std::size_t at = name.find("WCAT_"); at != std::string::npos; at = name.find("WCAT_")) {
    name.erase(at, 5);
  }
  const std::string path = "DATA_TABLE/WorldConquest/WorldConquestArea_Tile_" + name;
  const auto asset = datatables::LoadText(path);
  if (!asset) {
    core::Debug::LogError(path + ": missing");
    return std::nullopt;
  }
  // The grid starts as zeros, so tiles that a shorter sheet does not cover read as 0.
  TileGrid grid(core::GameConst::WorldConquestMapSizeX, core::GameConst::WorldConquestMapSizeY);
  const TileGridStatus status = datatables::ReadAreaGrid(asset->Text(), grid);
  if (!status) {
    core::Debug::LogError(path + ": " + status.error);
    return std::nullopt;
  }
  return grid;
}

}  // namespace nDataTables
