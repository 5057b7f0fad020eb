/*
 * Checks how comma-separated sheets of byte values become tile grids, and how the tile map tables
 * find, size and query those grids. The plain tests hand text straight to the readers, often built
 * by Sheet, whose formula lets an expected cell be worked out from its line and column. The
 * TileMapFiles tests write files under a temporary directory and install it as the built-in
 * resources, so Load and the area lookup run from path to grid. Continent sheets hold their
 * highest y on the first line while area sheets start at y = 0, and the expected coordinates
 * follow from that difference.
 */
#include "tables/TileMapTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/ApplicationData.h"
#include "core/Resmanager.h"
#include "engine/Resources.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "tables/DataTables.h"

namespace {

namespace fs = std::filesystem;
using datatables::ContinentGridText;
using datatables::ReadAreaGrid;
using datatables::ReadContinentGrid;
using datatables::TileGrid;
using datatables::TileMapType;
using nDataTables::cTileMapTable;
using nDataTables::cWorldConquestTileMapTable;
using nDataTables::WorldConquestAreaType;

// `side` lines of `side` numbers; the number at line i, column j is (i * 7 + j) % 256.
std::string Sheet(int side, const char* newline = "\n") {
  // Values differ by 1 along a line and by 7 from one line to the next, so a transposed or flipped
  // read gives other numbers. The modulo keeps each one within a byte.
  std::string text;
  for (int i = 0; i < side; ++i) {
    for (int j = 0; j < side; ++j) {
      if (j) text += ',';
      text += std::to_string((i * 7 + j) % 256);
    }
    text += newline;
  }
  return text;
}

TEST(TileMapGrid, FullSheetPutsTheFirstLineAtTheTopRow) {
  const std::string text = Sheet(1000);
  TileGrid grid(1000, 1000);
  int side = 0;
  // Line i lands on y = 999 - i, so the last line is y = 0 and starts with 6993 % 256 = 81.
  ASSERT_TRUE(ReadContinentGrid(text, 1000, grid, &side));
  EXPECT_EQ(side, 1000);
  EXPECT_EQ(grid.At(0, 999), 0);              // first number of the sheet
  EXPECT_EQ(grid.At(5, 999), 5);              // same line, x rising
  EXPECT_EQ(grid.At(0, 0), (999 * 7) % 256);  // first number of the last line
}

TEST(TileMapGrid, LargerSheetIsCroppedAroundItsCentre) {
  // 1002 x 1002: the first and last lines and the first and last number of each line go.
  const std::string text = Sheet(1002);
  TileGrid grid(1000, 1000);
  ASSERT_TRUE(ReadContinentGrid(text, 1000, grid));
  EXPECT_EQ(grid.At(0, 999), (1 * 7 + 1) % 256);        // line 1, number 1 of the sheet
  EXPECT_EQ(grid.At(999, 0), (1000 * 7 + 1000) % 256);  // line 1000, number 1000
}

TEST(TileMapGrid, LineEndsAndBlankLinesDoNotMatter) {
  TileGrid lf(6, 6), crlf(6, 6), blanks(6, 6);
  ASSERT_TRUE(ReadContinentGrid(Sheet(6), 6, lf));
  ASSERT_TRUE(ReadContinentGrid(Sheet(6, "\r\n"), 6, crlf));
  ASSERT_TRUE(ReadContinentGrid("\n\n" + Sheet(6, "\n\n") + "\n", 6, blanks));
  for (int x = 0; x < 6; ++x) {
    for (int y = 0; y < 6; ++y) {
      EXPECT_EQ(crlf.At(x, y), lf.At(x, y));
      EXPECT_EQ(blanks.At(x, y), lf.At(x, y));
    }
  }
}

TEST(TileMapGrid, BadContinentSheetsFail) {
  struct Case {
    const char* what;
    std::string text;
  };
  // A 2 x 2 grid needs four cells, so three fail. 256 is one past the largest byte, and a single
  // bad cell fails the whole sheet.
  const Case cases[] = {
      {"too few cells", "1,2,3\n"},
      {"not a byte", "1,2,3,256\n"},
      {"not a number", "1,2,x,4\n"},
  };
  for (const Case& c : cases) {
    TileGrid grid(2, 2);
    EXPECT_FALSE(ReadContinentGrid(c.text, 2, grid)) << c.what;
  }
  TileGrid spaced(2, 2);
  // All four numbers stand on one line and still fill the 2 x 2 grid: continent cells are taken in
  // order, whatever line they are on. Spaces and tabs around a number are ignored.
  EXPECT_TRUE(ReadContinentGrid(" 1 ,\t2,3 ,4\n", 2, spaced));
  EXPECT_EQ(spaced.At(0, 1), 1);
}

TEST(TileMapGrid, WrittenGridReadsBack) {
  TileGrid grid(5, 5);
  for (int x = 0; x < 5; ++x) {
    // The largest value is 4 * 40 + 4 = 164, so the cast loses nothing, and all 25 values differ,
    // so swapped axes would show.
    for (int y = 0; y < 5; ++y) grid.Set(x, y, static_cast<uint8_t>(x * 40 + y));
  }
  const std::string text = ContinentGridText(grid);
  EXPECT_EQ(text.substr(0, text.find('\n')), "4,44,84,124,164");  // y = 4 first
  TileGrid back(5, 5);
  ASSERT_TRUE(ReadContinentGrid(text, 5, back));
  for (int x = 0; x < 5; ++x) {
    for (int y = 0; y < 5; ++y) EXPECT_EQ(back.At(x, y), grid.At(x, y));
  }
}

TEST(TileMapGrid, SavedGridIsWrittenWhereTheLoaderReadsIt) {
  test::TempDir dir;
  cTileMapTable map;
  const auto* info = map.GetTileMapInfo(TileMapType::Attribute);
  ASSERT_NE(info, nullptr);
  // The target directory is made before saving; the last check uses a base directory that does not
  // exist and expects false.
  std::filesystem::create_directories((dir.Path() / info->path).parent_path());
  TileGrid grid(3, 3);
  grid.Set(0, 2, 7);
  grid.Set(2, 0, 9);
  ASSERT_TRUE(map.SaveTileData(TileMapType::Attribute, grid, dir.Path().string()));
  // The path in the info has no extension, so it is added here. Binary mode keeps the line ends
  // exactly as they were written.
  std::ifstream in(dir.Path() / (info->path + ".csv"), std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text.substr(0, text.find('\n')), "7,0,0");  // the top line, y = 2, comes first
  TileGrid back(3, 3);
  ASSERT_TRUE(ReadContinentGrid(text, 3, back));
  EXPECT_EQ(back.At(2, 0), 9);
  // A save that cannot be written says so.
  EXPECT_FALSE(map.SaveTileData(TileMapType::Attribute, grid, (dir.Path() / "absent").string()));
}

TEST(TileMapGrid, ImageIndexOutsideTheContinentIsTwo) {
  cTileMapTable map;
  TileGrid grid(1000, 1000);
  ASSERT_TRUE(ReadContinentGrid(Sheet(1000), 1000, grid));
  // The grid goes straight into the table's own entry, so neither Load nor a file is needed. Valid
  // positions run from 0 to 999 on both axes; one step outside on either gives 2.
  map.GetTileMapInfo(TileMapType::Attribute)->tileData = grid;
  EXPECT_EQ(map.GetTileMapImageIndex({-1, 5}, TileMapType::Attribute), 2);
  EXPECT_EQ(map.GetTileMapImageIndex({5, 1000}, TileMapType::Attribute), 2);
  EXPECT_EQ(map.GetTileMapImageIndex({1000, 0}, TileMapType::Attribute), 2);
  EXPECT_EQ(map.GetTileMapImageIndex({0, 0}, TileMapType::Attribute), (999 * 7) % 256);
  EXPECT_EQ(map.GetTileMapImageIndex({999, 999}, TileMapType::Attribute), 999 % 256);
}

TEST(TileMapGrid, AreaLinesAreRowsWithoutFlip) {
  struct Case {
    const char* what;
    std::string text;
    bool ok;
  };
  // Unlike in a continent sheet, the line structure counts here: one final line end is accepted,
  // but an empty cell or an empty line fails the read.
  const Case cases[] = {
      {"one line", "1,2,3", true},
      {"a final line feed", "1,2,3\n", true},
      {"carriage returns", "1,2,3\r\n", true},
      {"an empty cell", "1,,3", false},
      {"an empty line", "1,2,3\n\n4", false},
      {"two final line feeds", "1,2,3\n\n", false},
      {"a line of only a carriage return", "1,2,3\n\r\n4", false},
      {"not a byte", "1,300", false},
  };
  for (const Case& c : cases) {
    TileGrid grid(64, 30);
    EXPECT_EQ(static_cast<bool>(ReadAreaGrid(c.text, grid)), c.ok) << c.what;
    if (!c.ok) continue;
    EXPECT_EQ(grid.At(0, 0), 1) << c.what;
    EXPECT_EQ(grid.At(1, 0), 2) << c.what;
    EXPECT_EQ(grid.At(2, 0), 3) << c.what;
    // Cells that the sheet does not reach stay 0, both to the right of its numbers and on later
    // rows.
    EXPECT_EQ(grid.At(3, 0), 0) << c.what;
    EXPECT_EQ(grid.At(0, 1), 0) << c.what;
  }
  TileGrid two(64, 30);
  ASSERT_TRUE(ReadAreaGrid("0,1\n5", two));
  EXPECT_EQ(two.At(0, 1), 5);  // line 1 is y = 1
}

TEST(TileMapGrid, AreaBeyondItsSizeFails) {
  std::string wide;
  for (int i = 0; i < 65; ++i) wide += i ? ",1" : "1";
  std::string tall;
  for (int i = 0; i < 31; ++i) tall += "1\n";
  TileGrid a(64, 30), b(64, 30), c(64, 30);
  EXPECT_FALSE(ReadAreaGrid(wide, a));
  EXPECT_FALSE(ReadAreaGrid(tall, b));
  // Dropping the first "1\n" leaves exactly 30 lines; the final line feed does not count as a
  // 31st.
  EXPECT_TRUE(ReadAreaGrid(tall.substr(2), c));  // 30 lines
}

// Gives each test its own resource tree and log capture. A test writes its sheets with Write, by
// path below DATA_TABLE and without the extension, before it loads a table.
class TileMapFiles : public ::testing::Test {
 protected:
  test::TempDir dir;
  // Built from dir, so it must stay declared after it: members are initialised in declaration
  // order.
  fs::path root = dir.Path() / "3_AssetBundle";
  std::unique_ptr<engine::Resources> resources;
  test::LogCapture logs;

