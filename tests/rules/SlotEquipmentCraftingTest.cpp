/*
 * Runs the crafting rules for slot equipment (level-up, upgrade, craft unlock, craft and
 * decomposition) against a small table written by hand. The fixture gives one item just enough
 * material and currency for a single level-up, so taking away one unit turns the answer around.
 * The tests then change the wallet, the tables or the crafted list and ask again. Rows left out on
 * purpose show how a missing row is read: a missing cap counts as reached, a missing cost as
 * nothing to pay.
 */
#include "rules/hero/SlotEquipmentCrafting.h"

#include <gtest/gtest.h>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/SmallHolders.h"
#include "protocol/LoginCommands.h"
#include "protocol/TownCommands.h"
#include "rules/device/TableCache.h"
#include "support/CoreServices.h"
#include "support/GameDataReset.h"
#include "tables/DataTables.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/SlotEquipmentTable.h"

namespace {

namespace G = rules::GameUtils;
namespace pc = packet_client2continent;
using nDataTables::SlotEquipItemType;
using F = nDataTables::SlotEquipmentFunctionType;

constexpr auto kHope = SlotEquipItemType::SEQT_HopeDiamond;
constexpr auto kPink = SlotEquipItemType::SEQT_PinkStarDiamond;
constexpr uint16_t kGem = 1;     // material item
constexpr uint16_t kPowder = 2;  // decomposition return

// The two Scoped members are built before SetUp and destroyed after TearDown, so the services are
// in place for the whole of both.
class SlotEquipmentCraftingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both the table store and the dictionary behind the rules are emptied, so that nothing looked
    // up by an earlier test survives into this one.
    store().Reset();
    G::DataDictionary().Reset();
    auto t = std::make_shared<nDataTables::cSlotEquipmentTable>();
    // Ties the item to the gem museum group. The stack checks are given only the item, and its
    // stacks are filed under the group.
    t->SlotEquipment_SlotAttribute = {
        {.SlotEquipmentGroupType = nDataTables::SlotEquipmentGroupType::SEGT_GemMuseum,
         .SlotEquipItemType = kHope}};
    // Level 5 is the cap at grades 1 and 2. Grade 3 has no row, which the tests use as the case
    // without a cap.
    t->SlotEquipment_MaxLevel = {
        {.SlotEquipItemType = kHope, .SlotEquipmentGrade = 1, .SlotEquipmentMaxLevel = 5},
        {.SlotEquipItemType = kHope, .SlotEquipmentGrade = 2, .SlotEquipmentMaxLevel = 5}};
    t->SlotEquipment_MaxGrade = {{.SlotEquipItemType = kHope, .SlotEquipmentMaxGrade = 2}};
    // The cost key is item, function, grade and level. The level is the one the item has now: the
    // row for level 4 pays for the step from 4 to 5.
    t->SlotEquipment_FunctionResourceCost = {
        {.SlotEquipItemType = kHope,
         .SlotEquipmentFunctionType = F::SEFT_UpLevel,
         .SlotEquipmentGrade = 1,
         .SlotEquipmentLevel = 4,
         .FoodValue = 100,
         .SilverValue = 5},
        {.SlotEquipItemType = kHope,
         .SlotEquipmentFunctionType = F::SEFT_Decomposition,
         .SlotEquipmentGrade = 1,
         .SlotEquipmentLevel = 4,
         .WoodValue = 10},
        {.SlotEquipItemType = kHope,
         .SlotEquipmentFunctionType = F::SEFT_UpGrade,
         .SlotEquipmentGrade = 1,
         .SlotEquipmentLevel = 5}};  // all zero: no cost at all
    t->SlotEquipment_UpLevelCost = {
        {.SlotEquipItemType = kHope,
         .SlotEquipmentGrade = 1,
         .SlotEquipmentLevel = 4,
         .SlotEquipmentUpLevelMaterialItem = nDataTables::ItemType(kGem),
         .SlotEquipmentUpLevelMaterialItemCount = 2}};
    // Amounts are for one decomposed item; the rules multiply them by the count asked for.
    t->SlotEquipment_Decomposition = {
        {.SlotEquipItemType = kHope,
         .SlotEquipmentGrade = 1,
         .SlotEquipmentLevel = 4,
         .SlotEquipmentDecompositionItem1 = nDataTables::ItemType(kPowder),
         .SlotEquipmentDecompositionItem1Count = 7}};
    // Crafting the hope diamond at grade 1 can be unlocked once the pink star diamond is there at
    // grade 2.
    t->SlotEquipment_CraftUnLockEquipment = {{.SlotEquipItemType = kHope,
                                              .SlotEquipmentGrade = 1,
                                              .CraftUnlockConditionSlotEquipment = kPink,
                                              .CraftUnlockConditionSlotEquipmentGrade = 2}};
    datatables::Install(t);
    auto items = std::make_shared<nDataTables::cItemTable>();
    items->Item_List = {
        {.ItemTypeNum = nDataTables::ItemType(kGem),
         .InventoryLocationType = nDataTables::InventoryLocationType::ILT_SlotEquipmentMaterial}};
    datatables::Install(items);
    auto& town = *core::GameData::MyTownInfo;
    // Two gems, exactly what the level-up row asks for.
    town.SlotMaterialInventoryList = {
        {.Item = std::make_shared<pc::InvenItem>(pc::InvenItem{kGem, 2})}};
    // Type 3 is food and type 6 silver, both at exactly the level-up's price. There is no wood
    // entry, so any decomposition cost above 0 can't be paid.
    town.MyWalletInfo_data->Wallet->RcsWallet =
        std::vector<pc::Resource>{{.Type = 3, .Amount = 100}, {.Type = 6, .Amount = 5}};
    // data_ and the global point to the same object, so a test changes what the rules read by
    // writing through data_.
    data_ = core::GameData::SlotEquipmentData = std::make_shared<core::cSlotEquipmentData>();
  }
  void TearDown() override {
    store().Reset();
    G::DataDictionary().Reset();
  }
  static datatables::DataTables& store() { return datatables::DataTables::instance(); }
  test::ScopedCoreServices services;
  test::ScopedGameDataReset reset_;
  std::shared_ptr<core::cSlotEquipmentData> data_;
};

