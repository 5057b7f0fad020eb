// The march model: its walk over the terrain by the server clock.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/FieldMarches.h"
#include "core/GameData.h"
#include "field/MarchInfo.h"
#include "protocol/MarchRecords.h"
#include "rules/field/FieldCoordinates.h"
#include "support/CoreServices.h"
#include "support/Ticks.h"
#include "tables/DataTables.h"
#include "tables/TileMapTable.h"
#include "tables/groups/FieldTable.h"

namespace field::testing {
namespace {

namespace pc = packet_client2continent;
using nDataTables::FieldObjType;
using testsupport::kSec;

constexpr uint8_t kFastTile = 2, kSlowTile = 3;

class MarchModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& tables = datatables::DataTables::instance();
    auto field = std::make_shared<nDataTables::cFieldTable>();
    for (auto [idx, speed] : {std::pair{kFastTile, 1.0f}, {kSlowTile, 0.5f}}) {
      nDataTables::cTile_Attribute row;
      row.Tile_IDX = idx;
      row.Tile_MarchSpeed = speed;
      field->Tile_Attribute.push_back(row);
    }
    datatables::Install(field);
    map_ = std::make_shared<nDataTables::cTileMapTable>(1000);
    map_->GetTileMapInfo(datatables::TileMapType::Attribute)->tileData =
        datatables::TileGrid(1000, 1000);
    for (int x = 0; x < 1000; ++x)
      for (int y = 0; y < 1000; ++y) Terrain(x, y, kFastTile);
    tables.InstallTileMap(map_);
  }
  void TearDown() override {
    datatables::DataTables::instance().InstallTileMap(nullptr);
    datatables::DataTables::instance().Reset();
  }
  void Terrain(int x, int y, uint8_t value) {
    map_->GetTileMapInfo(datatables::TileMapType::Attribute)->tileData.Set(x, y, value);
  }
  static core::FieldSingleMarch_Cla Line(std::vector<float> from, std::vector<float> to,
                                         double seconds, uint16_t purpose = 2,
                                         FieldObjType dst = FieldObjType::FO_None) {
    core::FieldSingleMarch_Cla m;
    m.MarchUUID = "m";
    m.CurrentState = 1;
    m.Purpose = purpose;
    m.DstFOType = static_cast<uint16_t>(dst);
    m.Line = std::make_shared<pc::MarchLineInfo>();
    m.Line->PosFrom = std::make_shared<pc::MarchLinePos>();
    m.Line->PosFrom->Pos = from;
    m.Line->PosTo = std::make_shared<pc::MarchLinePos>();
    m.Line->PosTo->Pos = to;
    m.Line->BeginTick = 0;
    m.Line->EndTick = static_cast<int64_t>(seconds * kSec);
    m.Line->BaseDuration = m.Line->EndTick;
    return m;
  }
  static int64_t At(double seconds) { return static_cast<int64_t>(seconds * kSec); }
  std::shared_ptr<nDataTables::cTileMapTable> map_;
};

TEST_F(MarchModelTest, TheTerrainSpeedChangesExactlyAtEachBorderCrossed) {
  // East along y = 10.5 (the march keeps its row): cell 12 is slow. The pieces take
  // 0.5 + 1 + 2 + 7 + 0.5 = 11 s, so the march starts at 1 cell/s.
  Terrain(12, 10, kSlowTile);
  struct Case {
    std::vector<double> frames;  // server seconds of each frame after the build at 0
    double x;
    float speed;
  };
  const Case cases[] = {
      {{2.0}, 12.25, 0.5f},       // one frame: 1.5 s at 1.0 up to x = 12, then 0.5 s at 0.5
      {{1.0, 2.0}, 12.25, 0.5f},  // the same in two frames, the border mid-frame
      {{4.0}, 13.5, 1.0f},        // a long frame: fast, slow, fast again
      {{0.5, 1.5, 3.5, 4.0}, 13.5, 1.0f},
  };
  for (const auto& c : cases) {
    MarchInfo m(Line({10.5f, 10.5f}, {20.5f, 10.5f}, 11), 0);
    EXPECT_NEAR(m.speed, 1.0f, 1e-5);
    for (double t : c.frames) m.SetCurpos(At(t));
    EXPECT_NEAR(m.curPos[0], c.x, 1e-4) << c.frames.back();
    EXPECT_EQ(m.curPos[1], 10.5);
    EXPECT_NEAR(m.speed, c.speed, 1e-5);
  }
}

TEST_F(MarchModelTest, TheTerrainSpeedIsTheFlooredCellsAndTwoPastTheGridsEdge) {
  namespace GU = rules::GameUtils;
  Terrain(12, 7, kSlowTile);
  EXPECT_EQ(GU::GetTileSpeed(std::vector<float>{12.99f, 7.0f}), 0.5f);
  EXPECT_EQ(GU::GetTileSpeed(std::vector<double>{12.5, 7.99}), 0.5f);
  EXPECT_EQ(GU::GetTileSpeed(std::vector<float>{13.0f, 7.0f}), 1.0f);
  EXPECT_EQ(GU::GetTileSpeed(std::vector<float>{-0.5f, 7.0f}), 1.0f);
  // A grid read smaller than the continent: past its cells every tile is 2, the fast one.
  datatables::TileGrid small(20, 20);
  for (int x = 0; x < 20; ++x)
    for (int y = 0; y < 20; ++y) small.Set(x, y, kSlowTile);
  map_->GetTileMapInfo(datatables::TileMapType::Attribute)->tileData = small;
  EXPECT_EQ(GU::GetTileSpeed(5.0f, 5.0f), 0.5f);
  EXPECT_EQ(GU::GetTileSpeed(500.0f, 500.0f), 1.0f);
  EXPECT_EQ(GU::GetTileSpeed(5.0f, 500.0f), 1.0f);
}