  void SetUp() override {
    core::ApplicationData::SetbShowDebugLog(true);
    fs::create_directories(root / "DATA_TABLE/Field");
    fs::create_directories(root / "DATA_TABLE/WorldConquest");
    resources = std::make_unique<engine::Resources>(root);
    core::Resmanager::SetBuiltInResources(resources.get());
  }
  // The global pointer is cleared while resources is still alive, because the fixture's members
  // are destroyed only after TearDown.
  void TearDown() override { core::Resmanager::SetBuiltInResources(nullptr); }
  void Write(const std::string& path, const std::string& text) {
    std::ofstream(root / "DATA_TABLE" / (path + ".csv"), std::ios::binary) << text;
  }
};

TEST_F(TileMapFiles, LoadStopsAtTheFirstMissingGrid) {
  Write("Field/NormalTileImageIndexData", Sheet(4));
  cTileMapTable map(4);
  EXPECT_FALSE(map.Load());
  // A failed Load keeps the grids read before the failure and leaves the later ones empty.
  EXPECT_FALSE(map.GetTileMapInfo(TileMapType::Normal)->tileData.Empty());
  EXPECT_TRUE(map.GetTileMapInfo(TileMapType::Alpha)->tileData.Empty());
  EXPECT_TRUE(logs.Contains("DATA_TABLE/Field/AlphaTileImageIndexData: missing")) << logs.All();

  Write("Field/AlphaTileImageIndexData", Sheet(4));
  Write("Field/TileAttributeArrayData", Sheet(4));
  cTileMapTable full(4);
  ASSERT_TRUE(full.Load());
  EXPECT_EQ(full.GetTileMapImageIndex({1, 3}, TileMapType::Alpha), 1);
}

TEST_F(TileMapFiles, DefaultSideComesFromTheFirstGrid) {
  // A 4 x 4 first grid sets the side; a larger later grid is cropped to it.
  Write("Field/NormalTileImageIndexData", Sheet(4));
  Write("Field/AlphaTileImageIndexData", Sheet(6));
  Write("Field/TileAttributeArrayData", Sheet(4, "\r\n"));
  cTileMapTable map;
  EXPECT_EQ(map.Side(), 1000);
  ASSERT_TRUE(map.Load()) << logs.All();
  EXPECT_EQ(map.Side(), 4);
  EXPECT_EQ(map.GetTileMapInfo(TileMapType::Alpha)->tileData.Width(), 4);
  EXPECT_EQ(map.GetTileMapImageIndex({0, 3}, TileMapType::Normal), 0);
  EXPECT_EQ(map.GetTileMapImageIndex({0, 3}, TileMapType::Alpha), 8);  // row 1, column 1
  EXPECT_EQ(map.GetTileMapImageIndex({4, 0}, TileMapType::Normal), 2);

  // A smaller later grid still fails: the side is fixed by the first.
  Write("Field/AlphaTileImageIndexData", Sheet(3));
  cTileMapTable short_alpha;
  EXPECT_FALSE(short_alpha.Load());
  // A 3 x 3 sheet has cells 0 to 8, so the first one lacking for a 4 x 4 grid is cell 9.
  EXPECT_TRUE(logs.Contains("AlphaTileImageIndexData: cell 9 is missing")) << logs.All();
}

TEST(TileMapGrid, SheetSideIsTheTruncatedRootOfTheCells) {
  struct Case {
    std::string text;
    int side;
  };
  // The second case has 64 + 3 = 67 cells, whose root of about 8.19 is cut to 8. A text without
  // cells gives side 0.
  for (const Case& c : {Case{Sheet(8), 8}, Case{Sheet(8) + "1,2,3\n", 8}, Case{"", 0},
                        Case{"5\n", 1}, Case{Sheet(3, "\r\n"), 3}}) {
    EXPECT_EQ(datatables::ContinentSheetSide(c.text), c.side) << c.text;
  }
}

TEST_F(TileMapFiles, AreaSheetIsNamedAfterTheAreaWithoutItsPrefix) {
  Write("WorldConquest/WorldConquestArea_Tile_GemMuseum", "1,2,3\n");
  // WCAT_GemMuseum loses its WCAT_ prefix and the rest ends the sheet's name. The grid keeps its
  // full 64 x 30 size even though the sheet holds three numbers.
  auto grid =
      cWorldConquestTileMapTable::GetWorldConquestMapTable(WorldConquestAreaType::WCAT_GemMuseum);
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->Width(), 64);
  EXPECT_EQ(grid->Height(), 30);
  EXPECT_EQ(grid->At(2, 0), 3);
  EXPECT_FALSE(
      cWorldConquestTileMapTable::GetWorldConquestMapTable(WorldConquestAreaType::WCAT_Relic));
  EXPECT_TRUE(logs.Contains("WorldConquestArea_Tile_Relic: missing"));
}

