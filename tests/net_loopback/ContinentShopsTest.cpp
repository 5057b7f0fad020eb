// The local server's shop play: an exchange swaps cost items for the product and counts it, and
// a refusal changes nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/Resmanager.h"
#include "engine/Resources.h"

#include "devserver/continent/ContinentItems.h"
#include "devserver/continent/ContinentShops.h"
#include "support/Ticks.h"
#include "tables/enums/ItemEnums.h"
#include "tables/groups/RewardTable.h"

namespace {

using packet_client2continent::CommandID;

// Drives the shop and item logic in-process: each test loads a small JSON stock, sends requests
// with an explicit moment in nanoseconds, and then reads the stacks, the wallet or the overlaid
// reply. The shop test passes its ContinentItems into the shops, so cost and product move through
// that one stock. Tests on ContinentItemsWorkTest need the sheets under CLIENT_SOURCE_DIR,
// installed as the built-in resources around each test. Steps inside a test build on each other,
// since stacks, counts and gold carry over, so reordering calls changes the expected numbers.
base::Json ShopExchange(int shop, int product, int count) {
  return {{"ShopType", shop}, {"ProductIdx", product}, {"PurchaseCount", count}};
}

// The 100 coins pay for exactly five purchases at 20 each, so the limit of 5 and the coins run out
// together: 60, then 40.
TEST(ContinentShopsTest, ExchangesWithinTheLimitAndRefusesWhatItCannotPlay) {
  devserver::ContinentItems items;
  ASSERT_EQ(items.Load(base::Json::parse(R"({"items": [{"ItemType": 6607, "ItemCount": 100}]})")),
            "");
  devserver::ContinentShops shops;
  ASSERT_EQ(shops.Load(base::Json::parse(R"({
    "open": [{"ShopGroupType": 1, "ShopType": 2, "closeIn": 60}],
    "products": [{"ShopType": 2, "ProductIDX": 1, "BuyItemType": 5960, "BuyCount": 10,
                  "CostItemType": 6607, "CostCount": 20, "LimitedCount": 5, "CastleLv": 1},
                 {"ShopType": 2, "ProductIDX": 2, "BuyItemType": 5184, "CostItemType": 6607,
                  "CostCount": 1, "CastleLv": 30}]})")),
            "");
  // Castle 3 lies between the two products' CastleLv of 1 and 30, so by default product 1 is open
  // and product 2 is barred. An accepted exchange must carry "EC_None" itself, because a missing
  // Error reads here as "".
  auto play = [&](int product, int count, int castle = 3) {
    return shops
        .Reply(CommandID::ExchangeIntegratedShop, ShopExchange(2, product, count), 0, &items,
               castle)
        ->value("Error", std::string());
  };
  EXPECT_EQ(play(2, 1), "EC_NeedBuildingPrerequisite");
  EXPECT_EQ(play(1, 6), "EC_InvalidParam");  // beyond the limit
  EXPECT_EQ(play(1, 0), "EC_InvalidParam");
  EXPECT_EQ(play(1, 3), "EC_None");          // 60 coins spent
  // Both rules are broken here: 3 + 3 passes the limit of 5, and 60 coins are asked of the 40
  // left. The expected error shows that the limit is reported ahead of the short stock.
  EXPECT_EQ(play(1, 3), "EC_InvalidParam");  // two left of the limit
  // Passes only if the refused call before it neither counted towards the limit nor took coins.
  EXPECT_EQ(play(1, 2), "EC_None");          // the last 40 coins
  // Castle 30 clears the level requirement, so the refusal now comes from the stock: one coin is
  // asked and none is left.
  EXPECT_EQ(play(2, 1, 30), "EC_InsufficientItem");
  const auto info =
      shops.Reply(CommandID::GetIntegratedShopInfoByShopType, {{"ShopType", 2}}, 0, &items, 3);
  ASSERT_TRUE(info);
  // 3 + 2 accepted; the refused calls add nothing to the count.
  EXPECT_EQ((*info)["ShopInfo"]["PurchaseInfo"][0]["PurchasedCount"], 5);
  // Take reports false when the stack cannot cover the amount, which proves that all 100 coins are
  // gone.
  EXPECT_FALSE(items.Take(6607, 1));
  EXPECT_TRUE(items.Take(5960, 50));  // 5 x 10 given
  // Past its close time the shop is named no more.
  const auto later = shops.Reply(CommandID::GetIntegratedShopInfoByShopGroupType,
                                 {{"ShopGroupType", 1}}, 61'000'000'000LL, &items, 3);
  // The request is made at 61 s against a closeIn of 60, while the calls above ran at moment 0.
  EXPECT_TRUE((*later)["ShopInfoList"].empty());
}

}  // namespace

namespace {

TEST(ContinentItemsSpendTest, AnAllianceBuildingSpeedUpSpendsTheLordsItems) {
  devserver::ContinentItems items;
  ASSERT_EQ(items.Load(base::Json::parse(R"({"items": [{"ItemType": 5962, "ItemCount": 3}]})")),
            "");
  // SpendItemOf finds the item under UseItem, the same shape the town speed-ups send, with the
  // field object's type beside it.
  const auto use = [](int64_t count) {
    return base::Json{{"FOType", 26}, {"UseItem", {{"ItemType", 5962}, {"ItemCount", count}}}};
  };
  items.SpendItemOf(packet_client2continent::CommandID::AccelerateAllianceFieldObj, use(2));
  EXPECT_EQ(items.Held(5962), 1);
  items.SpendItemOf(packet_client2continent::CommandID::AccelerateAllianceFieldObj, use(2));
  EXPECT_EQ(items.Held(5962), 1);  // more than held: nothing taken
}

// The speed-ups' shortening comes from the shipped sheet.
class ContinentItemsWorkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must be read before the next line replaces it, or TearDown would put back this fixture's own
    // sheets.
    previous_ = core::Resmanager::BuiltInResources();
    core::Resmanager::SetBuiltInResources(&shipped_);
  }
  // The global holds a bare pointer to shipped_, which dies with the fixture; without this, later
  // tests would read freed sheets.
  void TearDown() override { core::Resmanager::SetBuiltInResources(previous_); }
  // Static, so the initializer of shipped_ can call it during construction. Without the
  // environment variable, the path is relative to the working directory.
  static std::filesystem::path SourceDir() {
    const char* source = std::getenv("CLIENT_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".");
  }
  // Built with the fixture, before SetUp runs, and destroyed after TearDown, so it outlives its
  // time as the global resources.
  engine::Resources shipped_{SourceDir() / "resources/3_AssetBundle"};
  const engine::Resources* previous_ = nullptr;
};

TEST_F(ContinentItemsWorkTest, TownSpeedUpsMoveTheirWorksEnd) {
  using packet_client2continent::CommandID;
  // The stock is used up exactly: both 5962 go to the research, and the four 5960 go one to the
  // research, two to the training and one to the craft.
  devserver::ContinentItems items;
  ASSERT_EQ(
      items.Load(base::Json::parse(
          R"({"items": [{"ItemType": 5962, "ItemCount": 2}, {"ItemType": 5960, "ItemCount": 4}]})")),
      "");
  base::Json wallet = base::Json::object();
  const auto use = [](int type, int64_t count) {
    return base::Json{{"UseItem", {{"ItemType", type}, {"ItemCount", count}}}};
  };
  base::Json research = {{"Info", {{"EndTick", 720 * testsupport::kSec}}}};
  // False means that no shortening is held for this kind of work, so the reply stays as it was.
  EXPECT_FALSE(items.OverlayWork(CommandID::MyTownTechResearchInfo, research));
  // Two 10-minute and one 1-minute item on the research; a refused use moves nothing.
  items.Reply(CommandID::AccelerateTownTech, use(5962, 2), 0, wallet);
  items.Reply(CommandID::AccelerateTownTech, use(5960, 1), 0, wallet);
  // Both 5962 went in the first use, so this one is refused and must not add another 600 s to the
  // shortening checked below.
  EXPECT_EQ(items.Reply(CommandID::AccelerateTownTech, use(5962, 1), 0, wallet)->value("Error", ""),
            "EC_InsufficientItem");
  ASSERT_TRUE(items.OverlayWork(CommandID::MyTownTechResearchInfo, research));
  // 2 x 600 s + 60 s = 1260 s off an end at 720 s gives -540 s: the overlay subtracts in full and
  // does not stop at zero.
  EXPECT_EQ(research["Info"]["EndTick"], (720 - 1260) * testsupport::kSec);
  // A training is the building's own: another building's keeps its end.
  base::Json body = base::Json{{"BuildingPos", 4}};
  // Merges UseItem in beside BuildingPos, which ties the shortening to the building at position 4.
  body.update(use(5960, 2));
  items.Reply(CommandID::AccelerateTraining, body, 0, wallet);
  base::Json trainings = {{"InfoList",
                           {{{"BuildingPos", 4}, {"EndTick", 1000 * testsupport::kSec}},
                            {{"BuildingPos", 5}, {"EndTick", 1000 * testsupport::kSec}}}}};
  ASSERT_TRUE(items.OverlayWork(CommandID::MyTownTrainingInfoList, trainings));
  // Two one-minute items take 120 s: 1000 - 120 = 880.
  EXPECT_EQ(trainings["InfoList"][0]["EndTick"], 880 * testsupport::kSec);
  EXPECT_EQ(trainings["InfoList"][1]["EndTick"], 1000 * testsupport::kSec);
  base::Json hammers = {{"Hammers", {{{"Slot", 2}, {"EndTick", 5}}}}};
  // No item went to a hammer, and the time taken off the research and the training does not spill
  // over to it.
  EXPECT_FALSE(items.OverlayWork(CommandID::MyHammerInfo, hammers));
  // The workshop's craft keeps its end in the craft info.
  items.Reply(CommandID::AccelerateCraftDefenseWeapon, use(5960, 1), 0, wallet);
  base::Json craft = {
      {"BattleWorkshopInfo", {{"IsCrafting", true}, {"CraftEndTick", 600 * testsupport::kSec}}}};
  ASSERT_TRUE(items.OverlayWork(CommandID::GetDefenseWeaponCraftInfo, craft));
  // One minute off 600 s leaves 540 s, written to CraftEndTick rather than the EndTick of the
  // other works.
  EXPECT_EQ(craft["BattleWorkshopInfo"]["CraftEndTick"], 540 * testsupport::kSec);
}

// A random-fix box draws from its sheet row, one prize a box, the same prizes for the same seed;
// a gacha box without scripted odds draws from its row too.
TEST_F(ContinentItemsWorkTest, BoxesDrawTheirSheetRowsBySeed) {
  using packet_client2continent::CommandID;
  // Static because the captureless lambda below binds these by reference when it builds JSON;
  // plain local constants would have to be captured.
  static constexpr uint16_t kLuckyBox = 25368, kRoulette = 25365, kKey = 5634;
  // Each call starts from fresh items, so a result depends on the seed alone and not on earlier
  // draws. The lambda returns a value, so it uses EXPECT: gtest's ASSERT needs a function
  // returning void.
  const auto draw = [](uint32_t seed) {
    devserver::ContinentItems items;
    // boxSeed varies with the call, while the gacha entry keeps its own seed of 3 and names no
    // odds, which sends it to the sheet row.
    EXPECT_EQ(items.Load(base::Json{
                  {"boxSeed", seed},
                  {"items",
                   {{{"ItemType", kLuckyBox}, {"ItemCount", 3}},
                    {{"ItemType", kRoulette}, {"ItemCount", 1}},
                    {{"ItemType", kKey}, {"ItemCount", 1}}}},
                  {"gacha", {{{"box", kRoulette}, {"key", kKey}, {"keys", 1}, {"seed", 3}}}}}),
              "");
    base::Json wallet = base::Json::object();
    const auto use = [](int type, int64_t count) {
      return base::Json{{"UseItem", {{"ItemType", type}, {"ItemCount", count}}}};
    };
    base::Json out =
        items.Reply(CommandID::UseItem, use(kLuckyBox, 2), 0, wallet)->at("RewardItemList");
    EXPECT_EQ(items.Held(kLuckyBox), 1);
    // One box is left, so asking for two is refused whole rather than opening the one.
    EXPECT_EQ(items.Reply(CommandID::UseItem, use(kLuckyBox, 2), 0, wallet)->value("Error", ""),
              "EC_InsufficientItem");
    const base::Json gacha = items.Reply(CommandID::OpenGachaBoxItem, use(kRoulette, 1), 0, wallet)
                                 ->at("RewardItemList");
    // Opening the gacha box also costs its key, one as the entry's "keys" says.
    EXPECT_EQ(items.Held(kKey), 0);
    EXPECT_EQ(gacha.size(), 1u);
    out.push_back(gacha.at(0));
    // Each prize reaches the stacks and is one of its row's.
    for (const base::Json& item : out) {
      const uint16_t type = item.value("ItemType", uint16_t{0});
      // At least, not equal: two prizes of one type share a stack, which then holds more than
      // either prize alone.
      EXPECT_GE(items.Held(type), item.value("ItemCount", int64_t{0})) << item.dump();
    }
    return out;
  };
  const base::Json first = draw(7);
  // Two lucky boxes and one gacha box give three entries, one for each box.
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first, draw(7));
  bool differs = false;
  // Two seeds may happen to draw the same prizes, so up to five are tried and one difference is
  // enough.
  for (uint32_t seed = 1; seed < 6 && !differs; ++seed) differs = draw(seed) != first;
  EXPECT_TRUE(differs);
}