TEST_F(SlotEquipmentCraftingTest, LevelUpBelowTheCapUpgradeOnlyAtIt) {
  // Level 4 is under the cap of 5, and material, food and silver are all just sufficient.
  EXPECT_TRUE(G::CheckPossibleSlotEQLevelUp(kHope, 1, 4));
  EXPECT_FALSE(G::CheckPossibleSlotEQUpGrade(kHope, 1, 4));
  EXPECT_FALSE(G::CheckPossibleSlotEQLevelUp(kHope, 1, 5));
  // At the cap the upgrade opens. Its cost row is all zero and it has no material rows, so nothing
  // has to be paid.
  EXPECT_TRUE(G::CheckPossibleSlotEQUpGrade(kHope, 1, 5));
  // Top grade, top level: nothing to do, no red dot.
  EXPECT_FALSE(G::CheckPossibleSlotEQLevelUp(kHope, 2, 5));
  // Grade 2 is the top grade, so being at the level cap no longer leads to an upgrade.
  EXPECT_FALSE(G::CheckPossibleSlotEQUpGrade(kHope, 2, 5));
  EXPECT_FALSE(G::CheckSlotEQNotiState(pc::OpenSlotEQItemInfo{
      .EquipItemType = static_cast<uint16_t>(kHope), .Grade = 2, .Level = 5}));
  EXPECT_TRUE(G::CheckSlotEQNotiState(pc::SlotEQItemInvenInfo{
      .EquipItemType = static_cast<uint16_t>(kHope), .Grade = 1, .Level = 4}));
  // The item type stays 0. Grade and level alone don't raise the notice, though the same values do
  // for a real item.
  EXPECT_FALSE(
      G::CheckSlotEQNotiState(pc::OpenSlotEQItemInfo{.Grade = 1, .Level = 4}));  // empty slot
  // One silver short: no level-up.
  core::GameData::MyTownInfo->MyWalletInfo_data->Wallet->RcsWallet->at(1).Amount = 4;
  EXPECT_FALSE(G::CheckPossibleSlotEQLevelUp(kHope, 1, 4));
  // No cap row: counts as fully levelled.
  EXPECT_EQ(G::GetSlotEQMaxLevel(kHope, 3), 0);
  // The missing row yields a cap of 0, and level 1 is already past it.
  EXPECT_TRUE(G::CheckSlotEQMaxLevelState(kHope, 3, 1));
  // The grade cap is reached at the sheet's grade, and an item without a cap row is at it.
  EXPECT_FALSE(G::CheckSlotEQMaxGradeState(kHope, 1));
  EXPECT_TRUE(G::CheckSlotEQMaxGradeState(kHope, 2));
  // An item type without a row counts as capped even at grade 0, so it is never taken as ready for
  // an upgrade.
  EXPECT_TRUE(G::CheckSlotEQMaxGradeState(SlotEquipItemType{}, 0));
}

