#include "rules/MarchAndTraining.h"

#include <gtest/gtest.h>

namespace {

namespace G = rules::GameUtils;

packet_client2continent::SingleMarchInfo Single(uint16_t state) {
  packet_client2continent::SingleMarchInfo m;
  m.Purpose = 3;
  m.FOType = 9;
  m.CurrentState = state;
  return m;
}

TEST(ShieldBreakingMarch, ReturningSinglesDoNotCountRalliesAlwaysDo) {
  const std::vector<rules::cMarchStartCondition> rows = {{3, 9, 1}, {4, 9, 0}};
  const std::vector<packet_client2continent::SingleMarchInfo> returning = {Single(4)};
  const std::vector<packet_client2continent::SingleMarchInfo> going = {Single(1)};
  EXPECT_FALSE(G::CheckExistBreakShieldMarch(returning, {}, rows, rows));
  EXPECT_TRUE(G::CheckExistBreakShieldMarch(going, {}, rows, rows));
  packet_client2continent::MultiMarchInfo rally;
  rally.Purpose = 3;
  rally.FOType = 9;
  rally.CurrentState = 4;
  EXPECT_TRUE(G::CheckExistBreakShieldMarch({}, std::vector{rally}, rows, rows));
  rally.Purpose = 4;  // a purpose that keeps the shield
  EXPECT_FALSE(G::CheckExistBreakShieldMarch({}, std::vector{rally}, rows, rows));
}

TEST(TrainingCountItems, OwnedItemsInTableOrder) {
  using nDataTables::InventoryLocationType;
  constexpr int32_t kTraining = 26;
  const std::vector<rules::cItem_List> rows = {
      {static_cast<nDataTables::ItemType>(2), kTraining, 0, InventoryLocationType::ILT_Inventory},
      {static_cast<nDataTables::ItemType>(1), kTraining, 0, InventoryLocationType::ILT_Inventory},
      {static_cast<nDataTables::ItemType>(3), 0, 0, InventoryLocationType::ILT_Inventory}};
  auto items = std::make_shared<std::vector<rules::cItem_List>>(rows);
  rules::RuleTables tables;
  tables.Item_List = items;
  rules::RuleTables::Set(tables);
  G::DataDictionary().Reset();
  std::vector<packet_client2continent::InvenSlot> inven(3);
  for (int i = 0; i < 3; ++i) {
    inven[i].Item = std::make_shared<packet_client2continent::InvenItem>();
    inven[i].Item->ItemType = static_cast<uint16_t>(i + 1);
    inven[i].Item->ItemCount = 5;
  }
  rules::Inventories inv{&inven};
  const auto list = G::GetMyTrainingCountItemList(rows, inv);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].ItemType, 2);
  EXPECT_EQ(list[1].ItemType, 1);
  rules::RuleTables::Set({});
  G::DataDictionary().Reset();
}

}  // namespace