// Column 2 stays unset to leave a gap. The rates 0.5 and 0.25 are exact in binary, so rolls right
// on an edge compare reliably.
TEST(RandomFixDrawsTest, ARollPicksByTheRatesInColumnOrder) {
  nDataTables::cRandomFixReward row;
  row.RewardItem1 = nDataTables::ItemType::IT_Food1;
  row.RewardItem1Count = 2;
  row.RewardItem1Rate = 0.5f;
  row.RewardItem3 = nDataTables::ItemType::IT_Acc1m;
  row.RewardItem3Count = 1;
  row.RewardItem3Rate = 0.25f;
  const auto draws = devserver::RandomFixDraws(row);
  // The unset second column yields no draw, so the list is shorter than the row's columns.
  ASSERT_EQ(draws.size(), 2u);
  // The rates need not add up to 1; a roll is measured against this total.
  EXPECT_FLOAT_EQ(devserver::TotalWeight(draws), 0.75f);
  // The rates add up in column order: a roll up to and including 0.5 falls to the first item, and
  // one above it, up to 0.75, to the next. So 0.5 picks food and 0.51 the speed-up.
  const struct {
    float roll;
    nDataTables::ItemType type;
  } cases[] = {{0.f, nDataTables::ItemType::IT_Food1},
               {0.5f, nDataTables::ItemType::IT_Food1},
               {0.51f, nDataTables::ItemType::IT_Acc1m},
               {0.75f, nDataTables::ItemType::IT_Acc1m}};
  for (const auto& c : cases)
    EXPECT_EQ(devserver::PickDraw(draws, c.roll)->type, static_cast<uint16_t>(c.type)) << c.roll;
  // With nothing to draw from the result is null, so a caller must check it before reading the
  // type.
  EXPECT_EQ(devserver::PickDraw({}, 0.f), nullptr);
}

}  // namespace

