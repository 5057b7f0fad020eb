// The card game's help popup on the shipped sheets: one item cell per item card, in the cards'
// order, and back closes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "content/event/CardGameScreens.h"
#include "content/items/ItemSlot.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/EventCommands.h"
#include "support/RoutineFakes.h"
#include "support/ShippedData.h"
#include "tables/StoreServices.h"
#include "tables/groups/MiniGameTable.h"
#include "ui/UITestSupport.h"

namespace {

// engine_ goes down before shipped_ in TearDown, since live screens can still point into the
// sheets: a card slot's curCardData is the address of a table row.
class CardGameHelpTest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    shipped_.emplace();
    content::RegisterCardGameScreens();
  }
  void TearDown() override {
    engine_.reset();
    shipped_.reset();
    UITest::TearDown();
  }
  test::ScopedRoutineServices svc_;
  std::optional<test::ShippedData> shipped_;
  datatables::StoreServices storeServices_;
};

TEST_F(CardGameHelpTest, ListsTheItemCardsInTheirOrderAndBackCloses) {
  std::vector<nDataTables::cCardGame_SymbolMatchList> cards;
  // The rows are copied, so the sort below leaves the installed table in its own order.
  for (const auto& r : datatables::MiniGameTable()->CardGame_SymbolMatchList)
    if (r.CardGameWinType == nDataTables::CardGameWinType::CGWT_ItemType) cards.push_back(r);
  // A stable sort keeps rows with equal OrderIDX in sheet order, so a tie has one expected result.
  std::stable_sort(cards.begin(), cards.end(),
                   [](const auto& a, const auto& b) { return a.OrderIDX < b.OrderIDX; });
  // With fewer than two cards the order would not be tested at all.
  ASSERT_GE(cards.size(), 2u);
  auto* help = ui_->MakePopup<content::CardGameHelpUI>(ui::PopupType::CardGameHelp);
  ASSERT_NE(help, nullptr);
  Frames(1);
  std::vector<std::pair<int, int64_t>> shown, expected;
  for (const auto& c : cards) expected.emplace_back(static_cast<int>(c.ItemType), c.ItemCount);
  // Children that are inactive or carry no ItemSlot are skipped, which keeps a hidden template
  // cell out of the comparison.
  for (engine::Object* o : help->TargetGrid->Children())
    if (auto* cell = o->GetComponent<content::ItemSlot>(); cell && o->ActiveSelf())
      shown.emplace_back(static_cast<int>(cell->Type()), cell->invenSlot->Item->ItemCount);
  EXPECT_EQ(shown, expected);
  EXPECT_FALSE(help->ItemObj->ActiveSelf());
  help->OnClickBackButton();
  Frames(1);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::CardGameHelp));
}

// The view's test switch plays its own cards: no request, even with today's plays used up.
TEST_F(CardGameHelpTest, TheTestSwitchPlaysItsCardsWithoutARequest) {
  const auto& rows = datatables::MiniGameTable()->CardGame_SymbolMatchList;
  ASSERT_GE(rows.size(), 2u);
  auto* game = ui_->MakePopup<content::CardGameUI>(ui::PopupType::CardGame);
  ASSERT_NE(game, nullptr);
  Frames(1);
  auto rec = std::make_shared<packet_client2continent::RspGetLordMiniGameInfo_data>();
  // The count is set to the limit itself, so a play that went by the daily count would be refused
  // here.
  rec->DailyPlayCount = game->PlayLimitCount;
  core::GameData::MyTownInfo->CardGamePlayData = rec;
  game->SetUI();
  ASSERT_EQ(game->CardSlotList.size(), std::size_t{content::CardGameUI::kSlotCount});
  game->isTestMode = true;
  // The first two sheet rows are given in reverse, so slot 0 must find row 1 by its symbol and
  // cannot pass by taking rows in sheet order.
  game->TestCardList = {rows[1].CardSymbolType, rows[0].CardSymbolType};
  game->OnClickPlayBtn();
  Frames(1);
  EXPECT_TRUE(svc_.net.sent.empty());
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::Notify));
  // Addresses are compared, not values: the slot must point at the table's own row, not at a copy.
  EXPECT_EQ(game->CardSlotList[0]->curCardData, &rows[1]);
  EXPECT_EQ(game->CardSlotList[1]->curCardData, &rows[0]);
  // Two test cards were given, so the third slot has no card.
  EXPECT_EQ(game->CardSlotList[2]->curCardData, nullptr);
  // rec is the same object MyTownInfo holds, so a play counted there would show here.
  EXPECT_EQ(rec->DailyPlayCount, game->PlayLimitCount);
  EXPECT_TRUE(game->playing());
}

}  // namespace
