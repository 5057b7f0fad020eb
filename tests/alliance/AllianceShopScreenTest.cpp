// The shop cell's purchase decisions on the real screens: the refusal below the price, the count
// popup's cap at exactly the price, and the token right checked only at the confirmation.
#include <any>

#include "AllianceScreensFixture.h"
#include "alliance/AllianceActivityScreens.h"
#include "alliance/AllianceShopUI.h"
#include "core/services/HubPopups.h"
#include "rules/text/LocalText.h"
#include "tables/groups/ShopTable.h"
#include "widgets/Markup.h"

namespace alliancetest {
namespace {

// Keeps what the count popup was offered.
class CapturedBuy : public ui::PopupController {
 public:
  // Static because the UI manager creates the popup and the test holds no pointer to it. Empty
  // means that no purchase was offered.
  static inline std::optional<core::services::ItemBuyOffer> offer;
  // The pointer form of any_cast gives null for another type instead of throwing, so unexpected
  // arguments leave the offer untouched.
  void SetQueuedArgs(const std::vector<std::any>& args) override {
    if (const auto* o =
            args.empty() ? nullptr : std::any_cast<core::services::ItemBuyOffer>(&args[0]))
      offer = *o;
  }
};

class AllianceShopScreenTest : public AllianceScreensTest {
 protected:
  void SetUp() override {
    AllianceScreensTest::SetUp();
    // The static offer outlives a test, so one left by an earlier test would pass for this one's.
    CapturedBuy::offer.reset();
    ui::UIManager::RegisterPopupController<CapturedBuy>(ui::PopupType::ManyItemBuy);
  }
  // A cell for a row priced both ways: 1000 in tokens and honourPrice in honour. The stock decides
  // which applies in these tests: with stock left the cell sells for honour, and with 0 it goes by
  // the token price.
  alliance::AllianceShopProduct* Cell(int honourPrice, int stock) {
    nDataTables::cAllianceTokenShop_GoodsMapping row;
    row.GoodsLineUp = 1;
    row.GoodsType = nDataTables::GoodsType(501);
    row.Token = 1000;
    row.Honor = honourPrice;
    auto* cell =
        engine_->CreateObject("Cell", root_)->AddComponent<alliance::AllianceShopProduct>();
    cell->SetData(row, stock);
    return cell;
  }
  size_t SentOf(pc::CommandID cmd) const {
    size_t n = 0;
    for (const auto& s : svc_.net.sent) n += s.command == cmd;
    return n;
  }
};

TEST_F(AllianceShopScreenTest, HonourBelowThePriceIsRefusedAndExactlyThePriceBuysOne) {
  MyInfo().MyAlHonor = 999;
  Cell(1000, 5)->SelectBuyBtn();
  EXPECT_FALSE(CapturedBuy::offer);
  // The notice needs frames to appear before the dump can contain its text.
  Frames(2);
  EXPECT_NE(Dump().find(rules::LocalText("String_UI_Alliance", 10014)), std::string::npos);

  MyInfo().MyAlHonor = 1000;
  Cell(1000, 5)->SelectBuyBtn();
  ASSERT_TRUE(CapturedBuy::offer);
  // 1000 honour at a price of 1000 pays for one, although five are in stock.
  EXPECT_EQ(CapturedBuy::offer->maxCount, 1);
  EXPECT_EQ(CapturedBuy::offer->price, 1000);

  // The stock caps a rich member.
  CapturedBuy::offer.reset();
  // The honour would pay for 50, so the stock of 3 is the lower limit.
  MyInfo().MyAlHonor = 50000;
  Cell(1000, 3)->SelectBuyBtn();
  ASSERT_TRUE(CapturedBuy::offer);
  EXPECT_EQ(CapturedBuy::offer->maxCount, 3);
  // Stands in for the player confirming two in the count popup; the two go out as a single
  // request.
  CapturedBuy::offer->onBuy(2);
  EXPECT_EQ(SentOf(pc::CommandID::BuyAtShopByAllianceHonor), 1u);
}

TEST_F(AllianceShopScreenTest, TheHistoryShowsABuyersMarkUpAsText) {
  pc::AllianceShopHistory bought;
  bought.LordNickname = "[url=x]Bad[/url]";
  bought.GoodsType = 501;
  bought.Amount = 2;
  auto* history =
      ui_->MakePopup<alliance::AllianceShopHistoryUI>(ui::PopupType::AllianceShopHistory);
  ASSERT_NE(history, nullptr);
  // Two entries, so that row 2 of the grid exists; the grid's paths count from 1.
  history->SetData({bought, bought},
                   alliance::AllianceShopHistoryUI::AllianceShopHistoryPopupType::AllianceShop);
  Frames(2);
  auto* label = widgets::FindByPath(history->GetObject(), "Scroll/Grid/2/explain");
  ASSERT_NE(label, nullptr);
  const std::string text = label->GetComponent<widgets::UILabel>()->Text();
  EXPECT_TRUE(widgets::FindUrls(text).empty()) << text;
  // The brackets must survive stripping as visible text. Having no link is not enough, as a
  // nickname whose tags were simply removed would pass that check too.
  EXPECT_NE(widgets::StripMarkup(text).find("[url=x]Bad[/url]"), std::string::npos) << text;
}

TEST_F(AllianceShopScreenTest, TheTokenRightIsCheckedOnlyAtTheConfirmation) {
  MyInfo().AllianceToken = 5000;
  // 5000 tokens at 1000 each give the 5 expected below. The honour price of 40 plays no part:
  // 12345 honour would pay for 308.
  alliance::AllianceShopProduct* stockSide = Cell(40, 0);
  stockSide->SelectBuyBtn();
  ASSERT_TRUE(CapturedBuy::offer) << "the count is offered without the right";
  EXPECT_EQ(CapturedBuy::offer->maxCount, 5);
  CapturedBuy::offer->onBuy(1);
  // The sample rank has just the notice and invite rights, so the confirmation stops here without
  // a request.
  EXPECT_EQ(SentOf(pc::CommandID::BuyAtShopByAllianceToken), 0u);

  GrantRank5({nDataTables::AlliancePrivilegeFunction::ALPF_AllianceTokenShop});
  // The same cell as before, not a new one: the right is read at the moment of confirming, so a
  // grant made after the cell was filled counts.
  stockSide->OnSelectBuyBtn(1);
  EXPECT_EQ(SentOf(pc::CommandID::BuyAtShopByAllianceToken), 1u);
}

}  // namespace
}  // namespace alliancetest
