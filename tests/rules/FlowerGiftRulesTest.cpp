// The flower season's clock and the gift sheets' lookups.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <limits>

#include "core/Resmanager.h"
#include "engine/Resources.h"
#include "protocol/EventCommands.h"
#include "rules/event/FlowerGiftRules.h"
#include "tables/DataTables.h"

namespace {

namespace G = rules::GameUtils;
namespace pc = packet_client2continent;
using nDataTables::GiftType;

constexpr int64_t kFlowerRuleSec = 1'000'000'000LL;

std::filesystem::path FlowerSourceDir() {
  const char* source = std::getenv("CLIENT_SOURCE_DIR");
  return std::filesystem::path(source ? source : ".");
}

// Reads the sheets the client ships.
class FlowerGiftRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = core::Resmanager::BuiltInResources();
    core::Resmanager::SetBuiltInResources(&shipped_);
    datatables::DataTables::instance().Reset();
  }
  void TearDown() override {
    core::Resmanager::SetBuiltInResources(previous_);
    datatables::DataTables::instance().Reset();
  }
  engine::Resources shipped_{FlowerSourceDir() / "resources/3_AssetBundle"};
  const engine::Resources* previous_ = nullptr;
};

TEST_F(FlowerGiftRulesTest, RemainingTimesEndAtTheirTargetsAndNeverGoBelowZero) {
  pc::RspGetBouquetGiftInfo_data info;
  info.StartPopularRankEventTime = 1000 * kFlowerRuleSec;
  info.NextStartPopularRankEventTime = 5000 * kFlowerRuleSec;
  const G::FlowerPeriod period{600, 60};
  EXPECT_EQ(G::RemainNextFlowerGift(&info, 4000 * kFlowerRuleSec), 1000 * kFlowerRuleSec);
  EXPECT_EQ(G::RemainNextFlowerGift(&info, 6000 * kFlowerRuleSec), 0);  // a start in the past
  EXPECT_EQ(G::RemainCurFlowerGift(&info, period, 1100 * kFlowerRuleSec), 560 * kFlowerRuleSec);
  // The result check ends the end delay before the period with its delay does.
  EXPECT_EQ(G::RemainFlowerGiftCheck(&info, period, 1100 * kFlowerRuleSec), 500 * kFlowerRuleSec);
  EXPECT_EQ(G::RemainFlowerGiftCheck(&info, period, 9000 * kFlowerRuleSec), 0);
  EXPECT_EQ(G::RemainCurFlowerGift(nullptr, period, 0), 0);
  info.StartPopularRankEventTime = std::numeric_limits<int64_t>::max() - kFlowerRuleSec;
  EXPECT_GT(G::RemainCurFlowerGift(&info, period, 0), 0);  // saturates, no wrap
}

TEST_F(FlowerGiftRulesTest, ShippedSheetsGiveGradesLooksAndPoints) {
  // The shipped announcement grades 1, 99 and 999: a bundle of 100 reaches grade 2, which has
  // no chat announcement.
  const auto* grade = G::FlowerShareGrade(GiftType::GFT_Flower, 100);
  ASSERT_NE(grade, nullptr);
  EXPECT_EQ(grade->Grade, 2);
  EXPECT_EQ(grade->ChatingUse, 0);
  EXPECT_EQ(G::FlowerShareGrade(GiftType::GFT_Flower, 0), nullptr);
  EXPECT_EQ(G::FlowerShareGrade(GiftType::GFT_Egg, 100), nullptr);
  struct Case {
    int64_t points;
    int grade;
    int next;  // 0: past the last threshold
  } cases[] = {{0, 0, 10}, {9, 0, 10}, {10, 1, 100}, {999, 2, 1000}, {1000, 3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    EXPECT_EQ(G::PassionGradeOf(c.points), c.grade);
    const auto* next = G::NextPassionThreshold(c.points);
    EXPECT_EQ(next ? next->PassionPoint : 0, c.next);
  }
  // A history entry of 15 roses looks like the bouquet of 10, the largest bundle not above it.
  const auto* look = G::FlowerHistoryLook(nDataTables::ItemType::IT_Bouquet, 15);
  ASSERT_NE(look, nullptr);
  EXPECT_EQ(look->BundleValue, 10);
  EXPECT_EQ(G::FlowerHistoryLook(nDataTables::ItemType::IT_Bouquet, 0), nullptr);
  EXPECT_EQ(G::FlowerSendRows(GiftType::GFT_Egg).size(), 2u);
  EXPECT_EQ(G::FlowerPoints(std::numeric_limits<int64_t>::max() / 2, 10),
            std::numeric_limits<int64_t>::max());
  EXPECT_EQ(G::FlowerPoints(3, 0), 0);
}

}  // namespace
