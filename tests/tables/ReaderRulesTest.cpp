// The readers' rules of the shop, quest, event, alliance and world sheets, as case tables.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "protocol/CoreRecords.h"
#include "tables/readers/AllianceReaders.h"
#include "tables/readers/DeckReaders.h"
#include "tables/readers/QuestReaders.h"
#include "tables/readers/ShopReaders.h"
#include "tables/readers/WorldReaders.h"

namespace {

using namespace nDataTables;
using namespace datatables;

// ---- Packages, shops, bank and speed-ups

cOriginalPriceString Price(const char* pid, const char* currency, const char* before, double amount,
                           const char* after) {
  // The parameter order follows the printed text: sign before, amount, sign after. Amount is a
  // double, so 5500 and 4.99 can share one list of rows.
  cOriginalPriceString row;
  row.PID = pid;
  row.Currency = currency;
  row.BefSign = before;
  row.Amount = amount;
  row.AftSign = after;
  return row;
}

// FindOriginalPrice picks the row and PriceText prints it. The printed text keeps one space on
// either side of the amount even when a sign is empty, hence the leading space in " 5,500 원" and
// the trailing one in "$ 1,234.5 ". A lookup without a result must print as empty text, not fail.
TEST(PackageReaders, PriceTextOfTheStoreCurrencyOrUsd) {
  const std::vector<cOriginalPriceString> rows = {Price("p1", "USD", "$", 1234.5, ""),
                                                  Price("p1", "KRW", "", 5500, "원"),
                                                  Price("p2", "EUR", "", 4.99, "€")};
  // The row holds "KRW" and the request says "krw", so the currency match must ignore case; a
  // strict match would fall back to the USD row of p1 and print dollars.
  EXPECT_EQ(PriceText(FindOriginalPrice(rows, "p1", "krw")), " 5,500 원");
  EXPECT_EQ(PriceText(FindOriginalPrice(rows, "p1", "JPY")), "$ 1,234.5 ");
  EXPECT_EQ(PriceText(FindOriginalPrice(rows, "p1", std::nullopt)), "$ 1,234.5 ");
  EXPECT_EQ(PriceText(FindOriginalPrice(rows, "p2", "USD")), "");  // no row of its own or USD
  EXPECT_EQ(PriceText(FindOriginalPrice(rows, "p3", "USD")), "");
  // The store's own price text takes the place of the amount, so the 1234.5 of the row is not
  // printed; its signs still are. With no row the text comes back unchanged, without added spaces.
  EXPECT_EQ(WrapStorePrice(&rows[0], "US$1.00"), "$ US$1.00 ");
  EXPECT_EQ(WrapStorePrice(nullptr, "US$1.00"), "US$1.00");

  // The number passed to GetProductID selects which store's product ID is read. A number outside 1
  // to 3 gives nullopt rather than an empty string or one of the three IDs.
  cNormalCashPackage package;
  package.GoogleProudctID = "g";
  package.IOSProductID = "i";
  package.OneStoreProudctID = "o";
  EXPECT_EQ(GetProductID(package, 1), "g");
  EXPECT_EQ(GetProductID(package, 2), "i");
  EXPECT_EQ(GetProductID(package, 3), "o");
  EXPECT_EQ(GetProductID(package, 4), std::nullopt);
}

// The remaining time is shown within the current period: 10 days left with a 7-day period leaves
// 10 - 7 = 3 days. Exactly one period left gives 0, not 7 days. A period of 0 turns the cycle off
// and returns the whole remainder.
TEST(PackageReaders, CountdownPeriodInDays) {
  // Ticks are nanoseconds: 86,400 seconds times 1,000,000,000.
  constexpr int64_t kDay = 86'400LL * 1'000'000'000;
  EXPECT_EQ(PackageDisplayRemaining(10 * kDay, 7), 3 * kDay);
  EXPECT_EQ(PackageDisplayRemaining(7 * kDay, 7), 0);
  EXPECT_EQ(PackageDisplayRemaining(10 * kDay, 0), 10 * kDay);
}

// One table and one state are changed step by step, so each expectation depends on the edits above
// it. Before each refusal the other conditions are brought back to passing, so that a single rule
// accounts for the result.
TEST(PackageReaders, NormalPackageOfferAndRepresentativeCandidates) {
  const auto a = static_cast<NormalCashPackageType>(1);
  const auto b = static_cast<NormalCashPackageType>(2);
  cCashPackageTable table;
  cNormalCashPackage first;
  first.NormalCashPackageType = a;
  first.LimitBuy = 1;
  first.MaxBuyCount = 2;
  first.TownLevelMin = 5;
  first.TownLevelMax = 10;
  // The copy carries over the buy limit of 2 and the level range 5 to 10, so b differs from a just
  // in its type and in the condition that a was bought.
  cNormalCashPackage second = first;
  second.NormalCashPackageType = b;
  second.LimitBuyCondition = 1;
  second.LimitBuyConditionPackage = a;
  table.NormalCashPackage = {first, second};
  cNormalCashPackageDisplay display;
  display.NormalCashPackageType = a;
  table.NormalCashPackageDisplay = {display};

  int32_t boughtA = 0;
  // The callback captures boughtA by reference: setting boughtA later changes what the state
  // reports without building it again. The leading values are castle level 5, which is exactly the
  // lower bound, no purchases yet, and not in an alliance.
  NormalPackageState state{5, 0, false, [&](NormalCashPackageType) { return boughtA; }};
  EXPECT_TRUE(IsNormalPackageOffered(table, a, state));
  EXPECT_FALSE(IsNormalPackageOffered(table, b, state));  // no display row
  // With its display row in place, b can now be refused for its purchase condition alone. The
  // vector stores a copy, so reusing the local display leaves the row of a as it was.
  display.NormalCashPackageType = b;
  table.NormalCashPackageDisplay.push_back(display);
  EXPECT_FALSE(IsNormalPackageOffered(table, b, state));  // a not bought up to its limit
  // Two purchases equal the MaxBuyCount of a, and that opens b. One purchase of a limited package
  // is not what the condition asks for; the limit itself is.
  boughtA = 2;
  EXPECT_TRUE(IsNormalPackageOffered(table, b, state));
  state.castleLevel = 11;
  EXPECT_FALSE(IsNormalPackageOffered(table, a, state));
  // Level 10 is the top of the range and still counts, as the last offer check with this level
  // shows. Restoring it here leaves the purchase count as the sole reason for the next refusal.
  state.castleLevel = 10;
  state.purchaseCount = 2;
  EXPECT_FALSE(IsNormalPackageOffered(table, a, state));  // sold out
  state.purchaseCount = 0;
  // A mapping row makes the package one for alliance members: the same state that passed before is
  // refused until inAlliance is set.
  cAllianceCashPackageMapping alliance;
  alliance.NormalCashPackageType = a;
  table.AllianceCashPackageMapping = {alliance};
  EXPECT_FALSE(IsNormalPackageOffered(table, a, state));
  state.inAlliance = true;
  EXPECT_TRUE(IsNormalPackageOffered(table, a, state));

  cRepresentativePackageDisplay shown;
  shown.NormalCashPackageType = a;
  table.RepresentativePackageDisplay = {shown};
  // A representative candidate needs a display row, a sales order other than 0 and its condition
  // package bought. The row starts out meeting these, and the lines below break them one at a
  // time.
  cRepresentativePackage_Data rep;
  rep.NormalCashPackageType = a;
  rep.RepresentativePackageSalesOder = 1;
  rep.ExposureConditionPackage1 = b;
  // The predicate answers true for package 2 alone, which is the condition package b. The
  // candidate a itself counts as not bought, so the check must ask about the condition and not
  // about the row's own type.
  auto bought = [](NormalCashPackageType t) { return t == static_cast<NormalCashPackageType>(2); };
  EXPECT_TRUE(IsRepresentativeCandidate(table, rep, bought));
  EXPECT_FALSE(IsRepresentativeCandidate(table, rep, [](NormalCashPackageType) { return false; }));
  rep.RepresentativePackageSalesOder = 0;
  EXPECT_FALSE(IsRepresentativeCandidate(table, rep, bought));
  // The order goes back to 1 first; otherwise the 0 would already refuse the row and the display
  // rule would go untested.
  rep.RepresentativePackageSalesOder = 1;
  rep.NormalCashPackageType = b;  // no display row
  EXPECT_FALSE(IsRepresentativeCandidate(table, rep, bought));
}

// Extreme inputs must give a saturated figure or no row, because overflow of signed integers and
// an out-of-range conversion from float to integer are both undefined in C++.
TEST(ShopReaders, BankAndMarketFiguresStayDefinedAtTheirLimits) {
  constexpr int64_t kMax = INT64_MAX, kMin = INT64_MIN;
  // Interest is a percentage of the deposit. It is held to the int64 range on its own before it is
  // added: for kMax with INT32_MIN percent the interest stops at kMin, and kMin + kMax gives -1.
  // Clamping just the final sum would give kMin instead.
  struct Payout {
    int64_t amount;
    int32_t interest;
    int64_t paid;
  } payouts[] = {
      {kMax, 3, kMax},  // deposit plus interest past the top
      {kMax, 0, kMax},
      {kMin, 3, kMin},          // a negative deposit and its interest below the bottom
      {kMax, INT32_MAX, kMax},  // the interest alone beyond int64
      {kMax, INT32_MIN, kMin + kMax},
      {0, INT32_MAX, 0},
  };
  for (const auto& c : payouts)
    EXPECT_EQ(BankPayout(c.amount, c.interest), c.paid) << c.amount << " " << c.interest;

  std::vector<cMarketrenewalCost> costs(3);
  for (int i = 0; i < 3; ++i) {
    costs[i].MaketrenewalCount = i + 1;
    costs[i].GoldCoinCost = i * 50;
  }
  // A plain INT32_MAX + 1 would typically wrap to INT32_MIN and find this row, so the row exposes
  // a lookup that computes the next count in 32 bits.
  costs[2].MaketrenewalCount = INT32_MIN;  // a row no count reaches by wrapping
  // The lookup wants the row whose count is one above the renewals done: 0 done finds the row of
  // count 1 and 1 done that of count 2. For 2 done the row of count 3 is gone, since its count was
  // overwritten above, and -1 done would need a count of 0.
  struct Renewal {
    int32_t done;
    const cMarketrenewalCost* row;
  } renewals[] = {
      {0, &costs[0]},       {1, &costs[1]},       {2, nullptr},
      {INT32_MAX, nullptr}, {INT32_MIN, nullptr}, {-1, nullptr},
  };
  for (const auto& c : renewals) EXPECT_EQ(MarketRenewalRow(costs, c.done), c.row) << c.done;
  // Unlike the row lookup, the cost has an answer past the end of the list: the price of the last
  // row, here 100.
  EXPECT_EQ(MarketRefreshCost(costs, INT32_MAX), costs.back().GoldCoinCost);
  // A negative discount raises the size of the price far beyond int64, so the result stops at the
  // limit that has the price's own sign.
  EXPECT_EQ(MarketSalePrice(kMax, -1e30f), kMax);
  EXPECT_EQ(MarketSalePrice(kMin, -1e30f), kMin);
}

TEST(ShopReaders, BankSpeedUpsAndTabs) {
  EXPECT_EQ(BankPayout(1000, 3), 1030);
  EXPECT_EQ(BankPayout(1000, 0), 1000);
  EXPECT_EQ(BankPayout(999, 3), 1028);  // 29.97 dropped to 29

  // Each kind of work has its own column, and a row serves that work when the column holds 1. The
  // third row has 2 for buildings and 1 for research, so it appears in the second list and not in
  // the first. Results keep the order of the rows.
  std::vector<cAccelerationITEM_UseAttribute> speedUps(3);
  speedUps[0].AccelerationType = AccelerationType::AIT_All;
  speedUps[0].BuildBuilding = 1;
  speedUps[1].AccelerationType = AccelerationType::AIT_Build;
  speedUps[1].BuildBuilding = 1;
  speedUps[2].AccelerationType = AccelerationType::AIT_Tech;
  speedUps[2].BuildBuilding = 2;  // only 1 counts
  speedUps[2].ResearchTech = 1;
  EXPECT_EQ(
      AccelerationTypesFor(speedUps, AccelerationWork::BuildBuilding),
      (std::vector<AccelerationType>{AccelerationType::AIT_All, AccelerationType::AIT_Build}));
  EXPECT_EQ(AccelerationTypesFor(speedUps, AccelerationWork::ResearchTech),
            (std::vector<AccelerationType>{AccelerationType::AIT_Tech}));

  // Rows 0 and 1 share a goods type but differ in tab sign and price, which separates the two
  // lookups: the tab list goes by sign and level, the price lookup by type alone.
  std::vector<cShop_Resource> goods(3);
  goods[0].GoodsType = goods[1].GoodsType = static_cast<GoodsType>(4);
  goods[0].ShopUISign = 0;  // left out of the tab, still priced
  goods[0].SalesPrice = 50;
  goods[1].ShopUISign = 1;
  goods[1].SalesPrice = 70;
  goods[2].ShopUISign = 1;
  goods[2].VisibleTownLevel = 10;
  // At level 9 just the second row shows. The third needs level 10 and appears exactly at that
  // level.
  EXPECT_EQ(ShopTabRows(goods, 9).size(), 1u);
  EXPECT_EQ(ShopTabRows(goods, 10).size(), 2u);
  // The first row of the type stands, giving 50 and not 70, even though its sign keeps it out of
  // the tab.
  EXPECT_EQ(FindGoodsRow(goods, static_cast<GoodsType>(4))->SalesPrice, 50);
  // This overload takes no town level. A sign of 3 shows the row just as 1 does, while the row
  // left at its default sign is dropped.
  std::vector<cShop_HotSale> hot(2);
  hot[1].ShopUISign = 3;
  EXPECT_EQ(ShopTabRows(hot).size(), 1u);

  // A purchase: the goods' tab from the goods-to-item mapping, the first row of that tab's sheet.
  cShopTable shop;
  shop.Shop_Resource = goods;
  shop.Item_Goods_Mapping.resize(1);
  shop.Item_Goods_Mapping[0].GoodsType = static_cast<GoodsType>(4);
  shop.Item_Goods_Mapping[0].ShopTapType = ShopTapType::STT_Resource;
  // The assertion stops the test on a missing mapping, because the next lines read the tab and
  // type through the pointer.
  const auto* mapping = GoodsMapping(shop, static_cast<GoodsType>(4));
  ASSERT_NE(mapping, nullptr);
  EXPECT_EQ(GoodsPriceOnTab(shop, mapping->ShopTapType, mapping->GoodsType)->price, 50);
  // The price is looked up on the sheet of the tab given, so a tab whose sheet has no row for the
  // goods yields nullopt instead of the price from another tab.
  EXPECT_EQ(GoodsPriceOnTab(shop, ShopTapType::STT_Battle, mapping->GoodsType), std::nullopt);
  EXPECT_EQ(GoodsMapping(shop, static_cast<GoodsType>(5)), nullptr);
}

TEST(ShopReaders, PackagesMarketIntegratedShopAndSlotMachine) {
  const auto gold = static_cast<GoldCashPackageType>(1);
  // The UI type decides whether a row counts as main gold or as bonus. Package 1 has two main rows
  // and no bonus row, so its bonus is 0; package 2 has just the bonus row of 70.
  std::vector<cGoldCashPackageReward> golds(3);
  golds[0].GoldCashPackageType = golds[1].GoldCashPackageType = gold;
  golds[0].GoldAmount = 500;
  golds[1].GoldAmount = 900;  // a second main row does not count
  golds[2].GoldCashPackageType = static_cast<GoldCashPackageType>(2);
  golds[2].GoldAmount = 70;
  golds[2].CashUItype = CashUItype::CUT_Bounus;
  EXPECT_EQ(GoldPackageGold(golds, gold).main, 500);
  EXPECT_EQ(GoldPackageGold(golds, gold).bonus, 0);
  EXPECT_EQ(GoldPackageGold(golds, static_cast<GoldCashPackageType>(2)).bonus, 70);

  const auto growth = static_cast<GrowthCashPackageType>(1);
  // Several reward rows can share a town level, and each level makes a single step: 5, 5, 10
  // becomes 5, 10.
  std::vector<cGrowthCashPackageTownLevelReward> steps(3);
  const int levels[] = {5, 5, 10};
  for (int i = 0; i < 3; ++i)
    steps[i].GrowthCashPackageType = growth, steps[i].TownLevel = levels[i];
  EXPECT_EQ(GrowthRewardSteps(steps, growth), (std::vector<int32_t>{5, 10}));

  // A product whose LimitedCount is left at its default has no purchase limit, so 99 earlier
  // purchases still pass. With a limit of 3, two purchases leave room for one more and three do
  // not.
  cIntegratedShop_Attribute product;
  EXPECT_TRUE(IntegratedShopAllows(product, 99));
  product.LimitedCount = 3;
  EXPECT_TRUE(IntegratedShopAllows(product, 2));
  EXPECT_FALSE(IntegratedShopAllows(product, 3));

  // The cost is that of the next refresh: 0 done reads count 1 and costs 0, 1 done reads count 2
  // and costs 50. After 4 done there is no row of count 5, so the last price of 100 holds.
  std::vector<cMarketrenewalCost> refresh(3);
  const int costs[] = {0, 50, 100};
  for (int i = 0; i < 3; ++i)
    refresh[i].MaketrenewalCount = i + 1, refresh[i].GoldCoinCost = costs[i];
  EXPECT_EQ(MarketRefreshCost(refresh, 0), 0);
  EXPECT_EQ(MarketRefreshCost(refresh, 1), 50);
  EXPECT_EQ(MarketRefreshCost(refresh, 4), 100);
  // 15 percent off 1000 leaves 850. For 999 the result is 849.15, and the price is the whole
  // number 849.
  EXPECT_EQ(MarketSalePrice(1000, 15), 850);
  EXPECT_EQ(MarketSalePrice(999, 15), 849);
  // The first rate row of the category and grade stands; other categories and grades do not count.
  cMarket_ItemList good;
  good.MarketGoodsCategoryType = static_cast<MarketGoodsCategoryType>(1);
  good.ItemPrice = 1000;
  const auto grade = static_cast<MarketSaleGradeType>(2);
  // Row 0 matches the grade but not the category, and row 1 the category but not the grade. Row 2
  // is the first to match both, so 20 percent off 1000 gives 800; the 50 percent of row 3 is not
  // reached. Without a match the price stays full.
  std::vector<cMarket_SaleApplyRate> rates(4);
  rates[0].MarketGoodsCategoryType = static_cast<MarketGoodsCategoryType>(3);
  rates[0].SaleGrade = grade, rates[0].SaleRate = 90;
  rates[1].MarketGoodsCategoryType = good.MarketGoodsCategoryType;
  rates[1].SaleGrade = static_cast<MarketSaleGradeType>(1), rates[1].SaleRate = 80;
  rates[2].MarketGoodsCategoryType = good.MarketGoodsCategoryType;
  rates[2].SaleGrade = grade, rates[2].SaleRate = 20;
  rates[3] = rates[2], rates[3].SaleRate = 50;
  EXPECT_EQ(MarketGoodsPrice(rates, good, grade), 800);
  EXPECT_EQ(MarketGoodsPrice(rates, good, static_cast<MarketSaleGradeType>(4)), 1000);

  // The free-reset effect draws only from the Today's Goods rows, every one of them in time.
  std::vector<cMarket_ItemList> goods(4);
  for (int i = 0; i < 4; ++i) goods[i].MarketGoodsIDX = i + 1;
  goods[1].MarketGoodsCategoryType = goods[3].MarketGoodsCategoryType =
      MarketGoodsCategoryType::MGCT_TodaysGoods;
  // A fixed seed makes the 64 draws the same in every run, so the check that both rows turn up
  // cannot fail by chance now and then.
  base::Random random(7);
  std::map<int32_t, int> drawn;
  // The pick is dereferenced unchecked, which holds here because two rows of the category exist;
  // with none it returns null, as shown below.
  for (int i = 0; i < 64; ++i) ++drawn[PickTodaysGoods(goods, random)->MarketGoodsIDX];
  EXPECT_EQ(drawn.size(), 2u);
  EXPECT_GT(drawn[2], 0);
  EXPECT_GT(drawn[4], 0);
  // The order of the two removals matters little, but both target the Today's Goods rows: index 1
  // holds number 2 and the last place holds number 4. Numbers 1 and 3 remain, and neither may be
  // drawn.
  goods.erase(goods.begin() + 1), goods.pop_back();
  EXPECT_EQ(PickTodaysGoods(goods, random), nullptr);

  // The additional reward is a percentage on top of the base: 1 + 50 / 100 = 1.5.
  cMiniGame_Ticket ticket;
  ticket.AdditionalRewardPer = 50;
  EXPECT_FLOAT_EQ(SlotMachineBonusMultiplier(ticket), 1.5f);

  // Free tickets: the first row of the game; a game without a row gets nothing.
  std::vector<cMiniGame_Free> frees(2);
  frees[0].MiniGameType = frees[1].MiniGameType = MiniGameType::MGT_SlotMachine;
  frees[0].ChargeCount = 3;
  EXPECT_EQ(FreeTicketRow(frees, MiniGameType::MGT_SlotMachine), &frees[0]);
  EXPECT_EQ(FreeTicketRow(frees, MiniGameType::MGT_CardGame), nullptr);
}

TEST(DeckReaders, DecorationsByBitThenPriorityAndCardSides) {
  // RankFlag is the position of a bit in the mask, not a mask value. Bits 3 and 10 are set below,
  // so rows 0 and 1 are kept and then sorted by rising Priority: 5 stands before 20, which puts
  // row 1 first.
  std::vector<cDeck_Display> rows(3);
  rows[0].RankFlag = 3;
  rows[0].Priority = 20;
  rows[0].MarchFlag = 1;
  rows[1].RankFlag = 10;
  rows[1].Priority = 5;
  rows[2].RankFlag = 12;  // bit not set
  // The 1 is a 64-bit value before the shift. With a plain int, a shift to bit 63, as used below,
  // would be undefined.
  const auto shown = LordDecorations(rows, (uint64_t{1} << 3) | (uint64_t{1} << 10));
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], &rows[1]);
  // The marching decoration is searched for in the list already filtered and sorted. Row 0 is
  // found by its MarchFlag although it stands second by priority.
  EXPECT_EQ(MarchFlagDecoration(shown), &rows[0]);
  EXPECT_TRUE(LordDecorations(rows, 0).empty());
  EXPECT_EQ(LordDecorations(rows, uint64_t{1} << 63).size(), 0u);

  // A card is mirrored when its unit type has a display row and the flag is true. Without a row
  // the answer is false even with the flag set.
  std::vector<cCardDisplay> cards(1);
  cards[0].UnitType = UnitType::UT_Archer;
  EXPECT_FALSE(IsCardMirrored(cards, UnitType::UT_Archer, false));
  EXPECT_TRUE(IsCardMirrored(cards, UnitType::UT_Archer, true));
  EXPECT_FALSE(IsCardMirrored(cards, UnitType::UT_Axeman, true));
}

