// The card game's help popup on the shipped sheets: one item cell per item card, in the cards'
// order, and back closes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "content/event/CardGameScreens.h"
#include "content/items/ItemSlot.h"
#include "support/ShippedData.h"
#include "tables/StoreServices.h"
#include "tables/groups/MiniGameTable.h"
#include "ui/UITestSupport.h"

namespace {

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
  std::optional<test::ShippedData> shipped_;
  datatables::StoreServices storeServices_;
};

TEST_F(CardGameHelpTest, ListsTheItemCardsInTheirOrderAndBackCloses) {
  std::vector<nDataTables::cCardGame_SymbolMatchList> cards;
  for (const auto& r : datatables::MiniGameTable()->CardGame_SymbolMatchList)
    if (r.CardGameWinType == nDataTables::CardGameWinType::CGWT_ItemType) cards.push_back(r);
  std::stable_sort(cards.begin(), cards.end(),
                   [](const auto& a, const auto& b) { return a.OrderIDX < b.OrderIDX; });
  ASSERT_GE(cards.size(), 2u);
  auto* help = ui_->MakePopup<content::CardGameHelpUI>(ui::PopupType::CardGameHelp);
  ASSERT_NE(help, nullptr);
  Frames(1);
  std::vector<std::pair<int, int64_t>> shown, expected;
  for (const auto& c : cards) expected.emplace_back(static_cast<int>(c.ItemType), c.ItemCount);
  for (engine::Object* o : help->TargetGrid->Children())
    if (auto* cell = o->GetComponent<content::ItemSlot>(); cell && o->ActiveSelf())
      shown.emplace_back(static_cast<int>(cell->Type()), cell->invenSlot->Item->ItemCount);
  EXPECT_EQ(shown, expected);
  EXPECT_FALSE(help->ItemObj->ActiveSelf());
  help->OnClickBackButton();
  Frames(1);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::CardGameHelp));
}

}  // namespace