TEST_F(SlotEquipmentCraftingTest, CostsMaterialsAndDecomposition) {
  const auto cost = G::GetSlotEQFunctionCost(kHope, 1, 4, F::SEFT_UpLevel);
  // A fatal check, because the entries are read by index right after it.
  ASSERT_EQ(cost.size(), 2u);  // food, then silver; zero values left out
  EXPECT_EQ(cost[0].Type, 3);
  EXPECT_EQ(cost[1].Type, 6);
  EXPECT_TRUE(G::GetSlotEQFunctionCost(kHope, 1, 5, F::SEFT_UpGrade).empty());
  EXPECT_EQ(G::GetSlotEQLevelUpNeedMaterialItemList(kHope, 1, 4).at(0).ItemCount, 2);

  // 7 per item times 3. Without a count the call below works for one item and gives 7.
  EXPECT_EQ(G::GetSlotEQDecompositionItemList(kHope, 1, 4, 3).at(0).ItemCount, 21);
  EXPECT_EQ(G::GetSlotEQDecompositionItemList(kHope, 1, 4).at(0).ItemCount, 7);
  // 10 wood per item times 3.
  EXPECT_EQ(G::GetSlotEQDecompositionCost(kHope, 1, 4, 3).at(0).Amount, 30);
  EXPECT_FALSE(G::CheckEnoughSlotEQDecompositioCost(kHope, 1, 4, 3));  // no wood
  // A count of 0 keeps the entries with an amount of 0 and does not empty the lists. The cost
  // check then passes, since 0 wood is enough even for a wallet without wood.
  EXPECT_EQ(G::GetSlotEQDecompositionItemList(kHope, 1, 4, 0).at(0).ItemCount, 0);
  EXPECT_EQ(G::GetSlotEQDecompositionCost(kHope, 1, 4, 0).at(0).Amount, 0);
  EXPECT_TRUE(G::CheckEnoughSlotEQDecompositioCost(kHope, 1, 4, 0));
}