// A resource boost takes the building type's boost item, or that item's gold price, and starts
// at the given moment; a short lord or a building no boost row serves changes nothing.
TEST_F(ContinentItemsWorkTest, ResourceBoostPaysWithTheItemOrItsGoldPrice) {
  using packet_client2continent::CommandID;
  constexpr int kFarm = 7, kLumberCamp = 8;
  constexpr uint16_t kFoodBoost = 5429;  // 150 gold in Item_List
  devserver::ContinentItems items;
  ASSERT_EQ(items.Load(base::Json::parse(R"({"items": [{"ItemType": 5429, "ItemCount": 1}]})")),
            "");
  // 200 gold covers one boost at 150 but not two.
  base::Json wallet = base::Json::parse(R"({"GoldCoinWallet": [{"Type": 1, "Amount": 200}]})");
  const auto byItem = CommandID::BoostResourceBuildingInPosByItem;
  const auto byGold = CommandID::BoostResourceBuildingInPosByGoldCoin;
  // The moment passed in, 7, comes back as BoostBeginTick; the reply holds nothing else on
  // success.
  EXPECT_EQ(items.BoostBuilding(byItem, kFarm, 7, wallet), (base::Json{{"BoostBeginTick", 7}}));
  EXPECT_EQ(items.Held(kFoodBoost), 0);
  EXPECT_EQ(items.BoostBuilding(byItem, kFarm, 8, wallet).value("Error", ""),
            "EC_InsufficientItem");
  // The item is gone by now, yet the gold command still works: 200 - 150 leaves 50.
  EXPECT_EQ(items.BoostBuilding(byGold, kFarm, 9, wallet), (base::Json{{"BoostBeginTick", 9}}));
  EXPECT_EQ(wallet["GoldCoinWallet"][0].value("Amount", 0), 50);
  EXPECT_EQ(items.BoostBuilding(byGold, kFarm, 10, wallet).value("Error", ""),
            "EC_InsufficientWallet");
  // The 50 gold left could hardly pay either, but the error names the request as invalid, not the
  // wallet as short.
  EXPECT_EQ(items.BoostBuilding(byGold, kLumberCamp, 11, wallet).value("Error", ""),
            "EC_InvalidParam");
  EXPECT_EQ(wallet["GoldCoinWallet"][0].value("Amount", 0), 50);
}

