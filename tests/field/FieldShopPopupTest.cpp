// The field shop: which items a tab lists and in what order, which changes rebuild it, and the
// unit-count tab's buff.
#include <memory>
#include <string>
#include <vector>

#include "field/FieldContentScreens.h"
#include "field/FieldShopPopup.h"
#include "field/FieldTestSupport.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/DataLoadCommands.h"
#include "rules/device/TableCache.h"
#include "rules/text/LocalText.h"
#include "support/Ticks.h"
#include "tables/groups/ItemTable.h"
#include "ui/RuleNotices.h"

namespace field::testing {
namespace {

using nDataTables::ItemType;
using testsupport::kSec;

// Fixture whose item table holds exactly four stamina items, one for each mix of held and buyable,
// with the server clock at 1000 s. The lists a test expects follow from that table and from
// Hold(), so a change to either changes the expected orders below.
class FieldShopPopupTest : public FieldViewTest {
 protected:
  void SetUp() override {
    FieldViewTest::SetUp();
    InstallFieldContentScreens();
    // The buff end ticks in these tests are absolute and read against this clock: an end at 1060 s
    // shows as 01:00 left.
    services_.transport.serverTick = 1000 * kSec;
    // Stamina items: held and buyable, not held and not buyable, not held and buyable, held and
    // not buyable.
    auto items = std::make_shared<nDataTables::cItemTable>(*datatables::ItemTable());
    // The table is a copy of the installed one, and just these two sheets are emptied, so the rest
    // of the item data stays as shipped.
    items->Item_Stamina.clear();
    items->Item_List.clear();
    // The sorting orders are picked to disagree with the held-first rule. By order alone the list
    // would run 30, 10, 1, 50; with held items first it runs 1 (order 3), 50 (order 9), 30 (order
    // 1), and 10 drops out.
    struct Row {
      ItemType type;
      int order;
      int buyable;
    } rows[] = {{ItemType::IT_Stamina1, 3, 1},
                {ItemType::IT_Stamina10, 2, 0},
                {ItemType::IT_Stamina30, 1, 1},
                {ItemType::IT_Stamina50, 9, 0}};
    // Each item gets a row in both sheets, tied by ItemTypeNum: one makes it a stamina item, the
    // other carries its order, buyable flag and inventory location.
    for (const Row& r : rows) {
      nDataTables::cItem_Stamina s;
      s.ItemTypeNum = r.type;
      items->Item_Stamina.push_back(s);
      nDataTables::cItem_List l;
      l.ItemTypeNum = r.type;
      l.ItemSortingOrder = r.order;
      l.Buyable = r.buyable;
      l.InventoryLocationType = nDataTables::InventoryLocationType::ILT_Inventory;
      items->Item_List.push_back(l);
    }
    // The install comes before the dictionary reset, so that what the dictionary gathers
    // afterwards comes from the four-row table. TearDown resets it again to keep these rows out of
    // the next test.
    datatables::Install(items);
    rules::GameUtils::DataDictionary().Reset();
    Hold({ItemType::IT_Stamina1, ItemType::IT_Stamina50});
  }
  void TearDown() override {
    rules::GameUtils::DataDictionary().Reset();
    UninstallFieldContentScreens();
    FieldViewTest::TearDown();
  }
  // Replaces the whole inventory with two of each given item. It needs the town info that the base
  // SetUp creates, and it tells no popup: an open shop has to be notified through its observer.
  static void Hold(std::vector<ItemType> held) {
    auto inv = std::make_shared<pc::RspInventory_data>();
    inv->Inven = std::vector<pc::InvenSlot>{};
    for (ItemType t : held) {
      pc::InvenSlot slot;
      slot.Item = std::make_shared<pc::InvenItem>();
      slot.Item->ItemType = static_cast<uint16_t>(t);
      slot.Item->ItemCount = 2;
      inv->Inven->push_back(slot);
    }
    core::GameData::MyTownInfo->Inventory_data = inv;
  }
  // The tab is set before the first frame runs, so the popup builds its first list for that tab
  // and not for a default one.
  FieldShopPopup* Open(FieldShopPopupType tab) {
    auto* shop = ui_->MakePopup<FieldShopPopup>(ui::PopupType::FieldShop);
    shop->SetStartFieldShopPopupType(tab);
    Frames(2);
    return shop;
  }
  // Reads the popup's item data, not the row objects; a test that cares about the drawn rows
  // counts the grid's children as well.
  static std::vector<ItemType> Listed(const FieldShopPopup& shop) {
    std::vector<ItemType> out;
    for (const auto& i : shop.FieldItemInfoList) out.push_back(i.itemType);
    return out;
  }
  // Serves as an identity check: a rebuild puts another object first. Compare the pointer and
  // don't read through an old one, since its row may be gone after a rebuild. An empty grid gives
  // null.
  static engine::Object* FirstRow(FieldShopPopup& shop) {
    const auto& rows = shop.grid->GetObject().Children();
    return rows.empty() ? nullptr : rows.front();
  }
};

TEST_F(FieldShopPopupTest, HeldItemsComeFirstAndUnbuyableOnesOnlyWhenHeld) {
  auto* shop = Open(FieldShopPopupType::Stamina);
  EXPECT_TRUE(shop->Toggle(FieldShopPopupType::Stamina)->Value());
  EXPECT_FALSE(shop->Toggle(FieldShopPopupType::IncreaseMarchUnitCount)->Value());
  EXPECT_EQ(Listed(*shop), (std::vector<ItemType>{ItemType::IT_Stamina1, ItemType::IT_Stamina50,
                                                  ItemType::IT_Stamina30}));
  EXPECT_EQ(shop->grid->GetObject().Children().size(), 3u);
}

TEST_F(FieldShopPopupTest, OnlyChangesThatConcernTheOpenTabRebuildIt) {
  auto* shop = Open(FieldShopPopupType::Stamina);
  engine::Object* before = FirstRow(*shop);
  // The open tab's own toggle and a ticket count change leave the rows alone.
  shop->OnToggle(FieldShopPopupType::Stamina);
  if (auto* observer = shop->GetObject().GetComponent<FieldShopObserver>())
    observer->OnChangeStoryDungeonTicketCount();
  // The frame gives a rebuild the chance to happen before the pointers are compared.
  Frames(1);
  EXPECT_EQ(FirstRow(*shop), before);
  // An inventory change rebuilds: the stamina item used up drops behind the buyable one.
  Hold({ItemType::IT_Stamina50});
  // Hold() has just swapped the data; this call is what makes the popup look at it.
  shop->GetObject().GetComponent<FieldShopObserver>()->OnChangeInvenItem();
  Frames(1);
  EXPECT_NE(FirstRow(*shop), before);
  // Now 50 is the one held item and leads in spite of its order 9. The two buyable ones follow by
  // order: 30 (1), then 1 (3).
  EXPECT_EQ(Listed(*shop), (std::vector<ItemType>{ItemType::IT_Stamina50, ItemType::IT_Stamina30,
                                                  ItemType::IT_Stamina1}));
  // Another tab, picked by its toggle, builds its own list.
  shop->Toggle(FieldShopPopupType::AutoTicket)->Set(true);
  Frames(1);
  EXPECT_EQ(shop->fieldShopPopupType, FieldShopPopupType::AutoTicket);
}

TEST_F(FieldShopPopupTest, TheUnitCountTabCountsOnlyThe25PercentBuff) {
  auto buffs = std::make_shared<pc::RspMyBuffEffectInfo_data>();
  buffs->BuffEffectInfo = std::make_shared<pc::MyBuffEffectObj>();
  pc::Buff other;
  other.BuffID = static_cast<uint16_t>(nDataTables::BuffEffectIDType::BEIT_MarchExtend_20);
  // This buff still has 1000 s to run, so the "Not in effect" below comes from its id and not from
  // its end tick.
  other.EndTick = 2000 * kSec;
  buffs->BuffEffectInfo->BuffList = std::vector<pc::Buff>{other};
  core::GameData::MyTownInfo->MyBuffEffectInfo_data = buffs;
  auto* shop = Open(FieldShopPopupType::IncreaseMarchUnitCount);
  EXPECT_EQ(shop->increaseMarchUnitCountEffectTimeLabel->Text(), "Not in effect");
  // The first popup is closed before the second buff is added, so the next Open() starts from a
  // fresh popup.
  shop->OnClickBackButton();
  Frames(2);

  pc::Buff mine = other;
  mine.BuffID = static_cast<uint16_t>(nDataTables::BuffEffectIDType::BEIT_MarchExtend_25);
  mine.EndTick = 1060 * kSec;
  // The town info already shares this object, so adding to its list is enough; nothing has to be
  // assigned again.
  buffs->BuffEffectInfo->BuffList->push_back(mine);
  shop = Open(FieldShopPopupType::IncreaseMarchUnitCount);
  EXPECT_NE(shop->increaseMarchUnitCountEffectTimeLabel->Text().find("01:00"), std::string::npos);
}

TEST_F(FieldShopPopupTest, TheOpenerByNameStartsOnTheNamedTab) {
  EXPECT_EQ(ParseFieldShopPopupType("StoryDungeonTicket"), FieldShopPopupType::StoryDungeonTicket);
  // Names must match in case too: a lower-case initial gives no tab.
  EXPECT_EQ(ParseFieldShopPopupType("stamina"), std::nullopt);
  // The name is the popup's, a colon, then the tab's name as ParseFieldShopPopupType reads it.
  ui::RuleNoticeSink::Shared().OpenPopupByName("FieldShop:AutoTicket");
  Frames(2);
  engine::Object* o = widgets::FindByPath(*root_, "FieldShopPopup(Clone)");
  ASSERT_NE(o, nullptr);
  auto* shop = o->GetComponent<FieldShopPopup>();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->fieldShopPopupType, FieldShopPopupType::AutoTicket);
  EXPECT_TRUE(shop->Toggle(FieldShopPopupType::AutoTicket)->Value());
}

TEST_F(FieldShopPopupTest, TheGatheringSpeedTabCountsDownItsBuffAndSaysWhenItEnds) {
  // The id is a march-extend one, put under the gathering group by the effects row that GiveBuff
  // adds; the tab's label finds the buff through that group.
  GiveBuff(nDataTables::BuffEffectIDType::BEIT_MarchExtend_25,
           nDataTables::BuffEffectGroupType::BEGT_Item_FieldGatherAllResource, 1060 * kSec);
  auto* shop = Open(FieldShopPopupType::ResourceGatherSpeed);
  const std::string running = shop->resourceGatherSpeedTimeLabel->Text();
  EXPECT_NE(running.find("01:00"), std::string::npos) << running;
  // One second past the end tick. The buff stays in the list, so the label has to compare ticks to
  // notice the end, and it does so on a plain frame without the popup being reopened.
  services_.transport.serverTick = 1061 * kSec;
  Frames(1);
  EXPECT_EQ(shop->resourceGatherSpeedTimeLabel->Text(), rules::LocalText("String_UI_Field", 10038));
}

}  // namespace
}  // namespace field::testing
