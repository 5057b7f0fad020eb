/*
 * Checks the sale price of a nation change and the sums of national treasure effects for one
 * nation and for the whole alliance. The fixture installs a small table of rows by nation and
 * building level in the shared table store, and the sums find their rows there, since the tests
 * pass them only entries of nation, level and count. An empty table replaces it after each test.
 */
#include "rules/town/NationTreasureRules.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "protocol/AllianceRecords.h"
#include "support/GameDataReset.h"
#include "tables/groups/NationalTreasureTable.h"

namespace {

namespace pc = packet_client2continent;
using nDataTables::NationType;
namespace G = rules::GameUtils;

TEST(NationChangePrice, SalePricesCutTowardZeroFromTheSinglePrecisionProduct) {
  struct Case {
    int64_t price;
    float percent;
    int64_t expected;
  };
  // 20 % off 500 is 399.99997 in single precision, so 399.
  for (const Case c : {Case{500, 30, 350}, Case{500, 20, 399}, Case{500, 0, 500}, Case{500, 100, 0},
                       Case{999, 33, 669}})
    EXPECT_EQ(G::GetChangeNationSalePrice(c.price, c.percent), c.expected)
        << c.price << " " << c.percent;
}

class NationalTreasureSums : public ::testing::Test {
 protected:
  void SetUp() override {
    auto table = std::make_shared<nDataTables::cNationalTreasureTable>();
    // Korea has rows at two levels, Rome at one and Japan at none, so a sum over levels can be
    // told from a nation without rows.
    for (auto [nation, level, v1, v2] : {std::tuple{NationType::NT_Korea, 1, 1.0f, 0.5f},
                                         std::tuple{NationType::NT_Korea, 2, 2.0f, 1.0f},
                                         std::tuple{NationType::NT_Rome, 2, 3.0f, 1.5f}}) {
      nDataTables::cNationalTreasureAttribute row;
      row.NationType = nation;
      row.BuildingLevel = level;
      row.AllianceEffectValue1 = v1;
      row.AllianceEffectValue2 = v2;
      table->NationalTreasureAttribute.push_back(row);
    }
    datatables::Install(table);
  }
  void TearDown() override {
    datatables::Install(std::make_shared<nDataTables::cNationalTreasureTable>());
  }
  static pc::AllianceNationalTreasure Entry(NationType n, int level, int count) {
    pc::AllianceNationalTreasure e;
    e.Nation = static_cast<uint16_t>(n);
    e.Level = level;
    e.Count = count;
    return e;
  }
  // As a member it is constructed before SetUp installs the table and destroyed after TearDown has
  // replaced it.
  test::ScopedGameDataReset reset;
};

TEST_F(NationalTreasureSums, EntriesOfOneNationAtTwoLevelsAddTheirCountsAndLevelValues) {
  const std::vector<pc::AllianceNationalTreasure> list = {
      Entry(NationType::NT_Korea, 1, 3), Entry(NationType::NT_Korea, 2, 2),
      Entry(NationType::NT_Rome, 2, 1),
      // A level without its row adds nothing, not even its members.
      Entry(NationType::NT_Korea, 7, 4)};
  const auto korea = G::GetAllianceNationalEffectInfo(NationType::NT_Korea, list);
  EXPECT_EQ(korea.userCount, 5);
  // Each level's value is weighted by the entry's count: 3 + 4 = 7 here, and 1.5 + 2 = 3.5 for the
  // second value.
  EXPECT_FLOAT_EQ(korea.totalValue1, 3 * 1.0f + 2 * 2.0f);
  EXPECT_FLOAT_EQ(korea.totalValue2, 3 * 0.5f + 2 * 1.0f);
  // A nation without entries gives a zero sum, not an error.
  const auto japan = G::GetAllianceNationalEffectInfo(NationType::NT_Japan, list);
  EXPECT_EQ(japan.userCount, 0);
  EXPECT_FLOAT_EQ(japan.totalValue1, 0.0f);
}

TEST_F(NationalTreasureSums, TheAllianceListHasEveryNationOnceTheMostMembersFirst) {
  // Rome stands first in the input but has one member against Korea's two, so the expected order
  // can't come from the input.
  const auto rows = G::GetAllianceNationalEffectInfoList(
      {Entry(NationType::NT_Rome, 2, 1), Entry(NationType::NT_Korea, 2, 2)});
  ASSERT_EQ(rows.size(), 8u);  // Korea to Persia, with or without members
  EXPECT_EQ(rows[0].nationType, NationType::NT_Korea);
  EXPECT_EQ(rows[1].nationType, NationType::NT_Rome);
  for (size_t i = 2; i < rows.size(); ++i) EXPECT_EQ(rows[i].userCount, 0);
  EXPECT_TRUE(G::GetAllianceNationalEffectInfoList({}).size() == 8u);
}

}  // namespace