// A horn notice takes a horn, or the horn's 50 gold of Item_List; short of either it is refused
// and nothing is taken.
TEST_F(ContinentItemsWorkTest, AHornNoticeTakesAHornOrItsGoldPrice) {
  using packet_client2continent::CommandID;
  constexpr uint16_t kHorn = 6210;
  devserver::ContinentItems items;
  ASSERT_EQ(items.Load(base::Json::parse(R"({"items": [{"ItemType": 6210, "ItemCount": 1}]})")),
            "");
  base::Json wallet = base::Json::parse(R"({"GoldCoinWallet": [{"Type": 1, "Amount": 70}]})");
  // An empty result means there is no objection and the notice may go out; a refusal comes back as
  // the reply to send.
  EXPECT_EQ(items.PayForHorn(CommandID::UseHornByItem, wallet), std::nullopt);
  EXPECT_EQ(items.Held(kHorn), 0);
  EXPECT_EQ(items.PayForHorn(CommandID::UseHornByItem, wallet)->value("Error", ""),
            "EC_InsufficientItem");
  EXPECT_EQ(items.PayForHorn(CommandID::UseHornByGoldCoin, wallet), std::nullopt);
  // 70 - 50 = 20, too little for the second horn tried below.
  EXPECT_EQ(wallet["GoldCoinWallet"][0].value("Amount", 0), 20);
  EXPECT_EQ(items.PayForHorn(CommandID::UseHornByGoldCoin, wallet)->value("Error", ""),
            "EC_InsufficientWallet");
  EXPECT_EQ(wallet["GoldCoinWallet"][0].value("Amount", 0), 20);
  // A command that is no horn also gives an empty result, so an empty result alone does not prove
  // that a horn was paid for.
  EXPECT_EQ(items.PayForHorn(CommandID::SendChat, wallet), std::nullopt);
}

