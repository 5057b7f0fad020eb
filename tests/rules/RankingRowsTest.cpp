/*
 * Checks how ranking lists are paged and brought to a fixed length, and how a ranking kind turns
 * into a server request and back. The tests need no tables or services, only generated rows.
 */
#include <gtest/gtest.h>

#include "rules/event/RankingKinds.h"
#include "rules/event/RankingRows.h"

namespace {

namespace G = rules::GameUtils;
namespace pc = packet_client2continent;

// Places count from 1, and the name marks a real row, since padding has none. A negative count
// would become a huge size in the cast.
std::vector<pc::RankingInfoForActionPoint> RankedRows(int count) {
  std::vector<pc::RankingInfoForActionPoint> rows(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    rows[static_cast<std::size_t>(i)].Ranking = i + 1;
    rows[static_cast<std::size_t>(i)].TargetName = "lord";
  }
  return rows;
}

TEST(RankingRowsTest, PagesCoverThePlacesShown) {
  // A partial page counts as a whole one: 16 places at 15 a page take 2. Nothing to show, or a
  // page size of 0, gives 0 pages.
  const struct {
    int shown, perPage, pages;
  } cases[] = {{20, 15, 2}, {15, 15, 1}, {16, 15, 2}, {0, 15, 0}, {-3, 15, 0}, {20, 0, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(G::RankingPageCount(c.shown, c.perPage), c.pages) << c.shown << "/" << c.perPage;
}

TEST(RankingRowsTest, RowsAreCutOrPaddedWithBarePlaces) {
  const auto padded = G::PadRankingRows(RankedRows(17), 20);
  ASSERT_EQ(padded.size(), 20u);
  // Index 16 is place 17, the last real row; places 18 to 20 are padding.
  EXPECT_TRUE(padded[16].TargetName.has_value());
  for (int k = 17; k < 20; ++k) {
    EXPECT_EQ(padded[static_cast<std::size_t>(k)].Ranking, k + 1);
    EXPECT_FALSE(padded[static_cast<std::size_t>(k)].TargetName.has_value());
    EXPECT_EQ(padded[static_cast<std::size_t>(k)].Point, 0);
  }
  const auto cut = G::PadRankingRows(RankedRows(25), 20);
  ASSERT_EQ(cut.size(), 20u);
  EXPECT_EQ(cut.back().Ranking, 20);
  EXPECT_TRUE(G::PadRankingRows(RankedRows(3), 0).empty());
}

TEST(RankingKindsTest, EveryKindAsksItsCommandAndTypeAndComesBackFromIt) {
  using K = G::eRankingInfoType;
  // Lords and alliances number their types separately: type 1 is town level for lords and power
  // for alliances. The way back therefore needs the flag as well as the number.
  const struct {
    K kind;
    bool alliance;
    uint16_t type;
  } cases[] = {{K::LordRankingByTownLevel, false, 1}, {K::LordRankingByLordLevel, false, 2},
               {K::LordRankingByPower, false, 3},     {K::LordRankingByKillCount, false, 4},
               {K::AllianceRankingByPower, true, 1},  {K::AllianceRankingByKillCount, true, 2},
               {K::LordRankingByGreatman, false, 5},  {K::WorldConquest_All, false, 10}};
  for (const auto& c : cases) {
    const auto ask = G::RankingRequestOf(c.kind);
    EXPECT_EQ(ask.alliance, c.alliance);
    EXPECT_EQ(ask.rankingType, c.type);
    EXPECT_EQ(G::KindOfRequest(c.alliance, c.type), c.kind);
  }
  // World-conquest areas and unknown alliance types choose no kind.
  EXPECT_FALSE(G::KindOfRequest(false, 6).has_value());
  EXPECT_FALSE(G::KindOfRequest(true, 3).has_value());
}

}  // namespace
