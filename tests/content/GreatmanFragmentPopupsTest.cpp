// The exchange currency's popup on the shipped sheets: every product of its shop is listed with
// the count owned of what it gives, the count stays within what the tokens buy, nothing is sent
// while nothing can be bought, and the popup goes once the tokens are used up.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/items/GreatmanFragmentPopups.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/TownCommands.h"
#include "support/RoutineFakes.h"
#include "support/ShippedData.h"
#include "tables/StoreServices.h"
#include "ui/UITestSupport.h"

namespace {

namespace pc = packet_client2continent;
using nDataTables::ItemType;

constexpr uint16_t kHallToken = 119, kDawnFragment = 50000;

class GreatmanFragmentPopupsTest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    shipped_.emplace();
    content::RegisterGreatmanFragmentPopups();
  }
  void TearDown() override {
    engine_.reset();
    shipped_.reset();
    UITest::TearDown();
  }
  static void HoldFragmentItems(const std::vector<std::pair<uint16_t, int64_t>>& items) {
    auto inv = std::make_shared<pc::RspInventory_data>();
    inv->Inven.emplace();
    for (auto [type, count] : items) {
      pc::InvenSlot slot;
      slot.Item = std::make_shared<pc::InvenItem>();
      slot.Item->ItemType = type;
      slot.Item->ItemCount = count;
      inv->Inven->push_back(slot);
    }
    core::GameData::MyTownInfo->Inventory_data = inv;
  }
  content::GreatmanFragmentExchangePopup* OpenExchange() {
    auto* p = ui_->MakePopup<content::GreatmanFragmentExchangePopup>(
        ui::PopupType::GreatmanFragmentExchange);
    if (p) p->SetInfo(ItemType(kHallToken));
    Frames(1);
    return p;
  }

  test::ScopedRoutineServices svc_;
  std::optional<test::ShippedData> shipped_;
  datatables::StoreServices storeServices_;
};

TEST_F(GreatmanFragmentPopupsTest, TheCountStaysWithinWhatTheTokensBuy) {
  HoldFragmentItems({{kHallToken, 8}, {kDawnFragment, 3}});
  auto* p = OpenExchange();
  ASSERT_NE(p, nullptr);
  // Every product is listed, also the one the tokens cannot buy; each with what the lord owns
  // of its item, not of the tokens.
  EXPECT_EQ(p->categoryList.size(), 3u);
  EXPECT_EQ(p->grid->GetObject().Find("1/Item/Count")->GetComponent<widgets::UILabel>()->Text(),
            "3");
  EXPECT_EQ(p->maxCount, 2);  // 8 tokens at 3 each
  const struct { int64_t asked, amount; } cases[] = {{0, 1}, {-5, 1}, {2, 2}, {9, 2}};
  for (const auto& c : cases) {
    p->SetNum(c.asked);
    EXPECT_EQ(p->amount, c.amount) << c.asked;
  }
  p->SetNum(1);
  p->OnFastSelect();
  EXPECT_EQ(p->amount, 2);
  p->OnFastSelect();
  EXPECT_EQ(p->amount, 1);
  EXPECT_EQ(p->costListCount->Text(), "3");
}

TEST_F(GreatmanFragmentPopupsTest, NothingBuyableOffersNoExchangeAndUsedUpTokensClose) {
  HoldFragmentItems({{kHallToken, 2}});
  auto* p = OpenExchange();
  ASSERT_NE(p, nullptr);
  p->SetProduct(1213);  // 4 tokens each
  EXPECT_EQ(p->maxCount, 0);
  EXPECT_EQ(p->amount, 0);
  EXPECT_EQ(p->costListCount->Text(), "");  // no count text for nothing
  p->OnExchange();
  Frames(1);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::OK));
  HoldFragmentItems({});
  p->OnChangeInvenItem();
  Frames(1);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::GreatmanFragmentExchange));
}

}  // namespace
