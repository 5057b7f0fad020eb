// The local server's town changes: the period work slot rented for gold at the shipped price,
// the prisoners released one by one or all at once, spirits and wounded dismissed; a refusal
// changes nothing, and the replies stay scripted until something changed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/Resmanager.h"
#include "engine/Resources.h"

#include "devserver/continent/ContinentItems.h"
#include "devserver/continent/TownPlay.h"

namespace {

using packet_client2continent::CommandID;

constexpr int64_t kTownPlaySec = 1'000'000'000LL;
constexpr int64_t kTownNow = 1700000000LL * kTownPlaySec;
constexpr int64_t kRentalSec = 172800;  // Item_BuildHammer's IT_BuildHammer2Day
constexpr int64_t kRentalGold = 250;    // its Item_List price

std::filesystem::path TownPlaySourceDir() {
  const char* source = std::getenv("CLIENT_SOURCE_DIR");
  return std::filesystem::path(source ? source : ".");
}

class TownPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = core::Resmanager::BuiltInResources();
    core::Resmanager::SetBuiltInResources(&shipped_);
  }
  void TearDown() override { core::Resmanager::SetBuiltInResources(previous_); }

  std::optional<base::Json> Ask(CommandID cmd, const base::Json& request) {
    return play_.Reply(cmd, request, kTownNow, wallet_, [this](CommandID c) {
      if (c == CommandID::GetPrisonHistory) return history_;
      ++scriptedReads_;
      return c == CommandID::MyHammerInfo ? hammers_ : prisoners_;
    });
  }
  base::Json Rent(int64_t count, int slot = 3) {
    return *Ask(CommandID::ExtendPeriodHammerByGoldCoin,
                {{"HammerSlot", slot}, {"UseItem", {{"ItemType", 6230}, {"ItemCount", count}}}});
  }
  base::Json Period() { return (*Ask(CommandID::MyHammerInfo, {}))["Hammers"][1]; }
  std::size_t Held() {
    return (*Ask(CommandID::GetPrisonerInfoList, {}))["PrisonerInfoList"].size();
  }

  engine::Resources shipped_{TownPlaySourceDir() / "resources/3_AssetBundle"};
  const engine::Resources* previous_ = nullptr;
  devserver::TownPlay play_;
  base::Json wallet_ = {{"FreeGoldCoinWallet", {{{"Type", 1}, {"Amount", 600}}}}};
  base::Json hammers_ = {{"Hammers",
                          {{{"Type", 1}, {"Slot", 2}, {"State", 2}, {"IsActive", true}},
                           {{"Type", 2},
                            {"Slot", 3},
                            {"State", 1},
                            {"IsActive", true},
                            {"ActiveEndTick", kTownNow + 60 * kTownPlaySec}}}}};
  base::Json prisoners_ = {{"PrisonerInfoList",
                            {{{"PrisonerSlotIndex", 1}, {"State", 1}},
                             {{"PrisonerSlotIndex", 2}, {"State", 2}},
                             {{"PrisonerSlotIndex", 3}, {"State", 2}}}}};
  base::Json history_ = base::Json::object();  // none scripted
  int scriptedReads_ = 0;
};

TEST_F(TownPlayTest, ARentalIsPaidAtTheItemsPriceAndLengthensTheRunningOne) {
  EXPECT_FALSE(Ask(CommandID::MyHammerInfo, {}));  // scripted until rented
  const int64_t end = kTownNow + (60 + 2 * kRentalSec) * kTownPlaySec;
  EXPECT_EQ(Rent(2)["ActiveEndTick"], end);
  EXPECT_EQ(devserver::GoldCoinsOf(wallet_), 600 - 2 * kRentalGold);
  EXPECT_EQ(Period()["ActiveEndTick"], end);
  EXPECT_EQ(Period()["IsActive"], true);

  // Short of gold, a bad item, a count out of range or the permanent slot: refused, nothing spent.
  for (const base::Json& refused :
       {Rent(1), Rent(0), Rent(1001), Rent(1, 2),
        *Ask(CommandID::ExtendPeriodHammerByGoldCoin,
             {{"HammerSlot", 3}, {"UseItem", {{"ItemType", 6231}, {"ItemCount", 1}}}})})
    EXPECT_TRUE(refused.contains("Error")) << refused.dump();
  EXPECT_EQ(Rent(1)["Error"], "EC_InsufficientWallet");
  EXPECT_EQ(devserver::GoldCoinsOf(wallet_), 100);
  EXPECT_EQ(Period()["ActiveEndTick"], end);
}

TEST_F(TownPlayTest, AnExpiredRentalStartsAgainNow) {
  hammers_["Hammers"][1]["IsActive"] = false;
  EXPECT_EQ(Rent(1)["ActiveEndTick"], kTownNow + kRentalSec * kTownPlaySec);
}

