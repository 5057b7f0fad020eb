/*
 * Tests two lookups driven by table rows: whether a march under way would break the lord's shield,
 * and which owned items raise the training count. The march test passes its rows as arguments,
 * while the item test must also fill the shared table store and reset the item cache.
 */
#include "rules/march/MarchAndTraining.h"

#include <gtest/gtest.h>

#include "tables/DataTables.h"

namespace {

namespace G = rules::GameUtils;

// A march with purpose 3 against target type 9, so it matches the shield-breaking row below; the
// state alone varies.
packet_client2continent::SingleMarchInfo Single(uint16_t state) {
  packet_client2continent::SingleMarchInfo m;
  m.Purpose = 3;
  m.FOType = 9;
  m.CurrentState = state;
  return m;
}

// A start condition against target type 9.
template <class Row>
Row Condition(int purpose, int breaksShield) {
  Row row;
  // Casting to the field's own type lets one template fill both row types, whichever enum each
  // declares.
  row.MarchPurpose = static_cast<decltype(row.MarchPurpose)>(purpose);
  row.TargetFieldObjectType = nDataTables::FieldObjType(9);
  row.BreakMyShield = breaksShield;
  return row;
}

TEST(ShieldBreakingMarch, ReturningSinglesDoNotCountRalliesAlwaysDo) {
  using SingleRow = nDataTables::cSingleMarchStartCondition;
  using MultiRow = nDataTables::cMultiMarchStartCondition;
  // Purpose 3 breaks the shield and purpose 4 keeps it.
  const std::vector<SingleRow> rows = {Condition<SingleRow>(3, 1), Condition<SingleRow>(4, 0)};
  const std::vector<MultiRow> rallyRows = {Condition<MultiRow>(3, 1), Condition<MultiRow>(4, 0)};
  const std::vector<packet_client2continent::SingleMarchInfo> returning = {Single(4)};
  const std::vector<packet_client2continent::SingleMarchInfo> going = {Single(1)};
  EXPECT_FALSE(G::CheckExistBreakShieldMarch(returning, {}, rows, rallyRows));
  EXPECT_TRUE(G::CheckExistBreakShieldMarch(going, {}, rows, rallyRows));
  packet_client2continent::MultiMarchInfo rally;
  rally.Purpose = 3;
  rally.FOType = 9;
  // The same state that excused the single march does not excuse a rally.
  rally.CurrentState = 4;
  EXPECT_TRUE(G::CheckExistBreakShieldMarch({}, std::vector{rally}, rows, rallyRows));
  rally.Purpose = 4;  // a purpose that keeps the shield
  EXPECT_FALSE(G::CheckExistBreakShieldMarch({}, std::vector{rally}, rows, rallyRows));
}

TEST(TrainingCountItems, OwnedItemsInTableOrder) {
  using nDataTables::InventoryLocationType;
  constexpr auto kTraining = nDataTables::ItemUseType::IUT_IncreaseTrainingCount;
  auto row = [](int type, nDataTables::ItemUseType use) {
    return nDataTables::cItem_List{.ItemTypeNum = static_cast<nDataTables::ItemType>(type),
                                   .ItemUseType = use,
                                   .InventoryLocationType = InventoryLocationType::ILT_Inventory};
  };
  // Type 2 stands before type 1, while the inventory holds 1, 2, 3. The result 2, 1 therefore
  // follows the table.
  const std::vector<nDataTables::cItem_List> rows = {row(2, kTraining), row(1, kTraining),
                                                     row(3, nDataTables::ItemUseType::IUT_None)};
  // The slots are found through the item-list cache, built from the store.
  auto& store = datatables::DataTables::instance();
  store.Reset();
  auto table = std::make_shared<nDataTables::cItemTable>();
  table->Item_List = rows;
  datatables::Install(table);
  // Drops a cache built from older rows; it must come after the install.
  G::DataDictionary().Reset();
  std::vector<packet_client2continent::InvenSlot> inven(3);
  for (int i = 0; i < 3; ++i) {
    inven[i].Item = std::make_shared<packet_client2continent::InvenItem>();
    inven[i].Item->ItemType = static_cast<uint16_t>(i + 1);
    inven[i].Item->ItemCount = 5;
  }
  // Points at inven, which has to outlive it.
  rules::Inventories inv{&inven};
  const auto list = G::GetMyTrainingCountItemList(rows, inv);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].ItemType, 2);
  EXPECT_EQ(list[1].ItemType, 1);
  // Both are shared, so they are emptied for the next test.
  store.Reset();
  G::DataDictionary().Reset();
}

}  // namespace
