/*
 * Checks item lookups, owned counts, reward merging and a few display helpers. The fixture
 * installs item, reward and great man sheets, which the lookups read through caches built on first
 * use, so new sheets take effect only once the data dictionary is reset. An item's sheet row
 * decides which of the player's lists is searched for it, and the shortage list worked out from
 * those counts feeds the gold price. The merging tests work on plain vectors without sheets, and
 * the ribbon test drives real widgets in a small engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "engine/Engine.h"
#include "rules/device/TableCache.h"
#include "rules/hero/EffectValueData.h"
#include "rules/item/ItemUtils.h"
#include "rules/item/RewardUtils.h"
#include "support/CoreServices.h"
#include "support/ManualClock.h"
#include "tables/DataTables.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace {

using nDataTables::GreatManType;
using nDataTables::InventoryLocationType;
using nDataTables::ItemType;
using packet_client2continent::InvenItem;
using packet_client2continent::InvenSlot;
namespace G = rules::GameUtils;

// Plain numbers cast to the enum, because the rules use an item type as a key and its sheet rows
// give it meaning. X and Y have no rows, so the box test can use them as ordinary items.
constexpr auto A = static_cast<ItemType>(101);
constexpr auto B = static_cast<ItemType>(102);
constexpr auto C = static_cast<ItemType>(103);
constexpr auto X = static_cast<ItemType>(104);
constexpr auto Y = static_cast<ItemType>(105);
constexpr auto Box = static_cast<ItemType>(200);
constexpr auto Fragment = static_cast<ItemType>(300);
constexpr auto Ticket = static_cast<ItemType>(301);
constexpr auto Instant = static_cast<ItemType>(302);

InvenItem HeldItem(ItemType type, int64_t count) {
  InvenItem i;
  i.ItemType = static_cast<uint16_t>(type);
  i.ItemCount = count;
  return i;
}
InvenSlot InvenSlotOf(ItemType type, int64_t count) {
  InvenSlot s;
  s.Item = std::make_shared<InvenItem>(HeldItem(type, count));
  return s;
}

// Installs fixture sheets and forgets every cache before and after each test.
class RulesTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store().Reset();
    Install();
  }
  void TearDown() override {
    store().Reset();
    G::DataDictionary().Reset();
  }
  static datatables::DataTables& store() { return datatables::DataTables::instance(); }
  // Puts the sheets in the store and resets the dictionary last, so the next lookup builds its
  // caches from these rows. The cache test also calls it halfway, to get the rows back after
  // installing an empty sheet.
  void Install() {
    auto items = std::make_shared<nDataTables::cItemTable>();
    auto list = [](ItemType type, int32_t cost, InventoryLocationType where) {
      return nDataTables::cItem_List{
          .ItemTypeNum = type, .GoldCoinCost = cost, .InventoryLocationType = where};
    };
    items->Item_List = {
        list(A, 5, InventoryLocationType::ILT_Inventory),
        list(B, 7, InventoryLocationType::ILT_Inventory),
        list(Fragment, 0, InventoryLocationType::ILT_ArtifactFragmentStoreroom),
        list(Ticket, 0, InventoryLocationType::ILT_Ticket),
        list(Instant, 0, InventoryLocationType::ILT_Immediately),
        list(A, 99, InventoryLocationType::ILT_Ticket),  // a repeated key keeps the first row
    };
    items->Item_Display = {{.ItemTypeNum = A,
                            .ItemIconName = "icon_a",
                            .ItemIconGrade = nDataTables::ItemGradeType(1),
                            .ItemNameStringKey = 11,
                            .ItemExplainStringKey = 12,
                            .ItemIconStringKey = 13}};
    // Box has display type 1 and is replaced by the contents of reward 9. C names a reward too,
    // but its display type 0 keeps it whole.
    items->Item_FixedRewardBox = {{.ItemTypeNum = Box, .FixRewardIDX = 9, .RewardDisplayType = 1},
                                  {.ItemTypeNum = C, .FixRewardIDX = 8, .RewardDisplayType = 0}};
    datatables::Install(items);
    auto rewards = std::make_shared<nDataTables::cRewardTable>();
    // Only the key is filled in, since the lookup test asks no more than whether the row exists
    // and the box test supplies contents through its own function.
    rewards->FixReward.resize(1);
    rewards->FixReward[0].RewardIDX = 9;
    datatables::Install(rewards);
    auto men = std::make_shared<nDataTables::cGreatmanTable>();
    // Two levels of the same great man, so a lookup has to match type and level together.
    men->Greatman_ClassEffect = {{.GreatManType = static_cast<GreatManType>(1), .GreatmanLV = 1},
                                 {.GreatManType = static_cast<GreatManType>(1), .GreatmanLV = 2}};
    datatables::Install(men);
    G::DataDictionary().Reset();
  }
};

TEST_F(RulesTablesTest, CachesAreBuiltOnceAndMissingKeysGiveNone) {
  // Must come before the first lookup, because that lookup builds the cache.
  EXPECT_FALSE(G::DataDictionary().Item_List.IsBuilt());
  const nDataTables::cItem_List* a = G::GetItem_List(A);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->GoldCoinCost, 5);
  EXPECT_TRUE(G::DataDictionary().Item_List.IsBuilt());
  // New sheets do not rebuild a cache once built; the old rows stay alive.
  datatables::Install(std::make_shared<nDataTables::cItemTable>());
  // B is asked for here for the first time, after its sheet was replaced, and is still found: the
  // lookup of A cached the whole sheet and not one row.
  EXPECT_EQ(G::GetItem_List(B)->GoldCoinCost, 7);
  EXPECT_EQ(a->GoldCoinCost, 5);
  EXPECT_EQ(G::GetItem_List(static_cast<ItemType>(999)), nullptr);

  // This resets the dictionary, so pointers taken from the old cache, such as `a`, should not be
  // used from here on.
  Install();
  EXPECT_NE(G::GetFixReward(9), nullptr);
  EXPECT_EQ(G::GetFixReward(10), nullptr);
  EXPECT_NE(G::GetGreatman_ClassEffect(static_cast<GreatManType>(1), 2), nullptr);
  EXPECT_EQ(G::GetGreatman_ClassEffect(static_cast<GreatManType>(1), 3), nullptr);
  // A great man without any row is a gap in the data, not an error.
  EXPECT_EQ(G::GetGreatman_ClassEffect(static_cast<GreatManType>(7), 1), nullptr);
  // Sheets not installed read as empty.
  EXPECT_EQ(G::GetRandomReward(1), nullptr);
  EXPECT_EQ(G::GetConstIntValue(static_cast<nDataTables::ConstValueType>(3)), 0);
}

TEST(SharedRules, ClampAndEffectValues) {
  EXPECT_EQ(G::Clamp(5, 10, 20), 10);
  EXPECT_EQ(G::Clamp(25, 10, 20), 20);
  EXPECT_EQ(G::Clamp(15, 10, 20), 15);

  rules::EffectValueData e;
  e.ratioValue = 10;
  e.fixedValue = 5;
  // 200 plus 10 percent is 220, and the fixed 5 comes on top. Adding the 5 before the ratio would
  // give 225.5.
  EXPECT_DOUBLE_EQ(e.GetEffectedValue(200), 225);
  e.ratioValue = 100;
  e.fixedValue = 0;
  // Work of 1000 at speed 10 takes 100; a ratio of 100 doubles the speed and halves that to 50.
  EXPECT_DOUBLE_EQ(e.GetEffectedWorkSpeedValue(1000, 10), 50);
  // A ratio of -100 leaves no speed at all, so the result is infinite. A caller must handle that
  // before converting it to an integer.
  e.ratioValue = -100;
  EXPECT_TRUE(std::isinf(e.GetEffectedWorkSpeedValue(1000, 10)));
}

TEST_F(RulesTablesTest, ItemsAreCountedFromTheirOwnList) {
  std::vector<InvenSlot> inven = {InvenSlotOf(A, 3), InvenSlotOf(Instant, 4)};
  std::vector<InvenSlot> fragments = {InvenSlotOf(Fragment, 2)};
  // The 50 of A in the ticket list must not count, because A's first sheet row places it in the
  // inventory; the check below finds only 3.
  std::vector<InvenSlot> tickets = {InvenSlotOf(Ticket, 6), InvenSlotOf(A, 50)};
  rules::Inventories inv{&inven, &fragments, &tickets, nullptr};
  EXPECT_EQ(G::GetItemCount(inv, Fragment), 2);
  EXPECT_EQ(G::GetItemCount(inv, Ticket), 6);
  // Four sit in the inventory list, but the sheet places this type in ILT_Immediately, so none are
  // counted as owned.
  EXPECT_EQ(G::GetItemCount(inv, Instant), 0);
  // The raw 16-bit form finds the same slot.
  EXPECT_EQ(G::GetInvenSlot(inv, static_cast<uint16_t>(Fragment)), G::GetInvenSlot(inv, Fragment));
  for (int64_t n = 1; n <= 4; ++n) EXPECT_EQ(G::CheckHaveItem(inv, A, n), n <= 3) << n;

  // With the main inventory null, the two fragments do not count as held, although their own list
  // is present.
  rules::Inventories before{nullptr, &fragments, &tickets, nullptr};
  EXPECT_FALSE(G::CheckHaveItem(before, Fragment));

  // Needed are 5, 2 and 1 against 3, 0 and 2 held: A and B each lack 2, and the covered fragment
  // gets no entry.
  const std::vector<InvenItem> need = {HeldItem(A, 5), HeldItem(B, 2), HeldItem(Fragment, 1)};
  const auto lack = G::GetScarceItemList(inv, need);
  ASSERT_EQ(lack.size(), 2u);
  EXPECT_EQ(lack[0].ItemCount, 2);
  EXPECT_EQ(lack[1].ItemCount, 2);
  // The total is 24, with A at its first row's price of 5. The repeated row's 99 would make it
  // 212.
  EXPECT_EQ(G::ConvertItemListToGoldCoin(lack), 2 * 5 + 2 * 7);
  // A count no one can own prices at the top instead of wrapping below zero.
  const std::vector<InvenItem> huge = {HeldItem(A, INT64_MAX / 2), HeldItem(B, 1)};
  // Half the maximum at 5 coins each is already about two and a half times the top, so the product
  // must be capped, and adding B's 7 must not carry the sum past the cap.
  EXPECT_EQ(G::ConvertItemListToGoldCoin(huge), INT64_MAX);
}

TEST_F(RulesTablesTest, NameCountLabelGroupsTheCount) {
  test::ScopedCoreServices services;
  services.localization.texts[{"String_Name_Item", 11}] = "Apple";
  services.localization.texts[{"String_UI_InventoryShop", 10026}] = "x{0}";
  services.localization.texts[{"String_UI_InventoryShop", 20001}] = "{0}[{1}]";
  // A count of 0 leaves the inner "x{0}" text out, while the outer pattern keeps its empty
  // brackets.
  EXPECT_EQ(G::GetNameCountLabel(HeldItem(A, 0)), "Apple[]");
  EXPECT_EQ(G::GetNameCountLabel(HeldItem(A, 12345)), "Apple[x12,345]");
  // This form does not merge: two entries of one item are listed separately, joined by a comma.
  EXPECT_EQ(G::GetItemNameAndValue(std::vector<InvenItem>{HeldItem(A, 2), HeldItem(A, 3)}),
            "Apple x2, Apple x3");
  // B has a list row but no display row, which gives no name at all instead of an empty one.
  EXPECT_FALSE(G::GetItemName(B).has_value());
}

TEST(RewardLists, MergingSkipsEmptyEntries) {
  std::vector<InvenItem> list;
  const std::vector<InvenItem> added = {HeldItem(A, 2), HeldItem(B, 0), HeldItem(A, 3)};
  // The list is changed in place: both entries of A join into 5, and B's zero adds nothing.
  G::AddInvenItem(list, &added);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].ItemCount, 5);
  std::vector<InvenItem> withC = {HeldItem(C, 1)};
  G::AddInvenItem(withC, &added);
  ASSERT_EQ(withC.size(), 2u);
  EXPECT_EQ(withC[1].ItemCount, 5);
  // A null list of additions has to be accepted.
  G::AddInvenItem(withC, nullptr);

  auto res = [](uint16_t type, int64_t amount) {
    packet_client2continent::Resource r;
    r.Type = type;
    r.Amount = amount;
    return r;
  };
  std::vector<packet_client2continent::Resource> wallet = {res(2, 100)};
  // Resource amounts may be negative: 100 less 50 leaves 50. Only the zero of type 3 is skipped.
  const std::vector<packet_client2continent::Resource> more = {res(2, -50), res(3, 0)};
  G::AddResource(wallet, &more);
  ASSERT_EQ(wallet.size(), 1u);
  EXPECT_EQ(wallet[0].Amount, 50);
}

TEST(RewardLists, OneMergeByItemForAnyRewardCountsSaturating) {
  struct Case {
    const char* what;
    std::vector<InvenItem> in, out;
  };
  std::vector<InvenItem> flood;
  // Indices run from 0 to 9,999 and both ends are multiples of 3, so A gets 3334 and the other two
  // 3333 each.
  for (int i = 0; i < 10'000; ++i)
    flood.push_back(HeldItem(i % 3 == 0 ? A : i % 3 == 1 ? B : C, 1));
  const Case cases[] = {
      {"a claim of 10^4 items of three kinds",
       flood,
       {HeldItem(A, 3334), HeldItem(B, 3333), HeldItem(C, 3333)}},
      {"counts at the top",
       {HeldItem(A, INT64_MAX), HeldItem(A, INT64_MAX), HeldItem(B, 1)},
       {HeldItem(A, INT64_MAX), HeldItem(B, 1)}},
      {"nothing and less than nothing", {HeldItem(A, 0), HeldItem(B, INT64_MIN)}, {}},
      {"first seen first",
       {HeldItem(C, 1), HeldItem(A, 1), HeldItem(C, 2)},
       {HeldItem(C, 3), HeldItem(A, 1)}},
  };
  for (const auto& c : cases) {
    const auto merged = G::MergedByItem(c.in);
    // The loop below indexes the expected list by the merged size, so the sizes have to agree
    // first.
    ASSERT_EQ(merged.size(), c.out.size()) << c.what;
    for (std::size_t i = 0; i < merged.size(); ++i) {
      EXPECT_EQ(merged[i].ItemType, c.out[i].ItemType) << c.what << " " << i;
      EXPECT_EQ(merged[i].ItemCount, c.out[i].ItemCount) << c.what << " " << i;
    }
  }
}

TEST_F(RulesTablesTest, BoxesShownAsContentsAreExpandedFromTheEnd) {
  // Takes the place of the reward sheet: index 9, the one Box's row names, is the only one with
  // contents.
  const G::FixRewardItems contents = [](int32_t idx) {
    return idx == 9 ? std::vector<InvenItem>{HeldItem(A, 10), HeldItem(B, 1)}
                    : std::vector<InvenItem>{};
  };
  auto types = [](const std::vector<InvenItem>& l) {
    std::vector<std::pair<int, int64_t>> out;
    for (const auto& i : l) out.emplace_back(i.ItemType, i.ItemCount);
    return out;
  };
  using P = std::vector<std::pair<int, int64_t>>;
  // The walk starts at the end, so Y comes out first, then the box's contents in their own order,
  // then X.
  EXPECT_EQ(
      types(G::GetFixedRewardItemCheckDecomposition(
          std::vector<InvenItem>{HeldItem(X, 1), HeldItem(Box, 1), HeldItem(Y, 1)}, contents)),
      (P{{105, 1}, {101, 10}, {102, 1}, {104, 1}}));
  // The box is last and so is opened first; the loose 5 of A follow as an entry of their own and
  // are not added to the 10.
  EXPECT_EQ(types(G::GetFixedRewardItemCheckDecomposition(
                std::vector<InvenItem>{HeldItem(A, 5), HeldItem(Box, 1)}, contents)),
            (P{{101, 10}, {102, 1}, {101, 5}}));
  // Here the 5 of A are already in the result when the box is opened, so its 10 join them to make
  // 15. The box's count of 3 does not multiply its contents.
  EXPECT_EQ(types(G::GetFixedRewardItemCheckDecomposition(
                std::vector<InvenItem>{HeldItem(Box, 3), HeldItem(A, 5)}, contents)),
            (P{{101, 15}, {102, 1}}));
  // A box not shown as contents stays itself.
  EXPECT_EQ(types(G::GetFixedRewardItemCheckDecomposition(std::vector<InvenItem>{HeldItem(C, 2)},
                                                          contents)),
            (P{{103, 2}}));
}

TEST(RewardLists, RomanNumerals) {
  // 1994 splits into M, CM, XC and IV, largest first. Zero and negative numbers have no numeral
  // and give an empty string.
  EXPECT_EQ(G::IntToRomanAlphabet(1994), "MCMXCIV");
  EXPECT_EQ(G::IntToRomanAlphabet(4), "IV");
  EXPECT_EQ(G::IntToRomanAlphabet(0), "");
  EXPECT_EQ(G::IntToRomanAlphabet(-3), "");
  EXPECT_EQ(G::GetGMNickName(), "GM");
}

}  // namespace

namespace {

TEST(ShopRibbons, NoRibbonHidesTheSpriteAndKeepsTheLabel) {
  test::ScopedCoreServices services;
  services.localization.texts[{"String_UI_InventoryShop", 10036}] = "-{0}%";
  // The clock is declared before the engine that receives it, so it is destroyed after it. The raw
  // widget pointers below are usable only while the engine lives.
  test::ManualClock clock;
  engine::Engine engine(clock);
  engine::Object* root = engine.CreateObject("Goods");
  auto* sprite = root->CreateChild("Ribbon")->AddComponent<widgets::UISprite>();
  auto* label = root->CreateChild("RibbonText")->AddComponent<widgets::UILabel>();
  G::SetRibbonSpriteName(3, sprite);
  G::SetRibbonName(3, label, 30);
  EXPECT_EQ(sprite->SpriteName(), "ribbon_1");
  EXPECT_EQ(label->Text(), "-30%");
  // Kind 0 switches the sprite's object off and leaves the label alone. The calls with 3 come
  // first so that there is an old text to find unchanged afterwards.
  G::SetRibbonSpriteName(0, sprite);
  G::SetRibbonName(0, label, 0);
  EXPECT_FALSE(sprite->GetObject().ActiveSelf());
  EXPECT_EQ(label->Text(), "-30%");
}

}  // namespace