TEST_F(TownPlayTest, ReleasesTakePrisonersByTheirSlotAndAllButThoseHeldWithoutATerm) {
  EXPECT_FALSE(Ask(CommandID::GetPrisonerInfoList, {}));  // scripted until released
  EXPECT_EQ((*Ask(CommandID::ReleaseImprisonmentBySlot, {{"Slot", 9}}))["Error"],
            "EC_InvalidParam");
  EXPECT_EQ(Held(), 3u);
  EXPECT_FALSE(Ask(CommandID::ReleaseImprisonmentBySlot, {{"Slot", 2}})->contains("Error"));
  EXPECT_EQ(Held(), 2u);
  EXPECT_FALSE(Ask(CommandID::AllReleasedPrisoner, {})->contains("Error"));
  const base::Json left = (*Ask(CommandID::GetPrisonerInfoList, {}))["PrisonerInfoList"];
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0]["PrisonerSlotIndex"], 1);
  // Nothing left to release with a term.
  EXPECT_EQ((*Ask(CommandID::AllReleasedPrisoner, {}))["Error"], "EC_InvalidObjectState");
  EXPECT_FALSE(Ask(CommandID::ReleaseImprisonmentBySlot, {{"Slot", 1}})->contains("Error"));
  EXPECT_EQ(Held(), 0u);
  EXPECT_EQ(scriptedReads_, 1);  // the scripted list is read once, then played here
}

// The prison's history pages by 20 from the scripted one, each release on top; a refused
// release writes nothing.
TEST_F(TownPlayTest, ReleasesGoOnTopOfThePrisonHistoryPagedByTwenty) {
  history_ = {{"TownPrisonResultList", base::Json::array()}};
  for (int i = 0; i < 20; ++i)
    history_["TownPrisonResultList"].push_back({{"HistoryType", 1}, {"GreatmanType", 1}});
  prisoners_["PrisonerInfoList"][1]["PlunderStartTick"] = kTownNow - 7200 * kTownPlaySec;
  prisoners_["PrisonerInfoList"][1]["GreatmanOwnerNickname"] = "Grimbold";
  const auto page = [&](int n) {
    return (*Ask(CommandID::GetPrisonHistory, {{"Page", n}}))["TownPrisonResultList"];
  };
  EXPECT_EQ(page(0).size(), 20u);
  EXPECT_TRUE(page(1).empty());

  Ask(CommandID::ReleaseImprisonmentBySlot, {{"Slot", 9}});  // refused
  Ask(CommandID::ReleaseImprisonmentBySlot, {{"Slot", 2}});
  Ask(CommandID::AllReleasedPrisoner, {});
  const base::Json first = page(0);
  ASSERT_EQ(first.size(), 20u);
  EXPECT_EQ(first[0]["HistoryType"], 4);  // the release of all, newest
  EXPECT_EQ(first[0]["ReleasedCnt"], 1);
  EXPECT_EQ(first[0]["HistoryTime"], kTownNow);
  EXPECT_EQ(first[1]["HistoryType"], 2);
  EXPECT_EQ(first[1]["GreatmanOwnerNickname"], "Grimbold");
  EXPECT_EQ(first[1]["PlunderdDur"], 7200);  // seconds held
  EXPECT_EQ(page(1).size(), 2u);             // the scripted ones pushed down
  EXPECT_EQ(page(-1).size(), 20u);
}

TEST_F(TownPlayTest, ARevivalSpendsHolyWaterAndGoldForTheLackAndSendsTheUnitsToTown) {
  base::Json resting = {{"SpiritUnits", {{{"Type", 1}, {"Count", 40}}}}, {"CurrentHolyWater", 120}};
  base::Json granted = base::Json::array();
  play_.grantTroops = [&](const base::Json& units) { granted = units; };
  auto revive = [&](CommandID cmd, int64_t count) {
    return *play_.Reply(cmd, {{"Units", {{{"Type", 1}, {"Count", count}}}}}, kTownNow, wallet_,
                        [&](CommandID) { return resting; });
  };
  EXPECT_FALSE(play_.Reply(CommandID::GetRestingPlaceInfo, {}, kTownNow, wallet_,
                           [&](CommandID) { return resting; }));
  // 40 axemen need 200 holy water (5 each): the water kept is short for a revival by water,
  // more spirits than kept are refused either way.
  EXPECT_EQ(revive(CommandID::RiseSpirit, 40)["Error"], "EC_InvalidObjectState");
  EXPECT_EQ(revive(CommandID::RiseSpiritWithGoldCoin, 41)["Error"], "EC_InvalidParam");
  EXPECT_EQ((*play_.Reply(CommandID::RiseSpiritWithGoldCoin,
                          {{"Units", {{{"Type", 1}, {"Count", 40}}, {{"Type", 1}, {"Count", 40}}}}},
                          kTownNow, wallet_, [&](CommandID) { return resting; }))["Error"],
            "EC_InvalidParam");  // one type named twice
  EXPECT_TRUE(granted.empty());
  // By gold, the 80 missing at half a coin each cost 40.
  EXPECT_FALSE(revive(CommandID::RiseSpiritWithGoldCoin, 40).contains("Error"));
  EXPECT_EQ(devserver::GoldCoinsOf(wallet_), 560);
  EXPECT_EQ(granted, (base::Json{{{"Type", 1}, {"Count", 40}}}));
  const base::Json after = *play_.Reply(CommandID::GetRestingPlaceInfo, {}, kTownNow, wallet_,
                                        [&](CommandID) { return resting; });
  EXPECT_EQ(after["CurrentHolyWater"], 0);
  EXPECT_TRUE(after["SpiritUnits"].empty());
}

