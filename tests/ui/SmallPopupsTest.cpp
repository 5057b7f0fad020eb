/*
 * Covers the popup that offers missing resources for gold, the notice of a forced move and the
 * frame rate readout. The fixture swaps the static rules for a purse and a price the test
 * controls, and puts them back afterwards. The buy popup works out what is missing and its price
 * in SetData, so the purse is set before that call; the tap then either runs the action or leads
 * to buying gold.
 */
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "ui/SmallPopups.h"
#include "ui/UseGoldCoinUI.h"

namespace ui {
namespace {

using Need = BuyNeedResUI::Need;

class SmallPopupsTest : public testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // A copy, taken before the rules are changed. The replacements capture this fixture, so they
    // must be gone before it is destroyed.
    saved_ = UseGoldCoinUI::rules();
    savedOwned_ = BuyNeedResUI::ownedResource;
    UseGoldCoinUI::rules().goldCoins = [this] { return gold_; };
    UseGoldCoinUI::rules().openBuyGoldCoinPopup = [this](nDataTables::BuyGoldActionType) {
      ++buyGold_;
    };
    BuyNeedResUI::ownedResource = [](uint16_t type) { return type == 1 ? 5000 : 0; };
    // A plain price rule, one coin per started thousand.
    BuyNeedResUI::exchangeResourceToGoldCoin = [](const std::vector<Need>& missing) {
      int64_t sum = 0;
      // Rounds up in whole numbers: 2500 + 999 = 3499 gives 3, and exactly 1000 gives 1.
      for (const auto& m : missing) sum += (m.Amount + 999) / 1000;
      return sum;
    };
  }
  void TearDown() override {
    UseGoldCoinUI::rules() = saved_;
    BuyNeedResUI::ownedResource = savedOwned_;
    BuyNeedResUI::exchangeResourceToGoldCoin = nullptr;
    UITest::TearDown();
  }
  UseGoldCoinUI::Rules saved_;
  std::function<int64_t(uint16_t)> savedOwned_;
  int64_t gold_ = 0;
  int buyGold_ = 0;
};

TEST_F(SmallPopupsTest, MissingResourcesCloseTheScreensBehindBeforeTheAction) {
  ui_->MakePopup(PopupType::BuildingUpgrade);
  auto* p = ui_->MakePopup<BuyNeedResUI>(PopupType::BuyNeedResources);
  gold_ = 3;
  // Starts as true so that the check below also fails if the action never runs.
  bool upgradeOpenAtAction = true;
  // Food (1) is held in full; 2,500 of stone (2) are missing: 3 coins.
  p->SetData({{1, 4000}, {2, 2500}}, "Not enough", [&] {
    upgradeOpenAtAction = ui_->IsOpenPopup(PopupType::BuildingUpgrade) ||
                          ui_->IsOpenPopup(PopupType::BuyNeedResources);
  });
  // Food needs 4000 of the 5000 held, so stone alone gets a row.
  EXPECT_EQ(p->grid->GetObject().ChildCount(), 1);
  // Three coins in the purse just cover the price, so the tap goes straight to the action.
  EXPECT_EQ(p->priceGold, 3);
  EXPECT_EQ(p->price->Text(), "3");
  widgets::ScreenDriver screen(*engine_);
  EXPECT_TRUE(screen.Tap("UI Root/BuyNeedResourcesPopup(Clone)/BuyButton"));
  EXPECT_FALSE(upgradeOpenAtAction);

  // One coin short: the button leads to the buy-gold screen and the action is dropped.
  bool ran = false;
  p = ui_->MakePopup<BuyNeedResUI>(PopupType::BuyNeedResources);
  // The purse is lowered before SetData, which colours the price by comparing the two.
  gold_ = 2;
  p->SetData({{2, 2500}}, "Not enough", [&] { ran = true; });
  EXPECT_EQ(p->price->Text(), "[FF2424]3");  // the cost labels' one red form
  EXPECT_TRUE(screen.Tap("UI Root/BuyNeedResourcesPopup(Clone)/BuyButton"));
  EXPECT_EQ(buyGold_, 1);
  EXPECT_FALSE(ran);
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::BuyNeedResources));
}

TEST_F(SmallPopupsTest, TheForcedMoveNoticeComesThroughTheQueue) {
  ui_->MakePopup(PopupType::ForceMovedTown, true,
                 {nDataTables::ForceMoveTownType::FMTT_BurnCastle});
  auto* p = ui_->GetPopupObj<ForceMovedTownUI>(PopupType::ForceMovedTown);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->explainLable->Text(), "String_UI_OK:30000");
  // A reason of None clears the explanation but leaves the title.
  p->SetInfo(nDataTables::ForceMoveTownType::FMTT_None);
  EXPECT_EQ(p->explainLable->Text(), "");
  EXPECT_EQ(p->titleLabel->Text(), "String_UI_OK:30002");
  p->OnClickBackButton();
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::ForceMovedTown));
  // The state change takes time, so the field is checked after it has run to its end.
  Settle();
  EXPECT_EQ(ui_->GetCurGameState(), GameState::Field);
}

TEST_F(SmallPopupsTest, TheFrameRateReadoutSettles) {
  auto* fps = root_->AddComponent<FPSDisplay>();
  // The readout needs time to level out; 200 frames are about 6.7 s, and 1000 / 30 gives 33.3 ms.
  Frames(200, 1.0 / 30);
  EXPECT_EQ(fps->Text(), "33.3 ms (30 fps)");
}

}  // namespace
}  // namespace ui
