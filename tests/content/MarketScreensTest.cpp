// The town market and the gift goods shop on the shipped sheets and texts: the refresh cost's
// three faces, a good without a sale, the cells turning to new goods, the goods shop's first
// tab and its price colours.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "content/shop/GoodsShopPopup.h"
#include "content/shop/MarketMainPopup.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/CoreRecords.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/LoginCommands.h"
#include "support/ShippedData.h"
#include "tables/groups/MarketTable.h"
#include "ui/UITestSupport.h"
#include "widgets/ScreenDump.h"

namespace {

namespace pc = packet_client2continent;

class MarketScreensTest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    shipped_.emplace();
    content::RegisterMarketPopup();
    content::RegisterGoodsShopPopup();
  }
  void TearDown() override {
    engine_.reset();
    shipped_.reset();
    UITest::TearDown();
  }
  // The stored market reply: goods by id and grade, and the refreshes done.
  static void Market(std::vector<std::pair<int32_t, uint16_t>> goods, int32_t refreshes) {
    auto rsp = std::make_shared<pc::RspTownMarketInfo_data>();
    rsp->Info = std::make_shared<pc::MyTownMarketInfo>();
    rsp->Info->GoodsList.emplace();
    for (auto [id, grade] : goods) {
      pc::TownMarketGoodsInfo g;
      g.GoodsID = id;
      g.MarketSaleGradeType = grade;
      rsp->Info->GoodsList->push_back(g);
    }
    rsp->Info->RefreshCount = refreshes;
    core::GameData::MyTownInfo->marketInfo = rsp;
  }
  std::string OpenMarket() {
    ui_->MakePopup(ui::PopupType::MarketMain);
    Frames(1);
    const std::string dump = Dump();
    ui_->ClosePopup(ui::PopupType::MarketMain);
    Frames(1);
    return dump;
  }
  std::optional<test::ShippedData> shipped_;
};

// Costs 0, 50, 100: the free text, the gold cost, then past the last row its cost as digits,
// and "0" (never the free text) when that last row is free.
TEST_F(MarketScreensTest, TheRefreshCostShowsFreeGoldOrThePlainLastCost) {
  struct Case {
    int32_t refreshes;
    const char* shown;
  };
  for (const Case& c : {Case{0, "Free"}, Case{1, "50"}, Case{2, "100"}, Case{7, "100"}}) {
    Market({{1, 3}}, c.refreshes);
    const std::string dump = OpenMarket();
    EXPECT_NE(dump.find(std::string("text=\"") + c.shown + "\""), std::string::npos)
        << c.refreshes << "\n"
        << dump;
  }
  datatables::MarketTable()->MarketrenewalCost = {{.MaketrenewalCount = 1, .GoldCoinCost = 0}};
  Market({{1, 3}}, 4);
  const std::string dump = OpenMarket();
  EXPECT_NE(dump.find("ResetValue UILabel depth=2/0 text=\"0\""), std::string::npos) << dump;
}

// A good without a sale shows neither flag nor struck price; a cell without goods stays hidden.
TEST_F(MarketScreensTest, AGoodWithoutASaleHasNoFlagAndMissingSlotsStayHidden) {
  Market({{2, 5}, {1, 3}}, 0);
  ui_->MakePopup(ui::PopupType::MarketMain);
  Frames(1);
  const std::string dump = Dump();
  EXPECT_EQ(dump.find("Cells/2/Sale UISprite"), std::string::npos) << dump;
  EXPECT_NE(dump.find("Cells/1/Sale UISprite depth=2/0 sprite=flag_pink"), std::string::npos)
      << dump;
  EXPECT_NE(dump.find("Cells/1/After UILabel depth=2/0 text=\"700\""), std::string::npos);
  EXPECT_EQ(dump.find("Cells/slot2"), std::string::npos);
}