TEST_F(TownPlayTest, ARevivalByCoinsPaysTheLackFromTheLordsCoins) {
  base::Json resting = {{"SpiritUnits", {{{"Type", 1}, {"Count", 40}}}}, {"CurrentHolyWater", 120}};
  auto revive = [&] {
    return play_.Reply(CommandID::RiseSpirit,
                       {{"Units", {{{"Type", 1}, {"Count", 40}}}}, {"IsUseCoint", true}}, kTownNow,
                       wallet_, [&](CommandID) { return resting; });
  };
  // Without an inventory there are no coins to take: left to the scripted reply.
  EXPECT_FALSE(revive());
  // The 80 missing at a tenth of a coin each cost 8; five held are too few and nothing changes.
  int64_t coins = 5;
  play_.payCoins = [&](int64_t n) { return coins >= n ? (coins -= n, true) : false; };
  EXPECT_EQ((*revive())["Error"], "EC_InsufficientItem");
  coins = 10;
  EXPECT_FALSE(revive()->contains("Error"));
  EXPECT_EQ(coins, 2);
  EXPECT_EQ(devserver::GoldCoinsOf(wallet_), 600);
  const base::Json after = *play_.Reply(CommandID::GetRestingPlaceInfo, {}, kTownNow, wallet_,
                                        [&](CommandID) { return resting; });
  EXPECT_EQ(after["CurrentHolyWater"], 0);
  EXPECT_TRUE(after["SpiritUnits"].empty());
}

// Holy water comes back by its amount at each recharge moment passed, never above the maximum;
// a full resting place has no recharge pending.
TEST_F(TownPlayTest, HolyWaterRechargesAtEachMomentPassedUpToItsMaximum) {
  const base::Json resting = {{"SpiritUnits", {{{"Type", 1}, {"Count", 40}}}},
                              {"CurrentHolyWater", 120},
                              {"MaxHolyWater", 300},
                              {"LastRechargeTick", kTownNow + 5 * kTownPlaySec}};
  play_.SetHolyWaterRecharge(10, 50);
  auto at = [&](int64_t seconds) {
    return *play_.Reply(CommandID::GetRestingPlaceInfo, {}, kTownNow + seconds * kTownPlaySec,
                        wallet_, [&](CommandID) { return resting; });
  };
  const struct {
    int64_t seconds, water, next;
  } steps[] = {{4, 120, 5}, {5, 170, 15}, {34, 270, 35}, {60, 300, 0}, {90, 300, 0}};
  for (const auto& step : steps) {
    const base::Json r = at(step.seconds);
    EXPECT_EQ(r["CurrentHolyWater"], step.water) << step.seconds;
    EXPECT_EQ(r["LastRechargeTick"], step.next ? kTownNow + step.next * kTownPlaySec : 0)
        << step.seconds;
  }
}

TEST_F(TownPlayTest, DismissalsTakeSpiritsAndWoundedFromTheLordsOwnState) {
  const base::Json scripted = {
      {"SpiritUnits", {{{"Type", 1}, {"Count", 40}}}},
      {"Info", {{"State", 0}, {"WaitingTroop", {{"Units", {{{"Type", 1}, {"Count", 30}}}}}}}}};
  const auto ask = [&](CommandID cmd, const base::Json& request) {
    return play_.Reply(cmd, request, kTownNow, wallet_, [&](CommandID) { return scripted; });
  };
  const auto spirits = [&](int64_t n) {
    return *ask(CommandID::DismissSpirit, {{"Units", {{{"Type", 1}, {"Count", n}}}}});
  };
  const auto wounded = [&](int type, int64_t n) {
    return *ask(CommandID::DismissTroopWaitTreatmentTroop,
                {{"Unit", {{"Type", type}, {"Count", n}}}});
  };
  EXPECT_FALSE(ask(CommandID::MyTownTreatmentInfo, {}));  // scripted until one is dismissed
  // More than kept, a count below 1 or a type not held: refused, nothing taken.
  for (const base::Json& refused :
       {spirits(41), spirits(0), wounded(1, 31), wounded(4, 1), wounded(1, -5)})
    EXPECT_EQ(refused["Error"], "EC_InvalidParam") << refused.dump();
  EXPECT_FALSE(spirits(15).contains("Error"));
  EXPECT_FALSE(wounded(1, 10).contains("Error"));
  EXPECT_EQ((*ask(CommandID::GetRestingPlaceInfo, {}))["SpiritUnits"][0]["Count"], 25);
  EXPECT_EQ((*ask(CommandID::MyTownTreatmentInfo, {}))["Info"]["WaitingTroop"]["Units"][0]["Count"],
            20);
  // The last of a type leaves the list.
  EXPECT_FALSE(wounded(1, 20).contains("Error"));
  EXPECT_TRUE((*ask(CommandID::MyTownTreatmentInfo, {}))["Info"]["WaitingTroop"]["Units"].empty());
}

}  // namespace
