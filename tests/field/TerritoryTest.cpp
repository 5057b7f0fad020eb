/*
 * Checks how a territory's outline is drawn on the field map, from its range down to the sprite
 * path. A cell and a range give a rotation, the rotation with the dotted and enemy flags and the
 * object kind gives a piece and an angle, and the piece gives a path. A last test covers
 * overlapping claims, where the age and alliance of the others in the list decide whether a border
 * is blocked, dotted or solid.
 */
#include "field/Territory.h"

#include <gtest/gtest.h>

#include <string>

namespace field {
namespace {

using nDataTables::FieldObjType;
using T = AllianceTerritoryTileType;

// The range is ordered lowest column, highest column, highest row, lowest row, so {10, 14, 24, 20}
// covers columns 10 to 14 and rows 20 to 24. A smaller tick means an older claim.
FieldTerritoryShortInfo Claim(const char* alliance, int64_t tick, std::vector<float> range,
                              FieldObjType kind = FieldObjType::FO_AllianceFortress1) {
  FieldTerritoryShortInfo t;
  t.allianceUUID = alliance;
  t.constructedTick = tick;
  t.range = std::move(range);
  t.fieldObjType = kind;
  return t;
}

TEST(TerritoryTest, BorderCellsOfColumns10To14AndRows20To24TakeTheirPieces) {
  const std::vector<float> r{10, 14, 24, 20};
  struct Case {
    std::vector<int32_t> cell;
    bool enemy;
    T type;
    float angle;
  } cases[] = {
      {{10, 24}, false, T::AOut, 90},  {{14, 20}, false, T::AOut, 270},
      {{12, 24}, false, T::AUp, 90},   {{11, 24}, false, T::ADown, 90},
      {{10, 22}, false, T::AUp, 0},    {{14, 21}, false, T::ADown, 180},
      {{12, 24}, true, T::EUp, 90},    {{11, 24}, true, T::EDown, 90},
      {{10, 20}, true, T::EOut, 0},
  };
  for (const auto& c : cases) {
    // The rotation found here feeds the piece choice, so each case runs both steps. Along the
    // edges, the cases with an even running coordinate take an Up piece and the odd ones a Down
    // piece: 12 on the top row gives Up, 11 gives Down.
    const auto rot = GetTerritoryRotation(r, c.cell);
    const auto p =
        GetTerritoryPiece(c.cell, rot, false, c.enemy, FieldObjType::FO_AllianceFortress1);
    EXPECT_EQ(p.type, c.type) << c.cell[0] << "," << c.cell[1];
    EXPECT_EQ(p.angle, c.angle) << c.cell[0] << "," << c.cell[1];
  }
  // None stands both for an inner cell and for one outside the range, so it can't tell the two
  // apart.
  EXPECT_EQ(GetTerritoryRotation(r, {12, 22}), TerritoryRotation::None);
  EXPECT_EQ(GetTerritoryRotation(r, {9, 22}), TerritoryRotation::None);
}

TEST(TerritoryTest, WondersUseTheSecondSetOfPieces) {
  const auto p =
      GetTerritoryPiece({12, 24}, TerritoryRotation::Top, true, true, FieldObjType::FO_Wonder1);
  EXPECT_EQ(p.type, T::WonderEDUp);
  // Wonder pieces sit 12 above the ordinary ones. For 20, (20 - 1) % 12 = 7 picks
  // enemyTile_dot_up, and 20 > 12 adds the _02 suffix.
  EXPECT_EQ(static_cast<int32_t>(p.type), 20);
  EXPECT_EQ(GetTerritoryTilePath(p.type), "Effect/Field/Tile_Line/e_enemyTile_dot_up_02");
  // A dotted corner of my alliance, solid and dotted, and the wonder's.
  EXPECT_EQ(GetTerritoryPiece({10, 20}, TerritoryRotation::LeftBottom, true, false,
                              FieldObjType::FO_AllianceFortress1)
                .type,
            T::ADOut);
  EXPECT_EQ(GetTerritoryPiece({10, 20}, TerritoryRotation::LeftBottom, false, false,
                              FieldObjType::FO_Wonder1)
                .type,
            T::WonderAOut);
  EXPECT_EQ(GetTerritoryPiece({12, 22}, TerritoryRotation::None, false, false,
                              FieldObjType::FO_AllianceFortress1)
                .type,
            T::None);
  // Every value from 1 to 24 names its piece, in the table's order; None and others nothing.
  const char* const names[] = {
      "allyTile_down", "allyTile_dot_down", "enemyTile_down", "enemyTile_dot_down",
      "allyTile_up",   "allyTile_dot_up",   "enemyTile_up",   "enemyTile_dot_up",
      "allyTile_out",  "allyTile_dot_out",  "enemyTile_out",  "enemyTile_dot_out"};
  for (int v = 1; v <= 24; ++v)
    EXPECT_EQ(GetTerritoryTilePath(static_cast<T>(v)),
              std::string("Effect/Field/Tile_Line/e_") + names[(v - 1) % 12] +
                  (v > 12 ? "_02" : ""))
        << v;
  EXPECT_EQ(GetTerritoryTilePath(T::WonderADown), "Effect/Field/Tile_Line/e_allyTile_down_02");
  EXPECT_EQ(GetTerritoryTilePath(T::WonderEDOut), "Effect/Field/Tile_Line/e_enemyTile_dot_out_02");
  EXPECT_EQ(GetTerritoryTilePath(T::None), "");
  EXPECT_EQ(GetTerritoryTilePath(static_cast<T>(25)), "");
  EXPECT_EQ(GetTerritoryTilePath(static_cast<T>(-1)), "");
}

TEST(TerritoryTest, TheOlderTerritoryOwnsTheOverlap) {
  // Older A over 10-14 x 20-24; younger B (another alliance) over 13-17 x 22-26.
  std::vector<FieldTerritoryShortInfo> list{Claim("A", 100, {10, 14, 24, 20}),
                                            Claim("B", 300, {13, 17, 26, 22})};
  const auto& a = list[0];
  const auto& b = list[1];
  // B's border cell (13, 22) lies inside A: blocked for B, while A's own border draws.
  EXPECT_TRUE(CheckExistEnemyTerritoryFromThis({13, 22}, b, list));
  // Cell (14, 22) lies in both ranges, but the other claim is younger, and a territory's own entry
  // in the list doesn't count against it.
  EXPECT_FALSE(CheckExistEnemyTerritoryFromThis({14, 22}, a, list));
  EXPECT_FALSE(CheckExistEnemyTerritoryFromThis({17, 25}, b, list));
  // The same alliance: the younger border is dotted inside the older, solid elsewhere.
  list[1].allianceUUID = "A";
  EXPECT_FALSE(CheckExistEnemyTerritoryFromThis({13, 22}, list[1], list));
  EXPECT_TRUE(CheckDotTerritory({13, 22}, list[1], list));
  EXPECT_FALSE(CheckDotTerritory({17, 25}, list[1], list));
  EXPECT_FALSE(CheckDotTerritory({14, 22}, list[0], list));
}

}  // namespace
}  // namespace field
