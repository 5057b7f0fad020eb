// The integrated shop's exchange page on the shipped sheets, with the product's cost changed: a
// product the lord holds the cost item of but cannot take once (too few held, or a cost of
// none) shows the count 0 with the slider at 0 and no exchange, and its cells one unit's cost and
// gain.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "content/shop/IntegratedShopPopup.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/DataLoadCommands.h"
#include "support/RoutineFakes.h"
#include "support/ShippedData.h"
#include "tables/DataTables.h"
#include "tables/StoreServices.h"
#include "tables/groups/IntegratedShopTable.h"
#include "ui/UITestSupport.h"
#include "widgets/View.h"

namespace {

namespace pc = packet_client2continent;
using nDataTables::IntegrateShopType;
using nDataTables::ItemType;

constexpr int32_t kBannerForFragment = 11;  // one Siege Banner for one fragment, no limit

class IntegratedShopExchangeTest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    shipped_.emplace();
  }
  void TearDown() override {
    engine_.reset();
    shipped_.reset();
    UITest::TearDown();
  }
  static void Hold(ItemType type, int64_t count) {
    auto inv = std::make_shared<pc::RspInventory_data>();
    inv->Inven.emplace();
    pc::InvenSlot slot;
    slot.Item = std::make_shared<pc::InvenItem>();
    slot.Item->ItemType = static_cast<uint16_t>(type);
    slot.Item->ItemCount = count;
    inv->Inven->push_back(slot);
    core::GameData::MyTownInfo->Inventory_data = inv;
  }
  static void Cost(int32_t product, int32_t count) {
    auto table =
        std::make_shared<nDataTables::cIntegratedShopTable>(*datatables::IntegratedShopTable());
    for (auto& row : table->IntegratedShop_Attribute)
      if (row.ProductIDX == product) row.CostCount = count;
    datatables::Install(table);
  }
  static std::string Text(engine::Object& page, const std::string& path) {
    engine::Object* o = page.Find(path);
    auto* l = o ? o->GetComponent<widgets::UILabel>() : nullptr;
    return l ? l->Text() : std::string("-");
  }

  test::ScopedRoutineServices svc_;
  std::optional<test::ShippedData> shipped_;
  datatables::StoreServices storeServices_;
};

TEST_F(IntegratedShopExchangeTest, AProductHeldButNotTakeableShowsNoneAndOneUnitsCells) {
  const struct {
    const char* what;
    int32_t cost;
    int64_t held;
    std::string before;
  } cases[] = {{"two held of three", 3, 2, "x3"},
               {"a cost of none", 0, 2, ""}};  // a count of none is left blank
  for (const auto& c : cases) {
    Cost(kBannerForFragment, c.cost);
    Hold(ItemType::IT_Event_Item_2, c.held);
    auto* page = widgets::CreateView<content::IntegratedShopPageExchange>(*engine_, "", root_,
                                                                          "Exchange");
    Frames(1);
    page->SetInfo(IntegrateShopType::IST_Exchange);
    Frames(1);
    engine::Object& o = page->GetObject();
    EXPECT_EQ(page->maxCount, 0) << c.what;
    EXPECT_EQ(page->amount, 0) << c.what;
    EXPECT_EQ(page->input->Value(), "0") << c.what;
    EXPECT_EQ(page->slider->Value(), 0.f) << c.what;
    EXPECT_FALSE(page->exchangeButton->IsEnabled()) << c.what;
    EXPECT_EQ(Text(o, "On/Before/ItemCount"), c.before) << c.what;
    EXPECT_EQ(Text(o, "On/After/ItemCount"), "x1") << c.what;
    // The buttons keep it at none.
    page->OnAdd();
    page->OnFastSelect();
    EXPECT_EQ(page->amount, 0) << c.what;
    engine_->Destroy(&o);
    Frames(1);
  }
}

}  // namespace
