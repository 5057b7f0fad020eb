/*
 * Checks which packages the gold shop shows and in what order, using small sheets built in the
 * tests. The lowest level picks one row from a group, given purchase counts and a lookup for
 * packages outside it. The gold tab applies such a choice to each group and joins in the purchase
 * states. The normal tabs are built from buyable entries by way of category, mapping and
 * precedence rows, and the pages of a row are sorted in a separate step afterwards.
 */
#include "rules/package/GoldShopRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GameDataReset.h"

namespace {

namespace pc = packet_client2continent;
namespace G = rules::GameUtils;
using namespace nDataTables;

G::PackagePickRow PickRow(int type, int limit, int max, int bought, int condition = 0,
                          int conditionPackage = 0) {
  // The struct takes the bought count last, while the helper takes it before the two condition
  // values so that those can be left out.
  return {type, limit, max, condition, conditionPackage, bought};
}

// The one package a group shows: limits walked in sales order, follow-ups behind the package
// they follow, a group gated on a package elsewhere.
TEST(GoldShopPickTest, ThePackageAGroupShows) {
  // These two stand for packages outside the tested group: 90 is bought out with 2 of 2, 91 still
  // has one purchase left.
  const std::vector<G::PackagePickRow> sheetRows = {PickRow(90, 1, 2, 2), PickRow(91, 1, 2, 1)};
  auto sheet = [&](int type) -> std::optional<G::PackagePickRow> {
    for (const auto& r : sheetRows)
      if (r.type == type) return r;
    return std::nullopt;
  };
  struct Case {
    const char* name;
    std::vector<G::PackagePickRow> rows;
    // An index into `rows`, or nullopt when the group shows nothing.
    std::optional<std::size_t> pick;
  };
  // With limit 0 a package never sells out, so its follow-up is never reached, even after 3
  // purchases. A follow-up naming package 7, which is not in its group, is passed over too, and
  // the bought-out first row is shown. In the gate cases the first row itself has the condition,
  // and the group appears only when the named package is found and bought out.
  const std::vector<Case> cases = {
      {"empty group", {}, std::nullopt},
      {"unlimited first", {PickRow(1, 0, 0, 5), PickRow(2, 0, 0, 0)}, 0},
      {"limited with buys left", {PickRow(1, 1, 2, 1), PickRow(2, 0, 0, 0)}, 0},
      {"bought out moves on", {PickRow(1, 1, 1, 1), PickRow(2, 0, 0, 0)}, 1},
      {"all bought out shows the first", {PickRow(1, 1, 1, 1), PickRow(2, 1, 1, 1)}, 0},
      // [A, B], B needs A: A while it sells, then B.
      {"follow-up waits", {PickRow(1, 1, 1, 0), PickRow(2, 0, 0, 0, 1, 1)}, 0},
      {"follow-up after its package", {PickRow(1, 1, 1, 1), PickRow(2, 0, 0, 0, 1, 1)}, 1},
      {"follow-up of an unlimited package", {PickRow(1, 0, 0, 3), PickRow(2, 0, 0, 0, 1, 1)}, 0},
      {"follow-up of a package outside the group",
       {PickRow(1, 1, 1, 1), PickRow(2, 0, 0, 0, 1, 7)},
       0},
      {"gate bought out", {PickRow(3, 0, 0, 0, 1, 90)}, 0},
      {"gate not bought out", {PickRow(3, 0, 0, 0, 1, 91)}, std::nullopt},
      {"gate missing", {PickRow(3, 0, 0, 0, 1, 99)}, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(G::PickDisplayPackage(c.rows, sheet), c.pick) << c.name;
}

cGoldCashPackage Gold(GoldCashPackageType type, GoldCashPackageGroupType group, int limit, int max,
                      int order) {
  cGoldCashPackage r;
  r.GoldCashPackageType = type;
  r.GoldCashPackageGroupType = group;
  r.LimitBuy = limit;
  r.MaxBuyCount = max;
  r.GoldPakageSalesOder = order;
  return r;
}

cGoldCashPackageDisplay GoldDisplay(GoldCashPackageType type) {
  cGoldCashPackageDisplay d;
  d.GoldCashPackageType = type;
  return d;
}

// The gold tab: one pick per group by the group's order (none last), states by type, a
// sold-out group still shows with nothing left.
TEST(GoldShopPickTest, GoldTabListsOnePackagePerGroupInOrder) {
  cCashPackageTable t;
  const auto a = GoldCashPackageType(8), b = GoldCashPackageType(9), c = GoldCashPackageType(10),
             d = GoldCashPackageType(2);
  // `b` stands before `a` in the sheet but has the later sales order, so the group must be sorted
  // before the pick; taking sheet order would put the follow-up first.
  t.GoldCashPackage = {
      Gold(b, GoldCashPackageGroupType(2), 0, 0, 2), Gold(a, GoldCashPackageGroupType(2), 1, 1, 1),
      Gold(c, GoldCashPackageGroupType(4), 1, 1, 1), Gold(d, GoldCashPackageGroupType(1), 0, 0, 1)};
  // Index 0 is `b`: it becomes the follow-up of `a`, which is in the same group and can be bought
  // once.
  t.GoldCashPackage[0].LimitBuyCondition = 1;
  t.GoldCashPackage[0].LimitBuyConditionPackage = a;
  t.GoldCashPackageDisplay = {GoldDisplay(a), GoldDisplay(b), GoldDisplay(c), GoldDisplay(d)};
  // Group 4 comes before group 2, and group 1 gets no order row. Sorting by group number instead
  // would put `d` first.
  t.GoldCashPackageGroupOder = {{GoldCashPackageGroupType(4), 1}, {GoldCashPackageGroupType(2), 2}};
  // Type 10 is `c`, bought once out of a maximum of 1, so it is sold out from the start.
  std::vector<pc::LordGoldCashPackageState> states = {{10, 1}};
  auto list = G::GetDisplayGoldPackageList(t, states);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].PackageData.GoldCashPackageType, c);
  EXPECT_FALSE(G::CanBuyGoldPackage(list[0]));
  EXPECT_EQ(G::GoldPackageRemainCount(list[0]), 0);
  EXPECT_EQ(list[1].PackageData.GoldCashPackageType, a);
  // A package without a purchase state counts as not bought yet and can be bought.
  EXPECT_FALSE(list[1].StateInfo.has_value());
  EXPECT_TRUE(G::CanBuyGoldPackage(list[1]));
  EXPECT_EQ(list[2].PackageData.GoldCashPackageType, d);  // no order row: last
  // Now `a` is bought out, so its follow-up `b` takes over the same place in the list.
  states.push_back({8, 1});
  list = G::GetDisplayGoldPackageList(t, states);
  EXPECT_EQ(list[1].PackageData.GoldCashPackageType, b);
}

// Type and group are written to both halves of the entry, which have to agree.
G::cDisplayNormalPackageData Entry(int type, int group) {
  G::cDisplayNormalPackageData e;
  e.PackageInfo.NormalCashPackageType = static_cast<uint16_t>(type);
  e.PackageInfo.NormalCashPackageGroupType = static_cast<uint16_t>(group);
  e.PackageInfo.EndTime = 1;
  e.PackageData.NormalCashPackageType = NormalCashPackageType(type);
  e.PackageData.NormalCashPackageGroupType = NormalCashPackageGroupType(group);
  return e;
}

// Tabs and rows: categories from their castle level in tab order, empty ones dropped, the
// recommended list in the server's order, pages of a row by their precedence order.
TEST(GoldShopPickTest, CategoriesRecommendedRowsAndPages) {
  test::ScopedGameDataReset reset;
  cCashPackageTable t;
  using UI = NormalCashPackageUIGroupType;
  // The second value is the tab order and the last the castle level needed. Train with 1 precedes
  // Building with 2 although its row comes later, and Vip needs level 10 while the test passes 3.
  t.NormalCashPackageCategoryDisplay = {{UI::NCPUGT_Building, 2, 1, 1},
                                        {UI::NCPUGT_Vip, 1, 2, 10},
                                        {UI::NCPUGT_Train, 1, 3, 1},
                                        {UI::NCPUGT_War, 3, 4, 1}};
  // Each category leads to a precedence id, and the next table leads from that id to package
  // groups. War maps to 54, which has no group there, so its tab is dropped.
  t.NormalCashPackageCategoryMapping = {{UI::NCPUGT_Recommend, 50, 1},
                                        {UI::NCPUGT_Building, 51, 1},
                                        {UI::NCPUGT_Vip, 52, 1},
                                        {UI::NCPUGT_Train, 53, 1},
                                        {UI::NCPUGT_War, 54, 1}};
  t.NormalCashPackagePrecedenceGroup = {
      {NormalCashPackageGroupType(7), 50, 2},  {NormalCashPackageGroupType(14), 50, 1},
      {NormalCashPackageGroupType(28), 50, 3}, {NormalCashPackageGroupType(4), 51, 1},
      {NormalCashPackageGroupType(5), 52, 1},  {NormalCashPackageGroupType(6), 53, 1}};
  const std::vector<G::cDisplayNormalPackageData> buyable = {
      Entry(7, 7), Entry(18, 14), Entry(40, 28), Entry(8, 4), Entry(9, 5), Entry(10, 6)};
  // The order 28, 7, 14 differs on purpose from the page order of id 50, which is 14, 7, 28, so
  // the sort below has something to change.
  std::vector<pc::NormalRecommendCashPackageInfo> recommend = {{28, 1}, {7, 2}, {14, 3}};
  auto data = G::BuildGoldShopNormalData(buyable, t, recommend, 3);
  ASSERT_EQ(data.CategoryDic.size(), 2u);  // VIP above the castle, war without packages
  EXPECT_EQ(data.CategoryDic[0].first, UI::NCPUGT_Train);
  EXPECT_EQ(data.CategoryDic[1].first, UI::NCPUGT_Building);
  ASSERT_EQ(data.RecommendPrecedenceDic.size(), 1u);
  // This is a copy, so sorting the pages leaves the built data as it was.
  auto pages = data.RecommendPrecedenceDic[0].second;
  ASSERT_EQ(pages.size(), 3u);
  G::SortPrecedencePages(50, pages, t.NormalCashPackagePrecedenceGroup);
  std::vector<int> order;
  for (const auto& p : pages) order.push_back(p.PackageInfo.NormalCashPackageType);
  // The numbers are package types, not groups: group 14 holds type 18, group 7 type 7 and group 28
  // type 40.
  EXPECT_EQ(order, (std::vector<int>{18, 7, 40}));
  // The sheets still map the recommended category to id 50, but without recommendations no such
  // row is built.
  EXPECT_TRUE(G::BuildGoldShopNormalData(buyable, t, {}, 3).RecommendPrecedenceDic.empty());
}

}  // namespace