// Opened without a tab the goods shop starts on the first tab; a price above the gold held is red.
TEST_F(MarketScreensTest, TheGoodsShopStartsOnTheFirstTabAndReddensWhatTheGoldCannotPay) {
  auto* shop = ui_->MakePopup<content::GoodsShopPopup>(ui::PopupType::GoodsShop);
  ASSERT_NE(shop, nullptr);
  shop->SetInfo(nDataTables::GoodsPopupType::GSPT_Gift, nDataTables::GoodsPopupTabType::GPTT_None);
  Frames(1);
  EXPECT_EQ(shop->tabType, nDataTables::GoodsPopupTabType::GPTT_Flower);
  shop->SetInfo(nDataTables::GoodsPopupType::GSPT_Gift, nDataTables::GoodsPopupTabType::GPTT_Egg);
  Frames(1);
  engine::Object* price = widgets::FindByPath(shop->GetObject(), "Goods/1162/Price");
  ASSERT_NE(price, nullptr);
  const auto* label = price->GetComponent<widgets::UILabel>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->color, (widgets::Color{1, 0, 0, 1}));
  EXPECT_EQ(label->Text(), "99,999");
}

}  // namespace

namespace {

class MarketFlipTest : public MarketScreensTest {
 protected:
  content::MarketMainPopup* Open() {
    Market({{1, 3}, {2, 5}, {3, 2}, {6, 5}}, 0);
    auto* popup = ui_->MakePopup<content::MarketMainPopup>(ui::PopupType::MarketMain);
    Frames(1);
    return popup;
  }
  static std::string Name(content::MarketMainPopup* popup, std::size_t slot) {
    engine::Object* o = popup->cells->GetObject().Children()[slot];
    return o->ActiveInHierarchy() ? o->Name() : "-";
  }
  static void NewGoods(content::MarketMainPopup* popup) {
    Market({{4, 6}, {5, 1}, {6, 2}}, 1);
    popup->GetObject().GetComponent<content::MarketObserver>()->OnRefreshTownMarketInfo();
  }
};

// New goods turn in one cell at a time, 0.3 s apart, each showing its good half-way through the
// turn; input stays blocked until the last has turned, and a slot left without goods is hidden.
TEST_F(MarketFlipTest, NewGoodsTurnInOneCellAtATimeUnderAnInputBlock) {
  auto* popup = Open();
  ASSERT_NE(popup, nullptr);
  NewGoods(popup);
  EXPECT_TRUE(ui_->IsBlockedInput());
  EXPECT_EQ(Name(popup, 0) + Name(popup, 1) + Name(popup, 3), "12-");
  Frames(8);  // 0.27 s: the first shows its new good, the second has not started
  EXPECT_EQ(Name(popup, 0) + Name(popup, 1), "42");
  EXPECT_TRUE(ui_->IsBlockedInput());
  Frames(9);  // 0.57 s
  EXPECT_EQ(Name(popup, 1) + Name(popup, 2), "53");
  Frames(30);
  EXPECT_EQ(Name(popup, 0) + Name(popup, 1) + Name(popup, 2) + Name(popup, 3), "456-");
  EXPECT_FALSE(ui_->IsBlockedInput());
  const std::string dump = Dump();
  EXPECT_NE(dump.find("Cells/4/Sale UISprite depth=2/0 sprite=flag_blue"), std::string::npos)
      << dump;
  EXPECT_EQ(dump.find("turn="), std::string::npos) << dump;
}

// Cells hidden at opening and shown by new goods are placed by the last turn's layout.
TEST_F(MarketFlipTest, TheLastTurnLaysOutTheCellsItShowed) {
  Market({{1, 3}}, 0);
  auto* popup = ui_->MakePopup<content::MarketMainPopup>(ui::PopupType::MarketMain);
  Frames(1);
  ASSERT_NE(popup, nullptr);
  NewGoods(popup);
  Frames(50);
  ASSERT_EQ(Name(popup, 0) + Name(popup, 1) + Name(popup, 2), "456");
  const auto x = [&](std::size_t i) {
    return popup->cells->GetObject().Children()[i]->LocalPosition().x;
  };
  EXPECT_LT(x(0), x(1));
  EXPECT_LT(x(1), x(2));
}

// A popup closed while its cells turn gives the input back.
TEST_F(MarketFlipTest, ClosingTheMarketMidTurnReleasesTheInputBlock) {
  auto* popup = Open();
  ASSERT_NE(popup, nullptr);
  NewGoods(popup);
  Frames(3);
  ASSERT_TRUE(ui_->IsBlockedInput());
  ui_->ClosePopup(ui::PopupType::MarketMain);
  Frames(2);
  EXPECT_FALSE(ui_->IsBlockedInput());
}

}  // namespace
