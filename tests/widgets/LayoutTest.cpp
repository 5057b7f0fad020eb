/*
 * Checks that the grid, table, wrapping list and scroll view put their children where the
 * arithmetic says. Cells are built as children first, then a Reposition call, a frame or a scroll
 * moves them, and the tests read local positions back. Positions go right in x and down in
 * negative y. The scrolling cases put the panel and the scroll view on one object, and moving the
 * content means moving that object while the clip offset goes the other way.
 */
#include <gtest/gtest.h>

#include <set>

#include "WidgetTestSupport.h"
#include "widgets/Layout.h"

namespace widgets {
namespace {

using engine::Object;
using engine::Vec3;
using testing::WidgetTest;

class LayoutTest : public WidgetTest {
 protected:
  // The pivot decides which point of the cell its local position names, so cells of one size can
  // expect different coordinates in the same slot.
  Object* Cell(Object* parent, const std::string& name, int w, int h, Pivot pivot = Pivot::Center) {
    Object* o = parent->CreateChild(name);
    auto* wd = o->AddComponent<UIWidget>();
    wd->SetDimensions(w, h);
    wd->pivot = pivot;
    return o;
  }
};

TEST_F(LayoutTest, GridPlacesCellsByLineAndPivot) {
  Object* g = root_->CreateChild("Grid");
  auto* grid = g->AddComponent<UIGrid>();
  grid->maxPerLine = 3;
  for (int i = 0; i < 7; ++i) Cell(g, "c" + std::to_string(i), 50, 50);
  Object* hidden = Cell(g, "hidden", 50, 50);
  // An inactive child takes no slot. If it were counted, it would be the eighth cell and land at
  // (200, -400, 0).
  hidden->SetActive(false);
  grid->Reposition();
  // The default cell is 200 by 200, whatever the widgets measure. Cell i goes to column i % 3 and
  // row i / 3, so cell 4 is at (200, -200).
  const Vec3 expected[] = {{0, 0, 0},      {200, 0, 0},    {400, 0, 0}, {0, -200, 0},
                           {200, -200, 0}, {400, -200, 0}, {0, -400, 0}};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(g->GetChild(i)->LocalPosition(), expected[i]) << i;
  EXPECT_EQ(hidden->LocalPosition(), (Vec3{0, 0, 0}));

  // A centred pivot shifts by half the used width and height.
  grid->pivot = Pivot::Center;
  // First to last, the cells span 400 each way, so all move by (-200, +200). The shift must be
  // applied to fresh positions: a second Reposition may not build on the first.
  grid->Reposition();
  EXPECT_EQ(g->GetChild(0)->LocalPosition(), (Vec3{-200, 200, 0}));
  EXPECT_EQ(g->GetChild(6)->LocalPosition(), (Vec3{-200, -200, 0}));

  grid->pivot = Pivot::TopLeft;
  // Vertical fills downwards, so maxPerLine now limits a column and cell 3 opens the second one.
  grid->arrangement = Arrangement::Vertical;
  grid->Reposition();
  EXPECT_EQ(g->GetChild(3)->LocalPosition(), (Vec3{200, 0, 0}));
}

TEST_F(LayoutTest, TableStacksMixedHeightsWithPadding) {
  Object* t = root_->CreateChild("Table");
  auto* table = t->AddComponent<UITable>();
  table->columns = 1;
  table->padding = {0, 5};
  Cell(t, "a", 100, 40, Pivot::TopLeft);
  Cell(t, "b", 100, 60, Pivot::Center);
  Cell(t, "c", 100, 20, Pivot::TopLeft);
  table->Reposition();
  // Tops at -5, -55 (after 40 + 2 * 5) and -125 (after 60 + 2 * 5).
  EXPECT_EQ(t->GetChild(0)->LocalPosition(), (Vec3{0, -5, 0}));
  // Cell b is centred, so its position is half its size in from its corner: 50 across, and -55 -
  // 30 = -85 down.
  EXPECT_EQ(t->GetChild(1)->LocalPosition(), (Vec3{50, -85, 0}));
  EXPECT_EQ(t->GetChild(2)->LocalPosition(), (Vec3{0, -125, 0}));

  // Two columns: each row is as high as its tallest cell.
  table->columns = 2;
  table->padding = {0, 0};
  table->Reposition();
  // Column 0 is 100 wide, so the centre of b is at 100 + 50 = 150. The first row takes its height
  // of 60 from b, not the 40 of a, which puts c at -60.
  EXPECT_EQ(t->GetChild(1)->LocalPosition(), (Vec3{150, -30, 0}));
  EXPECT_EQ(t->GetChild(2)->LocalPosition(), (Vec3{0, -60, 0}));
}

TEST_F(LayoutTest, WrapContentScrollsTenThousandItemsWithTwentyFiveCells) {
  Object* sv = root_->CreateChild("Scroll");
  auto* panel = sv->AddComponent<UIPanel>();
  panel->clipping = Clipping::SoftClip;
  // The region is a centre and a size, so the view runs from y = 0 down to -500 and shows five
  // items of 100 at a time.
  panel->baseClipRegion = {0, -250, 400, 500};
  auto* scroll = sv->AddComponent<UIScrollView>();
  scroll->movement = Movement::Vertical;
  Object* list = sv->CreateChild("List");
  auto* wrap = list->AddComponent<UIWrapContent>();
  wrap->itemSize = 100;
  // Both limits are inclusive, which makes 10000 items. Cells may not wrap beyond either end.
  wrap->minIndex = 0;
  wrap->maxIndex = 9999;
  wrap->cullContent = false;
  std::set<int> shown;
  int maxIndex = -1;
  wrap->onInitializeItem = [&](Object*, int, int realIndex) {
    shown.insert(realIndex);
    maxIndex = std::max(maxIndex, realIndex);
  };
  for (int i = 0; i < 25; ++i) Cell(list, "cell", 400, 100, Pivot::Top);
  Frames(1);
  // Taken after the first frame as the baseline: scrolling must reuse the 25 cells and never
  // create an object.
  size_t objects = engine_->ObjectCount();
  EXPECT_EQ(maxIndex, 24);

  // Scroll down through the whole list, 50 units a step.
  for (int step = 0; step < 20000; ++step) scroll->MoveRelative({0, 50, 0});
  EXPECT_EQ(engine_->ObjectCount(), objects);
  EXPECT_EQ(maxIndex, 9999);
  EXPECT_EQ(shown.size(), 10000u);
  for (Object* c : list->Children()) {
    // An item's index is its distance down the list divided by the item size, so y = -997500 is
    // item 9975.
    float y = -c->LocalPosition().y / 100;
    EXPECT_GE(y, 9975) << "cells stay within the last 25 items";
    EXPECT_LE(y, 9999);
  }
  // Back to the start in one jump: cells come back to 0..24.
  scroll->MoveRelative({0, -20000 * 50, 0});
  std::set<int> indices;
  for (Object* c : list->Children()) indices.insert(static_cast<int>(-c->LocalPosition().y / 100));
  EXPECT_EQ(*indices.begin(), 0);
  EXPECT_EQ(*indices.rbegin(), 24);
  EXPECT_EQ(engine_->ObjectCount(), objects);
}

TEST_F(LayoutTest, ScrollViewSpringsBackAfterDragPastTheEnd) {
  Object* sv = root_->CreateChild("Scroll");
  auto* panel = sv->AddComponent<UIPanel>();
  panel->clipping = Clipping::SoftClip;
  panel->baseClipRegion = {0, 0, 400, 400};
  auto* scroll = sv->AddComponent<UIScrollView>();
  scroll->movement = Movement::Vertical;
  scroll->contentPivot = Pivot::Top;
  Object* content = Cell(sv, "Content", 400, 1000, Pivot::Top);
  (void)content;
  scroll->ResetPosition();
  // The view is 400 high around 0, so its top is at 200. The content hangs from its own top at 0,
  // so the whole object moves up by 200.
  EXPECT_FLOAT_EQ(sv->LocalPosition().y, 200);  // content top at the view top
  // Pull the content down past its top; release springs it back.
  scroll->Press(true);
  scroll->Drag({0, -10});  // arms the drag (smooth start)
  scroll->Drag({0, -150});
  // The arming drag of 10 moves nothing; only the 150 after it counts, giving 200 - 150 = 50.
  EXPECT_FLOAT_EQ(sv->LocalPosition().y, 50);
  scroll->Press(false);
  // Two seconds at 1/60 s a frame, enough for the spring to settle within the tolerance of one
  // unit.
  Frames(120);
  EXPECT_NEAR(sv->LocalPosition().y, 200, 1.0);
  // Clip offset moves against the content so the view stays put on screen.
  EXPECT_NEAR(panel->ClipOffset().y, -200, 1.0);
}

}  // namespace
}  // namespace widgets