// ---- Quests, quest board, phase quests and events

TEST(QuestReaders, AchievementStepOnOffer) {
  // One achievement of three steps, with targets 10, 20 and 30.
  std::vector<cQuest_Achievement> rows(3);
  for (int i = 0; i < 3; ++i) {
    rows[i].AchievementQuestType = static_cast<AchievementQuestType>(1);
    rows[i].AchievementSequence = i + 1;
    rows[i].AchievementPurposeCount = (i + 1) * 10;
  }
  const auto kind = static_cast<AchievementQuestType>(1);
  // The last argument is the highest step already rewarded, so 1 offers step 2. An achievement
  // type without rows gives null.
  EXPECT_EQ(OfferedAchievementStep(rows, kind, 1), &rows[1]);
  EXPECT_EQ(OfferedAchievementStep(rows, kind, 3), &rows[2]);  // all rewarded: the last shows
  EXPECT_EQ(OfferedAchievementStep(rows, static_cast<AchievementQuestType>(2), 0), nullptr);
  // The rewarded step is checked before the progress: a count of 0 does not turn a step already
  // paid out back into one in progress. For step 2 the target is 20, and reaching it exactly is
  // enough to claim.
  EXPECT_EQ(AchievementStepState(rows[2], 3, 0), QuestStepState::Rewarded);
  EXPECT_EQ(AchievementStepState(rows[1], 1, 20), QuestStepState::Claimable);
  EXPECT_EQ(AchievementStepState(rows[1], 1, 19), QuestStepState::InProgress);
}