TEST(TileMapShipped, SampleGridsRead) {
  const char* source = std::getenv("CLIENT_SOURCE_DIR");
  engine::Resources shipped(fs::path(source ? source : ".") / "resources/3_AssetBundle");
  core::Resmanager::SetBuiltInResources(&shipped);
  auto& tables = datatables::DataTables::instance();
  // Reset before and after the use keeps this test's table apart from those of other tests that
  // share the singleton.
  tables.Reset();
  const auto map = tables.TileMapTable();  // sized from the shipped 8 x 8 sample
  ASSERT_TRUE(map);
  EXPECT_EQ(map->Side(), 8);
  EXPECT_EQ(map->GetTileMapImageIndex({8, 0}, TileMapType::Attribute), 2);
  tables.Reset();
  for (auto area : {WorldConquestAreaType::WCAT_Relic, WorldConquestAreaType::WCAT_GreatMan,
                    WorldConquestAreaType::WCAT_Technology, WorldConquestAreaType::WCAT_Building,
                    WorldConquestAreaType::WCAT_GemMuseum}) {
    EXPECT_TRUE(cWorldConquestTileMapTable::GetWorldConquestMapTable(area));
  }
  // The resources object is local to this test, so the global pointer must not outlive it.
  core::Resmanager::SetBuiltInResources(nullptr);
}

}  // namespace