TEST_F(MarchModelTest, WestwardTheBorderPointBelongsToTheCellOnItsLargerSide) {
  // From 5.5 the first border is x = 5, from 5 the next is 4. The point x = 5 reads cell 5, so
  // the slow cell 4 slows the march only from x = 4 on, where the walk reads cell 4.
  Terrain(4, 10, kSlowTile);
  MarchInfo m(Line({5.5f, 10.5f}, {0.5f, 10.5f}, 6), 0);  // 0.5 + 2 + 3 + 0.5 = 6 s
  m.SetCurpos(At(0.5));
  EXPECT_NEAR(m.curPos[0], 5.0, 1e-4);
  m.SetCurpos(At(1.5));
  EXPECT_NEAR(m.curPos[0], 4.0, 1e-4);
  EXPECT_NEAR(m.speed, 0.5f, 1e-4);  // standing on x = 4, it is in cell 4
  m.SetCurpos(At(2.5));
  EXPECT_NEAR(m.curPos[0], 3.5, 1e-4);
  EXPECT_NEAR(m.speed, 0.5f, 1e-4);
}

TEST_F(MarchModelTest, AModelBuiltAfterItsEndStandsAtTheEndOfItsLastPiece) {
  const auto scout = Line({10.5f, 10.5f}, {15.5f, 10.5f}, 5, 2, FieldObjType::FO_Town);
  MarchInfo s(scout, At(30));
  EXPECT_EQ(s.curPos, (std::vector<double>{15.5, 10.5}));
  // An attack on the town halts in front of it, at the same end tick.
  const auto attack = Line({10.5f, 10.5f}, {15.5f, 10.5f}, 5, 1, FieldObjType::FO_Town);
  MarchInfo a(attack, At(30));
  ASSERT_FALSE(a.liMarchSpeedByTile.empty());
  EXPECT_NEAR(a.curPos[0], a.liMarchSpeedByTile.back().EndPos.x, 1e-6);
  EXPECT_LT(a.curPos[0], 15.0);
  // Walking on does not carry it onto the target.
  MarchInfo b(attack, At(4.9));
  b.SetCurpos(At(30));
  EXPECT_NEAR(b.curPos[0], a.curPos[0], 1e-3);
}

TEST_F(MarchModelTest, AfterASpeedUpTheMarchArrivesOnTheNewEndTick) {
  MarchInfo m(Line({10.5f, 10.5f}, {30.5f, 10.5f}, 20), 0);
  double t = 0;
  for (; t < 10 - 1e-9; t += 0.1) m.SetCurpos(At(t + 0.1));
  EXPECT_NEAR(m.curPos[0], 20.5, 1e-3);
  m.ResetliMarchSpeedByTile(At(15), At(10));  // half the ten seconds left
  EXPECT_NEAR(m.speed, 2.0f, 1e-4);
  EXPECT_EQ(m.EndTick, At(15));
  for (; t < 14.9 - 1e-9; t += 0.1) m.SetCurpos(At(t + 0.1));
  EXPECT_LT(m.curPos[0], 30.5);
  m.SetCurpos(At(15));
  EXPECT_NEAR(m.curPos[0], 30.5, 1e-3);
}

TEST_F(MarchModelTest, ABrokenLineStandsAtItsEndAndNeverWalks) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    std::vector<float> from, to;
    double seconds;
    std::vector<double> at;
  };
  const Case cases[] = {
      {{10.5f, 10.5f}, {12.5f, 10.5f}, 0, {12.5, 10.5}},   // no duration
      {{10.5f, 10.5f}, {12.5f, 10.5f}, -3, {12.5, 10.5}},  // a negative one
      {{nan, 10.5f}, {12.5f, 10.5f}, 5, {12.5, 10.5}},     // not finite
  };
  for (const auto& c : cases) {
    MarchInfo m(Line(c.from, c.to, c.seconds), 0);
    EXPECT_EQ(m.speed, 0.0f);
    m.SetCurpos(At(100));
    EXPECT_EQ(m.curPos, c.at);
  }
  // An arrived march stands on its end with speed 0.
  auto arrived = Line({10.5f, 10.5f}, {12.5f, 10.5f}, 5);
  arrived.CurrentState = 2;
  MarchInfo a(arrived, At(1));
  EXPECT_EQ(a.curPos, (std::vector<double>{12.5, 10.5}));
  EXPECT_EQ(a.speed, 0.0f);
}

TEST_F(MarchModelTest, ARallyMergesItsEntriesUnitsByType) {
  pc::FieldMultiMarch r;
  r.MultiMarchUUID = "r";
  auto entry = [](std::vector<std::pair<uint16_t, int>> units) {
    pc::EntryMarchObj e;
    for (auto [type, count] : units) e.Units->push_back(pc::UnitObj{type, count});
    return e;
  };
  r.EntryMarchObjs->push_back(entry({{5, 10}, {3, 4}}));
  r.EntryMarchObjs->push_back(entry({{3, 6}, {1, 2}}));
  const auto merged = MarchInfo::GetLiEntryUnitObjToTroopObj(*r.EntryMarchObjs);
  ASSERT_EQ(merged.Units->size(), 3u);
  EXPECT_EQ((*merged.Units)[0].Type, 5);
  EXPECT_EQ((*merged.Units)[1].Type, 3);
  EXPECT_EQ((*merged.Units)[1].Count, 10);
  EXPECT_EQ((*merged.Units)[2].Type, 1);
}

}  // namespace
}  // namespace field::testing