TEST(QuestReaders, MissionBoxesAndDailyRefresh) {
  // Two sheets work together: the thresholds say how many points a step needs, 50 and 100 here,
  // and the step rewards say which steps the player's group has.
  std::vector<cQuest_PointRewardStep> thresholds(2);
  std::vector<cQuest_StepReward> steps(3);
  for (int i = 0; i < 2; ++i) {
    thresholds[i].QuestRecycleType = QuestRecycleType::QRT_Day;
    thresholds[i].PointRewardStepType = static_cast<PointRewardStepType>(i + 1);
    thresholds[i].NeedQuestPoint = (i + 1) * 50;
    steps[i].QuestRecycleType = QuestRecycleType::QRT_Day;
    steps[i].GroupIDX = 2;
    steps[i].PointRewardStepType = thresholds[i].PointRewardStepType;
  }
  steps[2] = steps[0];
  steps[2].GroupIDX = 3;  // another group never counts
  // 100 points reach both boxes, as the threshold itself counts; 99 reach just the first. A box
  // already taken is subtracted from the ready ones, leaving one of two.
  EXPECT_EQ(ReadyMissionBoxes(steps, thresholds, QuestRecycleType::QRT_Day, 2, 100, {}), 2);
  EXPECT_EQ(ReadyMissionBoxes(steps, thresholds, QuestRecycleType::QRT_Day, 2, 99, {}), 1);
  const PointRewardStepType taken[] = {static_cast<PointRewardStepType>(1)};
  EXPECT_EQ(ReadyMissionBoxes(steps, thresholds, QuestRecycleType::QRT_Day, 2, 100, taken), 1);

  // The second quest is a weekly copy at level 7. The refusal at level 7 therefore shows that
  // weekly quests do not trigger a refresh, and the refusal at level 5 that a level below the
  // daily quest's 6 does not either.
  std::vector<cQuest_Normal> quests(2);
  quests[0].QuestRecycleTime = QuestRecycleType::QRT_Day;
  quests[0].PrecedeBuildingType = BuildingType::BT_Castle;
  quests[0].PrecedeBuildingLevel = 6;
  quests[1] = quests[0];
  quests[1].QuestRecycleTime = QuestRecycleType::QRT_Week;
  quests[1].PrecedeBuildingLevel = 7;
  EXPECT_TRUE(NeedsDailyMissionRefresh(quests, BuildingType::BT_Castle, 6));
  EXPECT_FALSE(NeedsDailyMissionRefresh(quests, BuildingType::BT_Castle, 7));
  EXPECT_FALSE(NeedsDailyMissionRefresh(quests, BuildingType::BT_Castle, 5));
}