TEST_F(SlotEquipmentCraftingTest, EveryMaterialRowOfAKeyInFileOrder) {
  // A key's materials are several rows, with other keys' rows between them.
  auto t = std::make_shared<nDataTables::cSlotEquipmentTable>(*datatables::SlotEquipmentTable());
  // Builds a cost row that varies only in level, material and count, so the order of the rows
  // below is easy to read.
  auto level = [](int lv, uint16_t item, int32_t count) {
    return nDataTables::cSlotEquipment_UpLevelCost{
        .SlotEquipItemType = kHope,
        .SlotEquipmentGrade = 1,
        .SlotEquipmentLevel = lv,
        .SlotEquipmentUpLevelMaterialItem = nDataTables::ItemType(item),
        .SlotEquipmentUpLevelMaterialItemCount = count};
  };
  // The level 3 row sits between the two level 4 rows. A lookup that stops at the first match, or
  // at the first row of another key, would miss the single gem.
  t->SlotEquipment_UpLevelCost = {level(4, kPowder, 3), level(3, kGem, 9), level(4, kGem, 1)};
  auto grade = [](SlotEquipItemType type, uint16_t item, int32_t count) {
    return nDataTables::cSlotEquipment_UpGradeCost{
        .SlotEquipItemType = type,
        .SlotEquipmentGrade = 1,
        .SlotEquipmentUpGradeMaterialItem = nDataTables::ItemType(item),
        .SlotEquipmentUpgradeMaterialItemCount = count};
  };
  // The same pattern for upgrades, split by item: the pink diamond's row must not end up in the
  // hope diamond's list.
  t->SlotEquipment_UpGradeCost = {grade(kHope, kGem, 5), grade(kPink, kGem, 8),
                                  grade(kHope, kPowder, 6)};
  // Installed before the first lookup of this test, so the rules see the changed rows from the
  // start.
  datatables::Install(t);
  using Pair = std::pair<uint16_t, int64_t>;
  // Reduces the entries to type and count, so a whole list is compared at once, its order
  // included.
  auto pairs = [](const auto& items) {
    std::vector<Pair> out;
    for (const auto& i : items) out.emplace_back(i.ItemType, i.ItemCount);
    return out;
  };
  EXPECT_EQ(pairs(G::GetSlotEQLevelUpNeedMaterialItemList(kHope, 1, 4)),
            (std::vector<Pair>{{kPowder, 3}, {kGem, 1}}));
  EXPECT_EQ(pairs(G::GetSlotEQUpGradeNeedMaterialItemList(kHope, 1)),
            (std::vector<Pair>{{kGem, 5}, {kPowder, 6}}));
  // No rows at all: nothing asked, and the checks pass.
  EXPECT_TRUE(G::GetSlotEQCraftNeedMaterialItemList(kHope, 1).empty());
  // With nothing asked for, the check has nothing that could fall short.
  EXPECT_TRUE(G::CheckEnoughSlotEQCraftMaterialItem(kHope, 1));
  EXPECT_TRUE(G::GetSlotEQFunctionCost(kPink, 1, 1, F::SEFT_Craft).empty());
  EXPECT_TRUE(G::CheckEnoughSlotEQFunctionCost(kPink, 1, 1, F::SEFT_Craft));
  // One material short of the two fails the level-up's check.
  EXPECT_FALSE(G::CheckEnoughSlotEQLevelUpMaterialItem(kHope, 1, 4));
}

TEST_F(SlotEquipmentCraftingTest, CraftUnlockWaitsForItsPrerequisite) {
  // The crafted list is still empty, so the prerequisite is not met.
  EXPECT_FALSE(G::CheckPossibleSlotEQCraftUnLock(kHope, 1));
  data_->slotEQCraftInfoList = {{.EquipItemType = static_cast<uint16_t>(kPink), .Grade = 2}};
  EXPECT_TRUE(G::CheckPossibleSlotEQCraftUnLock(kHope, 1));
  // Meeting the prerequisite is not enough to craft. The item needs its own entry in the list,
  // which the next line adds.
  EXPECT_FALSE(G::CheckPossibleSlotEQCraft(kHope, 1));
  data_->slotEQCraftInfoList.push_back({.EquipItemType = static_cast<uint16_t>(kHope), .Grade = 1});
  EXPECT_FALSE(G::CheckPossibleSlotEQCraftUnLock(kHope, 1));  // never offered twice
  // No cost or material rows exist for this craft, so the entry alone decides.
  EXPECT_TRUE(G::CheckPossibleSlotEQCraft(kHope, 1));
}

TEST_F(SlotEquipmentCraftingTest, HigherStacksCountWhateverTheirCount) {
  EXPECT_FALSE(G::CheckHaveUpperGradeSlotItem(kHope, 1));  // no list for the group
  // The grade 2 stack has count 0 and still makes the first check below true: these checks don't
  // look at the count.
  data_->slotEQInvenItemDic[nDataTables::SlotEquipmentGroupType::SEGT_GemMuseum] = {
      {.EquipItemType = static_cast<uint16_t>(kHope), .Grade = 2, .Level = 1, .Count = 0},
      {.EquipItemType = static_cast<uint16_t>(kHope), .Grade = 1, .Level = 3, .Count = 1}};
  EXPECT_TRUE(G::CheckHaveUpperGradeSlotItem(kHope, 1));
  // Strictly higher is needed; a stack of grade 2 is not above grade 2.
  EXPECT_FALSE(G::CheckHaveUpperGradeSlotItem(kHope, 2));
  // The level 3 stack of the same grade is above level 2.
  EXPECT_TRUE(G::CheckHaveUpperLevelSlotItem(kHope, 1, 2));
  // Neither an equal level nor the stack of a higher grade stands in for a higher level.
  EXPECT_FALSE(G::CheckHaveUpperLevelSlotItem(kHope, 1, 3));
}

}  // namespace
