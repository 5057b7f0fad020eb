/*
 * Scrolls a pooled list by hand and checks that a fixed set of cells is re-placed and refilled as
 * the view moves. SetScroll builds the pool and stores a fill callback, whose false answer hides a
 * cell. Scroll view moves then shift cells to new places, and a cell's name always has to match
 * the index of its place. No frames are run, so placing and filling must finish inside the calls
 * themselves.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "UITestSupport.h"
#include "ui/RecyclingScroll.h"
#include "widgets/Layout.h"

namespace ui {
namespace {

class RecyclingScrollTest : public testing::UITest {
 protected:
  // A vertical scroll view 600 units high with a 5-column list of 200-unit cells.
  RecyclingScroll* MakeList(int columns = 5) {
    // The list goes on a child of the object that holds the panel and the scroll view. Calling
    // this again replaces scroll_ and cell_, so later moves drive the newest list.
    engine::Object* view = root_->CreateChild("Scroll");
    auto* panel = view->AddComponent<widgets::UIPanel>();
    panel->clipping = widgets::Clipping::SoftClip;
    panel->baseClipRegion = {0, 0, 1000, 600};
    scroll_ = view->AddComponent<widgets::UIScrollView>();
    scroll_->movement = widgets::Movement::Vertical;
    cell_ = engine_->CreateObject("CellTemplate");
    cell_->SetActive(false);
    auto* list = view->CreateChild("Grid")->AddComponent<RecyclingScroll>();
    list->itemObject = cell_->Weak();
    list->columnLimit = columns;
    return list;
  }
  RecyclingScroll::SetDataDelegate Upto(int count) {
    // The limit is copied, so two lists in one test keep their own ends, while fills_ counts the
    // calls of both.
    return [this, count](engine::Object*, int i) {
      ++fills_;
      return i >= 0 && i < count;
    };
  }
  std::set<int> Shown(const RecyclingScroll& list) const {
    // Two active cells with the same index would merge in the set, so a size of 25 also proves
    // that 25 different items are shown.
    std::set<int> out;
    for (engine::Object* c : list.Cells())
      if (c->ActiveSelf()) out.insert(std::stoi(c->Name()));
    return out;
  }
  // Every cell's name is the index of its place, and no place lies before the first row.
  void ExpectConsistent(const RecyclingScroll& list) const {
    for (engine::Object* c : list.Cells()) {
      EXPECT_EQ(std::stoi(c->Name()), list.IndexAt(c->LocalPosition()));
      EXPECT_GE(std::stoi(c->Name()), 0);
      EXPECT_LE(c->LocalPosition().y, 0.f);
    }
  }
  widgets::UIScrollView* scroll_ = nullptr;
  engine::Object* cell_ = nullptr;
  int fills_ = 0;
};

TEST_F(RecyclingScrollTest, TenThousandItemsScrollOverTwentyFiveCells) {
  RecyclingScroll* list = MakeList();
  list->SetScroll(10000, Upto(10000));
  // Three rows of 200 fill the 600 units and two more are kept for wrapping: 5 rows x 5 columns =
  // 25. The extents are half the pool's height, 5 x 200 / 2 = 500.
  ASSERT_EQ(list->Cells().size(), 25u);
  EXPECT_FLOAT_EQ(list->extents, 500);
  EXPECT_EQ(Shown(*list).size(), 25u);
  EXPECT_EQ(*Shown(*list).begin(), 0);

  for (int i = 0; i < 100; ++i) scroll_->MoveRelative({0, 100, 0});  // 50 rows down
  ExpectConsistent(*list);
  std::set<int> shown = Shown(*list);
  EXPECT_EQ(shown.size(), 25u);
  // 10,000 units are 50 rows, so the top row starts near index 250; the looser bound leaves room
  // for spare rows above it.
  EXPECT_GE(*shown.begin(), 200);
  EXPECT_EQ(list->Cells().size(), 25u);

  // Back past the start: nothing lands before the first row.
  for (int i = 0; i < 120; ++i) scroll_->MoveRelative({0, -100, 0});
  ExpectConsistent(*list);
  EXPECT_EQ(*Shown(*list).begin(), 0);
}

TEST_F(RecyclingScrollTest, TheEndOfTheListStopsTheCells) {
  RecyclingScroll* list = MakeList();
  list->SetScroll(12, Upto(12));
  EXPECT_EQ(Shown(*list), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
  for (int i = 0; i < 20; ++i) scroll_->MoveRelative({0, 100, 0});
  // The 12 items are rounded up to whole rows of five, which gives 15.
  EXPECT_EQ(list->boundaryLastItemIndex, 15);
  ExpectConsistent(*list);
  for (engine::Object* c : list->Cells()) EXPECT_LT(std::stoi(c->Name()), 25);

  // A column limit of 0 is raised to 1, so the pool is 5 rows x 1 = 5 cells, all hidden because
  // there is no data.
  RecyclingScroll* empty = MakeList(0);
  empty->SetScroll(0, Upto(0));
  scroll_->MoveRelative({0, 10, 0});
  EXPECT_EQ(empty->columnLimit, 1);
  EXPECT_EQ(empty->boundaryLastItemIndex, 1);
  EXPECT_EQ(empty->Cells().size(), 5u);
  EXPECT_TRUE(Shown(*empty).empty());
}

TEST_F(RecyclingScrollTest, InsertsRefillWhatTheyMove) {
  RecyclingScroll* list = MakeList();
  int count = 100;
  // The list keeps this callback for the whole test and count is read by reference. So count has
  // to change before each list call that may refill cells.
  list->SetScroll(count, [&](engine::Object*, int i) {
    ++fills_;
    return i < count;
  });
  fills_ = 0;
  ++count;
  list->AddItem(500);  // past every pooled index
  EXPECT_EQ(fills_, 0);
  for (int i = 0; i < 10; ++i) scroll_->MoveRelative({0, 100, 0});
  fills_ = 0;
  int lowest = 1000;
  for (engine::Object* c : list->Cells()) lowest = std::min(lowest, std::stoi(c->Name()));
  // Guards the insert below: with a lowest index of 0, lowest - 1 would be negative.
  ASSERT_GT(lowest, 0);
  ++count;
  list->AddItem(lowest - 1);  // below every shown index
  // An insert above the shown part shifts the item behind all 25 places, so each cell is filled
  // once again.
  EXPECT_EQ(fills_, 25);
  count = 3;  // the data was replaced
  list->ResetAllItems(3, true);
  EXPECT_EQ(Shown(*list), (std::set<int>{0, 1, 2}));
  count = 0;
  list->RemoveAllItems();
  EXPECT_TRUE(Shown(*list).empty());
}

// Without a scroll view the list makes nothing; without a callback its cells are placed but
// none is filled.
TEST_F(RecyclingScrollTest, NoScrollViewMakesNothingAndNoCallbackFillsNothing) {
  engine::Object* bare = root_->CreateChild("Bare");
  auto* alone = bare->AddComponent<RecyclingScroll>();
  // The cell template is given, so the empty pool can be put down to the absent scroll view alone.
  alone->itemObject = engine_->CreateObject("Cell")->Weak();
  alone->InitScroll();
  EXPECT_TRUE(alone->Cells().empty());

  RecyclingScroll* list = MakeList();
  list->SetScroll(10, nullptr);
  EXPECT_FALSE(list->Cells().empty());
  EXPECT_EQ(fills_, 0);
}

TEST_F(RecyclingScrollTest, TheCallbackIsSetOnce) {
  RecyclingScroll* list = MakeList();
  list->SetScroll(10, Upto(10));
  bool second = false;
  // A single call would set the flag, as the assignment is also the return value. The count of 99
  // is ignored together with the callback.
  list->SetScroll(99, [&](engine::Object*, int) { return second = true; });
  EXPECT_FALSE(second);
  EXPECT_EQ(list->maxItemCount, 10);
}

}  // namespace
}  // namespace ui