namespace {

// A started buff is warned of once inside its group's lead, again after it is lengthened; a buff
// whose group has no warning row never is.
TEST_F(ContinentItemsWorkTest, BuffsAreForewarnedOnceInsideTheirGroupsLead) {
  devserver::ContinentItems items;
  // Buff 5 runs 20 s for each item and is the one to be warned of; buff 1 runs 5 s and stands for
  // a group without a warning row.
  ASSERT_EQ(items.Load(base::Json::parse(R"({"items": [
    {"ItemType": 5300, "ItemCount": 2, "use": {"buff": {"BuffID": 5, "seconds": 20}}},
    {"ItemType": 5301, "ItemCount": 1, "use": {"buff": {"BuffID": 1, "seconds": 5}}}]})")),
            "");
  base::Json wallet = base::Json::object();
  const auto use = [&](int type, int64_t at) {
    items.Reply(packet_client2continent::CommandID::UseItem,
                {{"UseItem", {{"ItemType", type}, {"ItemCount", 1}}}}, at, wallet);
  };
  const auto sec = testsupport::kSec;
  use(5300, 0);
  use(5301, 0);
  EXPECT_TRUE(items.TakeForewarnedBuffs(9 * sec).empty());  // 11 s left, the lead is 10 s
  // 7.999999999 s are left at this moment and 8 is reported: the remaining time is rounded up to
  // whole seconds.
  const auto warned = items.TakeForewarnedBuffs(12 * sec + 1);
  ASSERT_EQ(warned.size(), 1u);
  EXPECT_EQ(warned[0], base::Json::parse(R"({"BuffEffectGroupType": 10, "RemainTimeSec": 8})"));
  // Still inside the lead with 7 s left, but this run of the buff has had its warning.
  EXPECT_TRUE(items.TakeForewarnedBuffs(13 * sec).empty());
  // The second item adds its 20 s to the old end at 20 s. A restart would end at 33 s and would
  // already be due for a warning at 29 s.
  use(5300, 13 * sec);  // now ends at 40 s
  // 11 s are left, just outside the lead, and the earlier warning has not been repeated.
  EXPECT_TRUE(items.TakeForewarnedBuffs(29 * sec).empty());
  // 9 s are left, and the lengthening has made the buff due for a warning once more.
  EXPECT_EQ(items.TakeForewarnedBuffs(31 * sec).size(), 1u);
  EXPECT_TRUE(items.TakeForewarnedBuffs(39 * sec).empty());
}

}  // namespace
