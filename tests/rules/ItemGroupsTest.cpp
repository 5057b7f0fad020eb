/*
 * Checks the reward-group and bag-count rules against small hand-made tables passed straight into
 * the calls, so no global game data is involved. The first test feeds one set of group rows and
 * bag items through listing, leftover and lookup calls, which must agree on which items count as
 * grouped. The second checks how many items are useful before a cap is reached, what a bag's
 * resource items add up to, and lookups by item type.
 */
#include "rules/item/ItemGroups.h"

#include <gtest/gtest.h>

namespace {

using nDataTables::ItemType;
namespace G = rules::GameUtils;

packet_client2continent::InvenItem GroupItem(int type, int64_t count) {
  packet_client2continent::InvenItem i;
  i.ItemType = static_cast<uint16_t>(type);
  i.ItemCount = count;
  return i;
}

TEST(ItemGroups, GroupsInFirstMetOrder) {
  // Types 1 and 3 share group 20, so it must be listed once, at the place of type 1. Type 4 has a
  // row with group 0, which counts as no group: it stays out of the group list and lands among the
  // leftovers, as type 9 does without a row.
  const std::vector<nDataTables::cItemGroup_List> groups = {
      {static_cast<ItemType>(1), nDataTables::ItemDisplayGroupType(20)},
      {static_cast<ItemType>(2), nDataTables::ItemDisplayGroupType(10)},
      {static_cast<ItemType>(3), nDataTables::ItemDisplayGroupType(20)},
      {static_cast<ItemType>(4), nDataTables::ItemDisplayGroupType(0)}};
  const std::vector<packet_client2continent::InvenItem> items = {
      GroupItem(1, 1), GroupItem(2, 1), GroupItem(3, 1), GroupItem(4, 1), GroupItem(9, 1)};
  EXPECT_EQ(G::GetItemDisplayGroupTypeList(groups, items), (std::vector<int32_t>{20, 10}));
  // Item 9 has no group row: it is still listed, so no reward goes unseen.
  const auto ungrouped = G::GetInvenItemListExceptGroup(groups, items);
  // An ASSERT, since going on with a shorter list would index past its end.
  ASSERT_EQ(ungrouped.size(), 2u);
  EXPECT_EQ(ungrouped[0].ItemType, 4);
  EXPECT_EQ(ungrouped[1].ItemType, 9);
  EXPECT_TRUE(G::CheckExistItemDisplayGroupType(groups, 10, items));
  EXPECT_FALSE(G::CheckExistItemDisplayGroupType(groups, 30, items));
}

TEST(ItemGroups, UsefulCountsShieldsAndComposeEvents) {
  const std::vector<nDataTables::cItem_VIPpointItem> vip = {
      {.ItemTypeNum = static_cast<ItemType>(5), .VIPpointAmount = 3}};
  // The gap is 100 - 90 = 10 points at 3 an item. Three items give only 9, so the count rounds up
  // to 4.
  EXPECT_EQ(G::GetCanUseVIPPointItemCount(vip, static_cast<ItemType>(5), 100, 90), 4);
  EXPECT_EQ(G::GetCanUseVIPPointItemCount(vip, static_cast<ItemType>(6), 100, 90), 0);
  EXPECT_EQ(G::GetCanUseVIPPointItemCount(vip, static_cast<ItemType>(5), 100, 100), 0);

  const std::vector<nDataTables::cItem_ExpItem> exp = {
      {.ItemTypeNum = static_cast<ItemType>(7), .ExpAmount = 1000}};
  const std::vector<nDataTables::cLordStatus> levels = {{.LordLevel = 1, .LordRequiredExp = 500},
                                                        {.LordLevel = 2, .LordRequiredExp = 1500},
                                                        {.LordLevel = 3, .LordRequiredExp = 2000}};
  // 1500 + 2000 - 200 leaves 3300; three items give 3000, so a fourth is needed.
  EXPECT_EQ(G::GetCanUseEXPItemCount(exp, levels, static_cast<ItemType>(7), 1, 200),
            4);  // 3300 of 1000

  const std::vector<nDataTables::cItem_ResourceItem> res = {
      {.ItemTypeNum = static_cast<ItemType>(8),
       .ResourceType = nDataTables::StackableType::RT_Food,
       .ItemAmount = 1000}};
  const std::vector<packet_client2continent::InvenItem> bag = {GroupItem(8, 3), GroupItem(9, 5)};
  // 3 items of 1000 make 3000. Type 9 has no resource row and adds nothing.
  EXPECT_EQ(G::GetCountResourceItem(res, &bag, nDataTables::StackableType::RT_Food), 3000);
  EXPECT_EQ(G::GetCountResourceItem(res, nullptr, nDataTables::StackableType::RT_Food), 0);
  // Server counts past any real stock stay at the top rather than wrapping negative.
  const std::vector<packet_client2continent::InvenItem> hoard = {GroupItem(8, INT64_MAX / 10),
                                                                 GroupItem(8, 2)};
  // The first stack alone, INT64_MAX / 10 times 1000, passes the 64-bit range, and adding the
  // second must not move the capped total.
  EXPECT_EQ(G::GetCountResourceItem(res, &hoard, nDataTables::StackableType::RT_Food), INT64_MAX);

  const std::vector<nDataTables::cItem_TimeBuffItem> buffs = {
      {.ItemTypeNum = static_cast<ItemType>(10),
       .BuffEffectIDType = nDataTables::BuffEffectIDType::BEIT_GM_Shield}};
  EXPECT_TRUE(G::CheckShieldItem(buffs, static_cast<ItemType>(10)));
  EXPECT_FALSE(G::CheckShieldItem(buffs, static_cast<ItemType>(11)));

  packet_client2continent::ComposeItemEventInfo event;
  packet_client2continent::ComposeItemRecipeInfo recipe;
  recipe.ItemType = 12;
  // The list can be filled on a default-built event. The push copies the recipe, so its type has
  // to be set first.
  event.RecipeList->push_back(recipe);
  const std::vector<packet_client2continent::ComposeItemEventInfo> events = {event};
  EXPECT_TRUE(G::CheckComposeItem(events, static_cast<ItemType>(12)));
  EXPECT_EQ(G::GetComposeItemInfoList(events, static_cast<ItemType>(13)).size(), 0u);
}

}  // namespace
