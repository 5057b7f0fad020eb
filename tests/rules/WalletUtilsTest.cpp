/*
 * Checks gold pricing, amount texts, wallet sums and the checks built on them, mostly with tables
 * and wallets passed as arguments, so a case can be worked out from the rows beside it. Prices
 * interpolate between table rows; need texts and lack amounts start from a wallet's combined
 * total. The lack popup goes through the notice service instead, where a recording sink takes the
 * place of the former one while the test looks at it.
 */
#include "rules/item/WalletUtils.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/services/Services.h"
#include "rules/text/Notices.h"

namespace {

using nDataTables::StackableType;
using packet_client2continent::Resource;
using packet_client2continent::Wallet;
namespace G = rules::GameUtils;

Resource Funds(StackableType type, int64_t amount) {
  Resource r;
  r.Type = static_cast<uint16_t>(type);
  r.Amount = amount;
  return r;
}

TEST(GoldPrices, TimeFollowsTheSectionsAndTheLastSlopeBeyond) {
  // Between two rows the price is a straight line: 1830 s lies halfway from 60 s to 3600 s, so 1 +
  // 19 / 2 = 10.5, which costs 10. 30 s works out at half a coin and costs 1. Past the last row
  // its slope goes on: 172800 s gives 300 + 86400 * 280 / 82800, about 592.2, so 592.
  const std::vector<nDataTables::cAccelerationTimeToGoldCoin> rows = {
      {1, 60, 1}, {2, 3600, 20}, {3, 86400, 300}};
  struct Case {
    int64_t sec;
    int64_t gold;
  } cases[] = {{0, 0}, {30, 1}, {60, 1}, {61, 1}, {1830, 10}, {3600, 20}, {172800, 592}};
  for (const Case& c : cases) EXPECT_EQ(G::ExchangeSecToGoldCoin(rows, c.sec), c.gold) << c.sec;
  // A time already past costs 0 rather than a negative price.
  EXPECT_EQ(G::ExchangeNanoSecToGoldCoin(rows, -5), 0);
  EXPECT_EQ(G::ExchangeSecToGoldCoin(rows, 1830.9f), 10);
  // One row: the section runs from a virtual 0 s / 0 gold row.
  const std::vector<nDataTables::cAccelerationTimeToGoldCoin> one = {{1, 100, 10}};
  // The explicit int64_t picks the integer overload; a plain int would convert to the float one
  // equally well. 10 gold per 100 s carried on to 250 s makes 25.
  EXPECT_EQ(G::ExchangeSecToGoldCoin(one, int64_t{250}), 25);
}

TEST(GoldPrices, ResourcesAddUpBeforeOneRoundingUp) {
  // 50500 food is halfway between the rows: 1 + 49 / 2 = 25.5, rounded up to 26. Two such entries
  // add up to exactly 51, where rounding them one by one would give 52. Gold coins count at face
  // value: 25.5 + 10 rounds up to 36.
  const std::vector<nDataTables::cAccelerationResourceToGoldCoin> rows = {
      {StackableType::RT_Food, 1, 1000, 1}, {StackableType::RT_Food, 2, 100000, 50}};
  struct Case {
    std::vector<Resource> list;
    int64_t gold;
  } cases[] = {
      {{Funds(StackableType::RT_Food, 500)}, 1},
      {{Funds(StackableType::RT_Food, 50500)}, 26},
      {{Funds(StackableType::RT_Food, 50500), Funds(StackableType::ST_GoldCoin, 10)}, 36},
      {{Funds(StackableType::RT_Food, 0)}, 0},
      {{Funds(StackableType::RT_Food, 50500), Funds(StackableType::RT_Food, 50500)}, 51},
  };
  for (const Case& c : cases) EXPECT_EQ(G::ExchangeResourceToGoldCoin(rows, c.list), c.gold);
}

TEST(AmountTexts, UnitFormIsTheFloorToOneDecimal) {
  // Digits are cut, not rounded: 1099 reads 1.0K and 999999 stays at 999.9K. The negative amount
  // stays plain even with the unit flag, and 10^15 stops at 999.9T.
  struct Case {
    int64_t amount;
    bool unit;
    const char* text;
  } cases[] = {
      {0, false, "0"},
      {1234567, false, "1,234,567"},
      {999, true, "999"},
      {-5000, true, "-5000"},
      {1000, true, "1.0K"},
      {1099, true, "1.0K"},
      {1100, true, "1.1K"},
      {1200, true, "1.2K"},
      {999999, true, "999.9K"},
      {1500000, true, "1.5M"},
      {2'340'000'000, true, "2.3G"},
      {7'890'000'000'000, true, "7.8T"},
      {1'000'000'000'000'000, true, "999.9T"},
  };
  for (const Case& c : cases) EXPECT_EQ(G::GetAmountStr(c.amount, c.unit), c.text) << c.amount;
  // Goes through the whole K range because a decimal computed in floating point could slip at
  // single values; the expected text uses integer division, so 1100 gives 1100 / 100 % 10 = 1.
  // ASSERT stops at the first mismatch instead of printing thousands.
  for (int64_t v = 1000; v < 1'000'000; ++v) {
    const std::string expected =
        std::to_string(v / 1000) + '.' + std::to_string(v / 100 % 10) + 'K';
    ASSERT_EQ(G::GetAmountStr(v), expected) << v;
  }
}

TEST(AmountTexts, NeedIsRedWhenLacking) {
  Wallet wallet;
  wallet.FreeGoldCoinWallet->push_back(Funds(StackableType::ST_GoldCoin, 600));
  wallet.GoldCoinWallet->push_back(Funds(StackableType::ST_GoldCoin, 400));
  wallet.RcsWallet->push_back(Funds(StackableType::RT_Food, 1500));
  wallet.SafeRcsWallet->push_back(Funds(StackableType::RT_Food, 500));
  // The total spans two lists per kind: 600 + 400 gold and 1500 + 500 food.
  EXPECT_EQ(G::GetMyTotalResourceAmount(wallet, StackableType::ST_GoldCoin), 1000);
  EXPECT_EQ(G::GetMyTotalResourceAmount(wallet, StackableType::RT_Food), 2000);
  // Gold keeps its digits even with the unit flag set; 1500 exceeds the 1000 held, so the red code
  // is put in front.
  EXPECT_EQ(G::CheckNeedAmountStr(wallet, StackableType::ST_GoldCoin, 1500, true), "[FF2424]1,500");
  EXPECT_EQ(G::CheckNeedAmountStr(wallet, StackableType::RT_Food, 1500), "1.5K");
  // The first number is what is held, the second what is needed, and the red code goes on the
  // second; an equal amount counts as enough.
  EXPECT_EQ(G::CheckAmountStr(wallet, StackableType::RT_Food, 5000), "2.0K/[FF2424]5.0K");
  EXPECT_EQ(G::CheckAmountStr(wallet, StackableType::RT_Food, 2000), "2.0K/2.0K");
  EXPECT_EQ(G::GetScarceResource(wallet, StackableType::RT_Food, 2500).Amount, 500);
  EXPECT_EQ(G::GetScarceResource(wallet, StackableType::RT_Iron, 0).Amount, 0);
  EXPECT_EQ(G::GetSafeAmountStr(wallet, StackableType::RT_Food), "500");
  // Never red, and gold never takes the unit form.
  EXPECT_EQ(G::CheckNeedAmountStr_unRedColor(StackableType::RT_Food, 1500), "1.5K");
  EXPECT_EQ(G::CheckNeedAmountStr_unRedColor(StackableType::ST_GoldCoin, 1500), "1,500");
}

TEST(UseWallet, DepotSplitsTheGeneralWallet) {
  Wallet wallet;
  wallet.RcsWallet->push_back(Funds(StackableType::RT_Iron, 10000));
  wallet.SafeRcsWallet->push_back(Funds(StackableType::RT_Iron, 500));
  // One level 3 row that protects 6000 iron. FindDepotRow gives a pointer, so depots is kept alive
  // for as long as depot is used.
  const std::vector<nDataTables::cBuildingAbility_Depot> depots = {{3, 0, 0, 0, 6000}};
  const auto* depot = G::FindDepotRow(depots, 3);
  ASSERT_NE(depot, nullptr);
  EXPECT_EQ(G::FindDepotRow(depots, std::nullopt), nullptr);

  nDataTables::cUseWallet_Attribute unprotectedOnly{nDataTables::UseWalletRoute(1), 1};
  auto use = G::GetUseWallet(unprotectedOnly, wallet, depot);
  ASSERT_EQ(use.size(), 1u);
  // The depot protects 6000 of the 10000, which leaves 4000; the 500 in the safe wallet are not
  // counted.
  EXPECT_EQ(use[0].Amount, 4000);

  nDataTables::cUseWallet_Attribute all{nDataTables::UseWalletRoute(2), 1, 1, 1};
  use = G::GetUseWallet(all, wallet, depot);
  ASSERT_EQ(use.size(), 1u);
  // With all three flags set the protected share and the safe wallet come in too: 4000 + 6000 +
  // 500, merged into one entry.
  EXPECT_EQ(use[0].Amount, 10500);

  // Without a depot nothing is protected.
  use = G::GetUseWallet(unprotectedOnly, wallet, nullptr);
  ASSERT_EQ(use.size(), 1u);
  EXPECT_EQ(use[0].Amount, 10000);
}

// Minimal package type for the CheckOpenPackage template: a group to match with the popup row and
// an end time to compare with now.
struct Package {
  int32_t NormalCashPackageGroupType;
  int64_t EndTime;
};

TEST(CashPackageOffer, FirstRowWithAPackageOnSale) {
  auto row = [](int action, int group, int order) {
    return nDataTables::cBuyGoldPopup{nDataTables::BuyGoldActionType(action),
                                      nDataTables::NormalCashPackageGroupType(group), order};
  };
  const std::vector<nDataTables::cBuyGoldPopup> rows = {row(7, 11, 2), row(7, 12, 1),
                                                        row(8, 13, 0)};
  // At time 100 the packages of groups 11 and 12 are over, and group 13 is on sale but belongs to
  // action 8. Action 7 therefore finds nothing and leaves group as it was.
  std::vector<Package> packages = {{11, 50}, {12, 50}, {13, 500}};
  int32_t group = -1;
  EXPECT_FALSE(G::CheckOpenPackage<Package>(rows, 7, packages, 100, group));
  EXPECT_EQ(group, -1);
  packages[0].EndTime = 200;
  EXPECT_TRUE(G::CheckOpenPackage<Package>(rows, 7, packages, 100, group));
  EXPECT_EQ(group, 11);
  packages[1].EndTime = 200;  // the lower display order wins
  EXPECT_TRUE(G::CheckOpenPackage<Package>(rows, 7, packages, 100, group));
  EXPECT_EQ(group, 12);
}

}  // namespace

namespace {

// Records lack popups as type and missing amount and swallows the plain texts, so a test can see
// what would have been offered.
class LackSink : public rules::NoticeSink {
 public:
  std::vector<std::pair<StackableType, int64_t>> lacks;
  void OpenOKPopup(const std::string&) override {}
  void OpenNotifyPopup(const std::string&) override {}
  void OpenLackResourcePopup(StackableType t, int64_t missing) override {
    lacks.emplace_back(t, missing);
  }
};

TEST(WalletChecks, LackOffersTheMissingAmountAndUsableNeedsTheBuilding) {
  LackSink sink;
  // Set returns the former sink, which is put back below because this one lives on the test's
  // stack.
  auto* previous = core::services::Set<rules::NoticeSink>(&sink);
  Wallet wallet;
  wallet.RcsWallet->push_back(Funds(StackableType::RT_Wood, 300));
  // Holding exactly the needed amount passes without a popup, so after both calls the sink has one
  // entry: 1000 - 300 = 700.
  EXPECT_TRUE(G::OpenPopupAfterCheckTotalAmount(wallet, StackableType::RT_Wood, 300));
  EXPECT_FALSE(G::OpenPopupAfterCheckTotalAmount(wallet, StackableType::RT_Wood, 1000));
  ASSERT_EQ(sink.lacks.size(), 1u);
  EXPECT_EQ(sink.lacks[0].second, 700);
  core::services::Set<rules::NoticeSink>(previous);

  const std::vector<nDataTables::cResource_Attribute> rows = {
      {.ResourceType = StackableType::RT_Stone,
       .RequireBuildingType = nDataTables::BuildingType::BT_Quarry,
       .RequireBuildingLevel = 3}};
  // A level of 0 gives a town without a quarry, so a missing building and one that is too low are
  // separate cases; the required level itself is enough.
  auto levels = [](int quarry) {
    std::vector<packet_client2continent::BuildingObj> town;
    if (quarry > 0) {
      town.emplace_back();
      town.back().Type = static_cast<uint16_t>(nDataTables::BuildingType::BT_Quarry);
      town.back().Level = static_cast<uint8_t>(quarry);
    }
    return town;
  };
  EXPECT_FALSE(G::ResourceUseAbleCheck(rows, StackableType::RT_Stone, levels(0)));
  EXPECT_FALSE(G::ResourceUseAbleCheck(rows, StackableType::RT_Stone, levels(2)));
  EXPECT_TRUE(G::ResourceUseAbleCheck(rows, StackableType::RT_Stone, levels(3)));
}

}  // namespace