TEST(QuestReaders, BoardProgressAndRewardPanel) {
  // Progress is held between 0 and the target at both ends, so an overshoot shows as the target
  // and a negative count as 0.
  EXPECT_EQ(ClampedProgress(25'000, 10'000), 10'000);
  EXPECT_EQ(ClampedProgress(0, 10'000), 0);
  EXPECT_EQ(ClampedProgress(-5, 10), 0);
  EXPECT_EQ(AddActionProgress(9, 5, 10), 10);
  // A report near the top of the range stops at the target instead of wrapping below zero.
  EXPECT_EQ(AddActionProgress(9, std::numeric_limits<int64_t>::max(), 10), 10);
  cQuestBoard_Quest quest;
  // A reward counts as fixed when its chance is 100 percent; 99.9 is still a chance.
  quest.RewardPer = 99.9f;
  EXPECT_FALSE(ShowsFixedReward(quest));
  quest.RewardPer = 100.0f;
  EXPECT_TRUE(ShowsFixedReward(quest));
}

TEST(QuestReaders, PhaseChainInProgressSkipsFinishedChains) {
  cPhaseQuestTable t;
  const auto act1 = static_cast<PhaseQuestGroupType>(1);
  const auto act2 = static_cast<PhaseQuestGroupType>(2);
  const auto nation = static_cast<PhaseQuestGroupType>(3);
  t.PhaseQuest_Limit.resize(3);
  // Act 2 stands first in the sheet, yet act 1 must be picked while both are open. The choice
  // follows the group number, not the place of the row.
  t.PhaseQuest_Limit[0].PhaseQuestGroupType = act2;  // listed out of order
  t.PhaseQuest_Limit[1].PhaseQuestGroupType = act1;
  t.PhaseQuest_Limit[2].PhaseQuestGroupType = nation;
  t.PhaseQuest_Limit[2].LimitNationType = static_cast<NationType>(3);
  for (auto chain : {act1, act2, nation}) {
    for (int step : {1, 2}) {
      cPhaseQuest_PhaseReward r;
      r.PhaseQuestGroupType = chain;
      r.PhaseQuestStep = step;
      t.PhaseQuest_PhaseReward.push_back(r);
    }
  }
  // The inner lambda copies a1 and a2. They are parameters of the outer one and are gone once it
  // returns, so capturing them by reference would leave the callback reading dead variables. The
  // nation chain reports step 1 throughout.
  auto steps = [&](int a1, int a2) {
    return [=](PhaseQuestGroupType c) { return c == act1 ? a1 : c == act2 ? a2 : 1; };
  };
  // The current step is compared with the last step of the chain, which is 2 here, so a value of 3
  // means finished. The flag admits the chain tied to a nation: with both acts finished it decides
  // between nullopt and the nation chain.
  EXPECT_EQ(PhaseChainInProgress(t, false, steps(2, 1)), act1);
  EXPECT_EQ(PhaseChainInProgress(t, false, steps(3, 1)), act2);  // act 1 past its last step
  EXPECT_EQ(PhaseChainInProgress(t, false, steps(3, 3)), std::nullopt);
  EXPECT_EQ(PhaseChainInProgress(t, true, steps(3, 3)), nation);
}

TEST(EventReaders, AttendancePopupChoosesLatestStartThenLowerEventNum) {
  // Events 4, 5 and 6 each have a step at 3 and at 7 days. The rows are built event by event, so
  // steps[1] is the 7-day step of event 4, which the checks further down rely on.
  std::vector<cAccumAttendEvent_Reward> steps;
  for (int event : {4, 5, 6}) {
    for (int days : {3, 7}) {
      cAccumAttendEvent_Reward r;
      r.EventNum = event;
      r.PurposeCount = days;
      steps.push_back(r);
    }
  }
  // Each entry holds the event number, start tick, days attended and steps already rewarded.
  // Events 4 and 5 both start at 100, later than event 6 at 50, so the tie goes to the lower
  // number, 4. Each change below removes the current winner, and the next one in line must appear.
  std::vector<AttendEventState> events = {{5, 100, 3, {}}, {4, 100, 3, {}}, {6, 50, 3, {}}};
  EXPECT_EQ(ChooseAttendancePopupEvent(steps, events, 200), 4);
  events[1].RewardedSteps = {3};  // its reached step taken, step 7 not reached yet
  EXPECT_EQ(ChooseAttendancePopupEvent(steps, events, 200), 5);
  events[0].StartTick = 300;  // not started
  EXPECT_EQ(ChooseAttendancePopupEvent(steps, events, 200), 6);
  // Two days no longer reach the first step at 3, so event 6 has nothing to claim. Event 4 is
  // still collected and event 5 still in the future, which leaves no popup.
  events[2].AttendanceCount = 2;
  EXPECT_EQ(ChooseAttendancePopupEvent(steps, events, 200), std::nullopt);

  EXPECT_TRUE(CanTakeAttendStep(steps[1], 7, true));
  EXPECT_FALSE(CanTakeAttendStep(steps[1], 6, true));
  EXPECT_FALSE(CanTakeAttendStep(steps[1], 7, false));

  std::vector<cMissionEventMissionRankReward> ranks(4);
  // Groups by rank: 1, 2, 3, 3. Filled from the bottom, the rows read rank 4 with reward 104, rank
  // 3 with 103, rank 2 with 102 and rank 1 with 101.
  const int groups[] = {1, 2, 3, 3};
  for (int i = 0; i < 4; ++i) {
    ranks[i].MissionRank = 4 - i;  // listed from the bottom
    ranks[i].RewardGroupIDX = groups[3 - i];
    ranks[i].FixRewardIDX = 100 + (4 - i);
  }
  // Ranks sharing a reward group merge into one bracket, so four rows make three. The last one
  // spans ranks 3 to 4 and takes its reward from its best rank, 103, although the row with 104 is
  // listed earlier.
  const auto brackets = MissionRankBrackets(ranks, MissionEventGradeType{});
  ASSERT_EQ(brackets.size(), 3u);
  EXPECT_EQ(brackets[2].firstRank, 3);
  EXPECT_EQ(brackets[2].lastRank, 4);
  EXPECT_EQ(brackets[2].FixRewardIDX, 103);

  std::vector<cSeasonalEvent_Display> seasonal(2);
  seasonal[0].DisplayOder = seasonal[1].DisplayOder = 3;
  EXPECT_EQ(FindSeasonalEvent(seasonal, 3), &seasonal[0]);
  EXPECT_EQ(FindSeasonalEvent(seasonal, 4), nullptr);
}

// ---- Alliance buildings, depot, monster, fame and achievements

TEST(AllianceReaders, BuildingsDepotAndMonster) {
  std::vector<cAllianceBuilding_RequirementsPerLevel> levels(3);
  // The work amounts are running totals. A level's own work is its total less that of the level
  // below: 450 - 250 = 200 for level 3, while level 1 has nothing to subtract and keeps 100.
  const float work[] = {100, 250, 450};
  for (int i = 0; i < 3; ++i) {
    levels[i].FieldObjType = FieldObjType::FO_AllianceFortress1;
    levels[i].AllianceBuildingLevel = i + 1;
    levels[i].WorkAmount = work[i];
  }
  EXPECT_EQ(OwnWorkOfLevel(levels, FieldObjType::FO_AllianceFortress1, 3), 200.0f);
  EXPECT_EQ(OwnWorkOfLevel(levels, FieldObjType::FO_AllianceFortress1, 1), 100.0f);
  EXPECT_EQ(TerritoryClaim(5, 2), 4);

  // The ratio is a percentage added to the capacity, and halves round to the even number: 10 with
  // 5 percent is 10.5 and gives 10, while 30 with 5 percent is 31.5 and gives 32. Dropping the
  // fraction or rounding halves up would fail one of the two.
  struct Case {
    int64_t capacity;
    float ratio;
    int64_t expected;
  };
  for (const Case c :
       {Case{1000, 12.5f, 1125}, Case{1000, 0.0f, 1000}, Case{10, 5.0f, 10}, Case{30, 5.0f, 32}}) {
    EXPECT_EQ(DepotCapacity(c.capacity, c.ratio), c.expected) << c.capacity << " " << c.ratio;
  }

  // The three figures are minimums and meeting them exactly is enough. One member or one
  // technology level short refuses the start.
  cAllianceFieldBuilding_StartCondition start;
  start.AllianceMemberCount = 10;
  start.TotalAllianceTownLevel = 100;
  start.TotalAllianceTechnologyLevel = 5;
  EXPECT_TRUE(MeetsStartCondition(start, 10, 100, 5));
  EXPECT_FALSE(MeetsStartCondition(start, 9, 100, 5));
  EXPECT_FALSE(MeetsStartCondition(start, 10, 100, 4));

  cAllianceMonster_Reward monster;
  monster.BasicRewardItem1 = monster.BasicRewardItem2 = monster.BasicRewardItem3 =
      monster.BasicRewardItem4 = monster.BasicRewardItem5 = ItemType::IT_SilverCoin;
  monster.BasicRewardItem1Count = 1;
  // Slot 3 names an item but gets no count, so it is left out. The gap must not end the reading
  // either: slots 4 and 5 still follow in order.
  monster.BasicRewardItem2Count = 2;
  monster.BasicRewardItem4Count = 4;
  monster.BasicRewardItem5Count = 5;
  std::vector<int64_t> counts;
  for (const auto& item : AllianceMonsterBasicRewards(monster)) counts.push_back(item.ItemCount);
  EXPECT_EQ(counts, (std::vector<int64_t>{1, 2, 4, 5}));
}

TEST(AllianceReaders, FameGradesAchievementsAndDonations) {
  std::vector<cAllianceFameGrade_Attribute> grades(10);
  for (int i = 0; i < 10; ++i) {
    grades[i].FameGrade = i + 1;
    grades[i].NeedAlExp = (i + 1) * 1000;
  }
  // The top grade is the highest one in the sheet, so the answer follows the number of rows rather
  // than a fixed 10.
  EXPECT_TRUE(IsTopFameGrade(grades, 10));
  EXPECT_FALSE(IsTopFameGrade(grades, 9));

  std::vector<cAlliance_Achievement> steps(3);
  const int64_t counts[] = {10, 50, 100};
  for (int i = 0; i < 3; ++i) {
    steps[i].AllianceAchievementType = static_cast<AllianceAchievementType>(1);
    steps[i].Step = i + 1;
    steps[i].PurposeCount = counts[i];
  }
  const auto kind = static_cast<AllianceAchievementType>(1);
  // The flag starts as true so that the first call has to write false itself; the second call then
  // has to set it back to true.
  bool complete = true;
  // A count of 50 completes step 2, so step 3 is the current one. At 100 there is no further step:
  // the last row stays current and the flag tells that it is complete.
  EXPECT_EQ(CurrentAllianceAchievement(steps, kind, 50, &complete), &steps[2]);
  EXPECT_FALSE(complete);
  EXPECT_EQ(CurrentAllianceAchievement(steps, kind, 100, &complete), &steps[2]);
  EXPECT_TRUE(complete);

  cAllianceFameGrade_Contribute cost;
  cost.FoodConsumeValue = 2000;
  // The last two arguments are the multipliers of the jackpot and the big jackpot. With a cost of
  // 2000 they give 2000 x 3 = 6000 and 2000 x 5 = 10000; the normal slot ignores both.
  EXPECT_EQ(DonationCost(cost, StackableType::RT_Food, DonationSlot::Jackpot, 3, 5), 6000);
  EXPECT_EQ(DonationCost(cost, StackableType::RT_Food, DonationSlot::Normal, 3, 5), 2000);
  EXPECT_EQ(DonationCost(cost, StackableType::RT_Food, DonationSlot::BigJackpot, 3, 5), 10000);
}

// ---- World map, rallies, ruins, nests, dungeon and palace

TEST(WorldReaders, InvasionGradesAndStages) {
  std::vector<cMonsterInvade_RewardGrade> grades(3);
  const int64_t lord[] = {0, 100, 500};
  const int64_t alliance[] = {0, 1000, 5000};
  for (int i = 0; i < 3; ++i) {
    grades[i].MonsterInvadeRewardGrade = i + 1;
    grades[i].MonsterInvadeLordActionPoint = static_cast<int32_t>(lord[i]);
    grades[i].MonsterInvadeAllianceActionPoint = static_cast<int32_t>(alliance[i]);
  }
  // A grade needs the lord's points and the alliance's points together. The lord's 600 would do
  // for grade 3, but the alliance's 2000 reach grade 2, so 2 it is. In the next line the lord's 50
  // hold back an alliance with 9000.
  EXPECT_EQ(MonsterInvadeGradeReached(grades, 600, 2000)->MonsterInvadeRewardGrade, 2);
  EXPECT_EQ(MonsterInvadeGradeReached(grades, 50, 9000)->MonsterInvadeRewardGrade, 1);
  // Now even grade 1 asks for 10 points. A player with none still gets the lowest grade rather
  // than null.
  grades[0].MonsterInvadeLordActionPoint = 10;
  EXPECT_EQ(MonsterInvadeGradeReached(grades, 0, 0)->MonsterInvadeRewardGrade, 1);

  std::vector<cMonsterInvade_Stage> stages(1);
  stages[0].MonsterInvadeStage = 4;
  stages[0].GradeHexColor = "ff0000";
  // A prefab name of "0" stands for no prefab and selects the built-in elite template. With
  // another name the caller's template is used, so the result is "Listed" and not "Orc". An
  // unknown stage falls back to the colour ffffff.
  stages[0].MonsterInvadePrefabName = "0";
  EXPECT_EQ(InvadeStageColor(stages, 4), "ff0000");
  EXPECT_EQ(InvadeStageColor(stages, 5), "ffffff");
  EXPECT_EQ(InvadeMonsterTemplate(&stages[0], "Listed"),
            "FieldObject/FO_InvadeMonster/EliteInvadeMonster");
  stages[0].MonsterInvadePrefabName = "Orc";
  EXPECT_EQ(InvadeMonsterTemplate(&stages[0], "Listed"), "Listed");
}

TEST(WorldReaders, RallyStaminaAndChoices) {
  std::vector<cMultiMarch_UseStamina> stamina(1);
  stamina[0].TargetFieldObjectType = FieldObjType::FO_BanditNest;
  stamina[0].FieldObjectLevel = 1;
  stamina[0].EntryCostStamina = 7;
  // Level 0 is read as level 1 and costs 7. A level without a row costs nothing.
  EXPECT_EQ(RallyEntryStamina(stamina, FieldObjType::FO_BanditNest, 0), 7);
  EXPECT_EQ(RallyEntryStamina(stamina, FieldObjType::FO_BanditNest, 2), 0);

  std::vector<cRallyStandbyTime> times(3);
  // Rows with FO_None are the general choices. A target with rows of its own gets just those, one
  // for the nest, and a target without any gets the two general ones.
  times[0].FieldObjType = FieldObjType::FO_None;
  times[1].FieldObjType = FieldObjType::FO_BanditNest;
  times[2].FieldObjType = FieldObjType::FO_None;
  EXPECT_EQ(RallyStandbyChoices(times, FieldObjType::FO_BanditNest).size(), 1u);
  EXPECT_EQ(RallyStandbyChoices(times, FieldObjType::FO_SmallMonster).size(), 2u);
}

TEST(WorldReaders, RuinsAmountsAndDurations) {
  cRuins_Reward step;
  step.ItemType = ItemType::IT_SilverCoin;
  step.RewardValue = 100;
  std::vector<cRuins_CorrectionValue> corrections(1);
  corrections[0].CastleLevel = 5;
  corrections[0].ItemType = ItemType::IT_SilverCoin;
  corrections[0].TownLevelCorrectionValue = 1.25f;
  // The correction multiplies the step's value: 100 x 1.25 = 125, and 100 x 0.333 is cut to 33. A
  // castle level without a correction row shows 0, not the uncorrected 100.
  EXPECT_EQ(RuinsShownAmount(corrections, step, 5), 125);
  corrections[0].TownLevelCorrectionValue = 0.333f;
  EXPECT_EQ(RuinsShownAmount(corrections, step, 5), 33);
  EXPECT_EQ(RuinsShownAmount(corrections, step, 6), 0);

  const int seconds[] = {900, 3600, 14400, 28800};
  int disabled = 0;
  for (int s : seconds) {
    cRuins_ExploreTime row;
    row.Seconds = s;
    // The bool adds 0 or 1. Against 3,000 seconds just the 900-second choice fits, so the other
    // three are disabled.
    disabled += RuinsDurationDisabled(row, 50 * 60);
  }
  EXPECT_EQ(disabled, 3);
}

TEST(WorldReaders, BanditNestBandsAndLevels) {
  // Half of the size, 500, split into 10 bands makes each band 50 wide around the centre. The
  // point at (0, 999) lies at least 500 away, which would be band 10 or more, so it is held to 9,
  // the last one.
  EXPECT_EQ(BanditNestBand(500, 500, 1000, 10), 0);
  EXPECT_EQ(BanditNestBand(0, 999, 1000, 10), 9);
  // An offset of 25 is 0.5 of a band and 75 is 1.5. Rounding halves to even gives 0 and 2;
  // rounding halves up would give 1 for the first.
  EXPECT_EQ(BanditNestBand(525, 500, 1000, 10), 0);  // 0.5 rounds to the even band
  EXPECT_EQ(BanditNestBand(575, 500, 1000, 10), 2);  // 1.5 as well

  cBanditNest_CreatRate band;
  // With no rates set the level is still 3. A rate at Distance6 raises it to 6 even though columns
  // in between were left unset, so a gap must not end the search.
  EXPECT_EQ(HighestBanditNestLevel(band), 3);
  band.Distance2 = 0.5f;
  band.Distance6 = 0.1f;
  EXPECT_EQ(HighestBanditNestLevel(band), 6);

  std::vector<cBanditNest_Attribute> nests(1);
  nests[0].BanditNestLevel = 2;
  nests[0].BanditNestAddLifeTimeSec = 600;
  // The base is 14,400 seconds and the row adds its 600. A level without a row keeps the base.
  EXPECT_EQ(BanditNestLifeTimeSec(nests, 2), 15'000);
  EXPECT_EQ(BanditNestLifeTimeSec(nests, 3), 14'400);
}

TEST(WorldReaders, DungeonAndPalace) {
  cStoryDungeon_MapDisplay cell;
  // Map coordinates start at 1 and cells at 0, counted row by row with four cells to a row: x 4, y
  // 2 gives (2 - 1) x 4 + (4 - 1) = 7.
  cell.StoryDungeonMapX = cell.StoryDungeonMapY = 1;
  EXPECT_EQ(StoryDungeonMapCell(cell), 0);
  cell.StoryDungeonMapX = 4;
  cell.StoryDungeonMapY = 2;
  EXPECT_EQ(StoryDungeonMapCell(cell), 7);

  std::vector<cStoryDungeon_Treatment> heals(3);
  // The rows are out of order on purpose. The price comes from the highest count not above the
  // treatments done: for 2 done that is count 1 at 20, for 9 done count 3 at 50. Taking the last
  // row listed would give 20 for the latter.
  const int counts[] = {0, 3, 1};
  const int prices[] = {10, 50, 20};
  for (int i = 0; i < 3; ++i)
    heals[i].TreatmentCount = counts[i], heals[i].UseGoldCoinCount = prices[i];
  EXPECT_EQ(StoryDungeonHealPrice(heals, 0), 10);
  EXPECT_EQ(StoryDungeonHealPrice(heals, 2), 20);
  EXPECT_EQ(StoryDungeonHealPrice(heals, 9), 50);

  std::vector<cPalace_OccupyTime> occupy(3);
  // The first value of a row is the upper end of its span and includes it: 600 still reads the
  // first row, 601 the second. The third row has an occupy time of 0, so a value past the end
  // falls back to the second row.
  occupy[0] = {600, 300};
  occupy[1] = {1200, 600};
  occupy[2] = {1800, 0};
  EXPECT_EQ(PalaceOccupyRow(occupy, 600)->OccupyTimeSec, 300);
  EXPECT_EQ(PalaceOccupyRow(occupy, 601)->OccupyTimeSec, 600);
  EXPECT_EQ(PalaceOccupyRow(occupy, 5000)->OccupyTimeSec, 600);  // the last row above 0
}

// ---- Repeat periods

int64_t Utc(int y, int m, int d, int hh = 0, int mm = 0, int ss = 0) {
  // Days from 1970-01-01 (proleptic Gregorian), counted independently of the reader.
  int64_t days = 0;
  // Whole years are added one by one from 1970, so the helper holds for dates from that year on.
  for (int year = 1970; year < y; ++year) {
    days += (year % 4 == 0 && (year % 100 != 0 || year % 400 == 0)) ? 366 : 365;
  }
  const int month[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int i = 1; i < m; ++i) {
    // Entry i - 1 is the length of month i. The comparison adds 1 for February of a leap year, and
    // since the loop stops before month m, the leap day counts from March on.
    days += month[i - 1] + (i == 2 && (y % 4 == 0 && (y % 100 != 0 || y % 400 == 0)));
  }
  days += d - 1;
  // The sum is built up in minutes and then scaled to nanoseconds, 60 x 10^9 a minute; the seconds
  // are added apart.
  return ((days * 24 + hh) * 60 + mm) * 60'000'000'000LL + ss * 1'000'000'000LL;
}

TEST(RepeatPeriods, NextResetFromTheDateTable) {
  const auto monthly = static_cast<RepeatWorkType>(1);
  const auto mid = static_cast<RepeatWorkType>(2);
  const auto ends = static_cast<RepeatWorkType>(3);
  const auto weekly = static_cast<RepeatWorkType>(4);
  const auto twice = static_cast<RepeatWorkType>(5);
  // A type is looked up in the month, week and hour sheets. Most types below have a row in one
  // sheet, so each case exercises one kind of period.
  crepeatperiodTable t;
  t.RepeatPeriod_Month.resize(4);
  t.RepeatPeriod_Month[0].RepeatWorkType = monthly;
  t.RepeatPeriod_Month[0].RepeatMonth_01 = 1;
  t.RepeatPeriod_Month[1].RepeatWorkType = mid;
  t.RepeatPeriod_Month[1].RepeatMonth_15 = 1;
  t.RepeatPeriod_Month[1].RepeatTimeHour = 4;
  t.RepeatPeriod_Month[1].RepeatTimeMin = 30;
  t.RepeatPeriod_Month[1].RepeatMonth_16 = 2;  // not a mark
  t.RepeatPeriod_Month[2].RepeatWorkType = ends;
  // Marks on days 1 and 30 test a month that lacks one of them: from 29 February 2028 the next
  // reset is 1 March.
  t.RepeatPeriod_Month[2].RepeatMonth_01 = t.RepeatPeriod_Month[2].RepeatMonth_30 = 1;
  t.RepeatPeriod_Month[3].RepeatWorkType = static_cast<RepeatWorkType>(6);  // marks nothing
  t.RepeatPeriod_Week.resize(3);
  t.RepeatPeriod_Week[0].RepeatWorkType = weekly;
  t.RepeatPeriod_Week[0].RepeatWeek_Mon = 1;
  t.RepeatPeriod_Week[0].RepeatTimeHour = 4;
  // If this row were read, a monthly reset asked from Sunday 15 March 2026 would fall on Tuesday
  // the 17th instead of 1 April.
  t.RepeatPeriod_Week[1].RepeatWorkType = monthly;  // a month row stands first
  t.RepeatPeriod_Week[1].RepeatWeek_Tue = 1;
  // A week row without a marked day is not the same as a month row without one: it repeats seven
  // days on at its own hour, so 1 June 10:00 leads to 8 June 04:00, while the empty month row is
  // never due.
  const auto unmarkedWeek = static_cast<RepeatWorkType>(8);
  t.RepeatPeriod_Week[2].RepeatWorkType = unmarkedWeek;
  t.RepeatPeriod_Week[2].RepeatTimeHour = 4;
  t.RepeatPeriod_Hour.resize(1);
  t.RepeatPeriod_Hour[0].RepeatWorkType = twice;
  // The hour marks are times of day. After the 12:00 mark the next one is midnight of the
  // following day, and seconds in the starting moment, as in 12:00:20, do not carry into the
  // result.
  t.RepeatPeriod_Hour[0].RepeatHour_00 = t.RepeatPeriod_Hour[0].RepeatHour_12 = 1;

  struct Case {
    RepeatWorkType type;
    int64_t from;
    int64_t next;
  };
  const Case cases[] = {
      {monthly, Utc(2026, 3, 15, 12), Utc(2026, 4, 1)},
      {monthly, Utc(2026, 4, 1), Utc(2026, 5, 1)},  // a moment equal to the time has passed
      {monthly, Utc(2026, 12, 31, 23, 59), Utc(2027, 1, 1)},
      {mid, Utc(2026, 4, 20, 12), Utc(2026, 5, 15, 4, 30)},
      {ends, Utc(2028, 2, 29), Utc(2028, 3, 1)},                 // no 30 February
      {weekly, Utc(2026, 12, 28, 3, 59), Utc(2026, 12, 28, 4)},  // a Monday
      {weekly, Utc(2026, 12, 28, 4), Utc(2027, 1, 4, 4)},
      {weekly, Utc(2026, 12, 27, 23), Utc(2026, 12, 28, 4)},    // from the Sunday before
      {unmarkedWeek, Utc(2026, 6, 1, 10), Utc(2026, 6, 8, 4)},  // no day: a week on
      {twice, Utc(2026, 6, 1, 23, 10), Utc(2026, 6, 2)},
      {twice, Utc(2026, 6, 1, 11, 59), Utc(2026, 6, 1, 12)},
      {twice, Utc(2026, 6, 1, 12, 0, 20), Utc(2026, 6, 2)},
      {static_cast<RepeatWorkType>(6), Utc(2026, 6, 1), kNeverDueTick},
      {static_cast<RepeatWorkType>(7), Utc(2026, 6, 1), kNeverDueTick},
      // From the last tick every kind saturates rather than wrapping negative.
      {monthly, kNeverDueTick, kNeverDueTick},
      {weekly, kNeverDueTick, kNeverDueTick},
      {unmarkedWeek, kNeverDueTick, kNeverDueTick},
      {twice, kNeverDueTick, kNeverDueTick},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NextRepeatReset(t, c.type, c.from), c.next)
        << static_cast<int>(c.type) << " from " << c.from;
  }
}

// ---- Achievement popup, building starts, daily missions, seasonal pages and the rotation

TEST(AllianceReaders, AchievementPopupOrderAndStars) {
  // Kind 1 has three steps and order 2; kind 2 one step and order 1; kind 3 order 3.
  auto step = [](int kind, int number, int64_t count, int order) {
    cAlliance_Achievement row;
    row.AllianceAchievementType = static_cast<AllianceAchievementType>(kind);
    row.Step = number;
    row.PurposeCount = count;
    row.OrderIDX = order;
    return row;
  };
  // The rows of the three kinds are interleaved. The order of kind 1 sits on its step 1 row and
  // its later steps carry 0; reading the order from one of those would put kind 1 ahead of kind 2.
  const std::vector<cAlliance_Achievement> rows = {
      step(1, 1, 10, 2), step(2, 1, 5, 1), step(1, 2, 50, 0), step(3, 1, 7, 3), step(1, 3, 100, 0)};
  std::map<int, int64_t> counts = {{1, 50}, {2, 5}, {3, 0}};
  // The lambda reads counts by reference, so a changed count takes effect at the next call. Each
  // kind is reported once, however many steps it has.
  auto order = [&] {
    std::vector<int> out;
    for (auto kind : AllianceAchievementOrder(
             rows, [&](AllianceAchievementType type) { return counts[static_cast<int>(type)]; }))
      out.push_back(static_cast<int>(kind));
    return out;
  };
  EXPECT_EQ(order(), (std::vector<int>{1, 3, 2}));  // kind 2 is complete despite order 1
  // With 4 of 5 kind 2 is open again, so its order of 1 puts it back in front.
  counts[2] = 4;
  EXPECT_EQ(order(), (std::vector<int>{2, 1, 3}));

  const auto kind = static_cast<AllianceAchievementType>(1);
  struct Case {
    int64_t count;
    int32_t lit;
  };
  // Lit stars are the steps whose target has been reached: 99 lights the stars of 10 and 50, and
  // 100 also the third. The total stays at the number of steps, and a kind without rows has no
  // stars.
  for (const Case& c : {Case{0, 0}, Case{10, 1}, Case{50, 2}, Case{99, 2}, Case{100, 3}}) {
    const StarBar bar = AllianceAchievementStars(rows, kind, c.count);
    EXPECT_EQ(bar.lit, c.lit) << c.count;
    EXPECT_EQ(bar.total, 3);
  }
  EXPECT_EQ(AllianceAchievementStars(rows, static_cast<AllianceAchievementType>(9), 0).total, 0);
}

TEST(AllianceReaders, BuildingStartNeedsFortressAndWonderRules) {
  // The condition rows share the same minimums, so differences between the cases come from the
  // rules of the building types.
  auto condition = [](FieldObjType type) {
    cAllianceFieldBuilding_StartCondition row;
    row.FieldObjType = type;
    row.AllianceMemberCount = 5;
    row.TotalAllianceTownLevel = 50;
    row.TotalAllianceTechnologyLevel = 10;
    return row;
  };
  const auto fortress2 = FieldObjType::FO_AllianceFortress2;
  const std::vector<cAllianceFieldBuilding_StartCondition> conditions = {
      condition(fortress2), condition(FieldObjType::FO_AllianceFarm1),
      condition(FieldObjType::FO_AllianceDepot), condition(FieldObjType::FO_Wonder3)};
  std::vector<cAllianceBuilding_RequirementsPerLevel> levels(2);
  levels[0].FieldObjType = fortress2;
  levels[0].AllianceBuildingLevel = 2;
  // The level-2 row is listed first with a demand of 9. A lookup that took the first row of the
  // type would refuse the case that reaches fortress level 3.
  levels[0].RequiredFortressLevel = 9;  // only the level-1 row counts
  levels[1].FieldObjType = fortress2;
  levels[1].AllianceBuildingLevel = 1;
  levels[1].RequiredFortressLevel = 3;

  AllianceBuildState base;
  // The base meets the three minimums exactly, so taking away a single member is enough to refuse.
  base.memberCount = 5;
  base.totalTownLevel = 50;
  base.totalTechLevel = 10;
  struct Case {
    const char* name;
    FieldObjType type;
    // A plain function pointer: the lambdas in the table convert to it because they capture
    // nothing, and a capturing one would not compile here.
    void (*change)(AllianceBuildState&);
    bool can;
  };
  // The fortress goes by the highest fortress level, while the farm and depot ask for a finished
  // fortress, so level 5 alone does not help the farm. A wonder needs the privilege and no wonder
  // yet. A type without a condition row cannot be started at all.
  const Case cases[] = {
      {"fortress below the named level", fortress2, [](AllianceBuildState&) {}, false},
      {"fortress level reached", fortress2,
       [](AllianceBuildState& a) { a.highestFortressLevel = 3; }, true},
      {"one member short", fortress2,
       [](AllianceBuildState& a) {
         a.highestFortressLevel = 3;
         a.memberCount = 4;
       },
       false},
      {"farm without a finished fortress", FieldObjType::FO_AllianceFarm1,
       [](AllianceBuildState& a) { a.highestFortressLevel = 5; }, false},
      {"depot with a finished fortress", FieldObjType::FO_AllianceDepot,
       [](AllianceBuildState& a) { a.hasFinishedFortress = true; }, true},
      {"wonder without the privilege", FieldObjType::FO_Wonder3, [](AllianceBuildState&) {}, false},
      {"wonder with the privilege", FieldObjType::FO_Wonder3,
       [](AllianceBuildState& a) { a.canConstruct = true; }, true},
      {"second wonder", FieldObjType::FO_Wonder3,
       [](AllianceBuildState& a) {
         a.canConstruct = true;
         a.hasWonder = true;
       },
       false},
      {"no start condition row", FieldObjType::FO_AllianceFlag,
       [](AllianceBuildState& a) { a.highestFortressLevel = 5; }, false},
  };
  for (const Case& c : cases) {
    // Each case changes its own copy, so no setting leaks into the next one.
    AllianceBuildState alliance = base;
    c.change(alliance);
    EXPECT_EQ(CanStartAllianceBuilding(conditions, levels, c.type, alliance), c.can) << c.name;
  }
}

TEST(QuestReaders, DailyMissionsByStateThenOrder) {
  std::vector<cQuest_Normal> quests(4);
  const int orders[] = {1, 5, 2, 2};
  for (int i = 0; i < 4; ++i) quests[i].QuestDisplayOder = orders[i];
  // The entries point into quests, so that vector must not grow while they are in use. Comparing
  // the pointers afterwards also tells quests 2 and 3 apart, which have the same order value.
  std::vector<DailyMissionEntry> boxes = {
      {&quests[0], 1}, {&quests[1], 0}, {&quests[2], 0}, {&quests[3], 0}};
  SortDailyMissions(boxes);
  std::vector<const cQuest_Normal*> order;
  for (const auto& box : boxes) order.push_back(box.quest);
  // The state decides before the lower order value of quest 0; equal orders keep their places.
  EXPECT_EQ(order,
            (std::vector<const cQuest_Normal*>{&quests[2], &quests[3], &quests[1], &quests[0]}));
}

TEST(EventReaders, SeasonalShopPages) {
  const auto page = static_cast<IntegrateShopType>(1);
  const auto other = static_cast<IntegrateShopType>(2);
  std::vector<cSeasonalEvent_Display> rows(3);
  const int numbers[] = {10, 11, 10};
  for (int i = 0; i < 3; ++i) {
    rows[i].DisplayOder = numbers[i];
    rows[i].IntegrateShopType = page;
  }
  rows[2].IntegrateShopType = other;  // the later row of number 10 is never read
  // Two rows carry this page, numbers 10 and 11, and the first one is its event.
  EXPECT_EQ(SeasonalPageEvent(rows, page), &rows[0]);
  // Whether a page is offered is judged over the rows as listed, so the third row counts here.
  // Whether it runs starts from the event number instead: number 10 leads to the first row, which
  // belongs to the other page, so this one is offered but not running.
  EXPECT_TRUE(IsSeasonalPageOffered(rows, other));
  EXPECT_FALSE(IsSeasonalPageOffered(rows, static_cast<IntegrateShopType>(3)));
  const int32_t running[] = {10};
  const int32_t unknown[] = {12};
  EXPECT_TRUE(IsSeasonalPageRunning(rows, page, running));
  EXPECT_FALSE(IsSeasonalPageRunning(rows, other, running));
  EXPECT_FALSE(IsSeasonalPageRunning(rows, page, unknown));
  EXPECT_FALSE(IsSeasonalPageRunning(rows, page, {}));
}

TEST(PackageReaders, RepresentativeRotationAndRestart) {
  cCashPackageTable table;
  auto candidate = [](int type, int group, int order) {
    cRepresentativePackage_Data row;
    row.NormalCashPackageType = static_cast<NormalCashPackageType>(type);
    row.RepresentativePackageSalesGroup = group;
    row.RepresentativePackageSalesOder = order;
    return row;
  };
  // Each candidate is type, group and order. Groups run in rising order and the order counts
  // within a group, so group 1 gives 3, 2 and then 6 before package 1 of group 2.
  table.RepresentativePackage_Data = {candidate(1, 2, 1), candidate(2, 1, 2), candidate(3, 1, 1),
                                      candidate(4, 1, 0), candidate(5, 0, 1), candidate(6, 1, 3)};
  // Index 5 is package 6. Its condition package 9 has no row here, so whether it counts as bought
  // rests on the callback alone.
  table.RepresentativePackage_Data[5].ExposureConditionPackage1 =
      static_cast<NormalCashPackageType>(9);
  for (int type = 1; type <= 6; ++type) {
    if (type == 5) continue;  // no display row
    cRepresentativePackageDisplay display;
    display.NormalCashPackageType = static_cast<NormalCashPackageType>(type);
    table.RepresentativePackageDisplay.push_back(display);
  }
  auto rotation = [&](bool bought) {
    std::vector<int> out;
    // The callback gives the same answer for every package. Buying therefore adds package 6 and
    // removes none of the others.
    for (const auto* row :
         RepresentativeRotation(table, [&](NormalCashPackageType) { return bought; }))
      out.push_back(static_cast<int>(row->NormalCashPackageType));
    return out;
  };
  // Order 0 never rotates; package 6 waits for its condition package.
  EXPECT_EQ(rotation(false), (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(rotation(true), (std::vector<int>{3, 2, 6, 1}));

  constexpr int64_t kMinute = 60LL * 1'000'000'000;
  std::vector<cRepresentativePackageSchedule> schedule(2);
  schedule[0].RepresentativePackageSalesGroup = 1;
  schedule[0].RepresentativePackageScheduleMin = 90;
  schedule[1].RepresentativePackageSalesGroup = 2;
  // The largest minute count times 6 x 10^10 nanoseconds is about 1.3 x 10^20, far beyond int64,
  // so the product itself must saturate and not just the sum with the starting tick.
  schedule[1].RepresentativePackageScheduleMin = std::numeric_limits<int32_t>::max();
  EXPECT_EQ(RepresentativeRestartTick(schedule, 1, 1000), 1000 + 90 * kMinute);
  EXPECT_EQ(RepresentativeRestartTick(schedule, 2, 0), kNeverDueTick);  // saturates
  // Here the 90 minutes are harmless by themselves, but the start lies one minute before the last
  // tick, so it is the sum that must stop there. A group without a schedule row, as in the next
  // line, never restarts.
  EXPECT_EQ(RepresentativeRestartTick(schedule, 1, kNeverDueTick - kMinute), kNeverDueTick);
  EXPECT_EQ(RepresentativeRestartTick(schedule, 3, 1000), kNeverDueTick);
}

}  // namespace
