#include <gtest/gtest.h>

#include <cmath>

#include "UITestSupport.h"
#include "ui/ListWidgets.h"
#include "ui/ObjectPool.h"
#include "ui/ValueTweens.h"
#include "widgets/Controls.h"
#include "widgets/ViewTemplate.h"

namespace ui {
namespace {

class ListWidgetsTest : public testing::UITest {
 protected:
  engine::Object* Box(engine::Object* parent, const std::string& name, int w, int h) {
    engine::Object* o = parent->CreateChild(name);
    auto* widget = o->AddComponent<widgets::UIWidget>();
    widget->SetDimensions(w, h);
    return o;
  }
  float Top(engine::Object* table, engine::Object* child) {
    return widgets::CalculateRelativeWidgetBounds(*table, *child, true).Max().y;
  }
};

TEST_F(ListWidgetsTest, StackingTablePutsTopsOneGapApart) {
  engine::Object* t = root_->CreateChild("Table");
  auto* table = t->AddComponent<UITable2>();
  table->interval = 10;
  engine::Object* a = Box(t, "A", 100, 40);
  engine::Object* hidden = Box(t, "Hidden", 100, 30);
  hidden->SetActive(false);
  hidden->SetLocalPosition({0, 999, 0});
  engine::Object* b = Box(t, "B", 100, 60);
  table->Reposition();
  EXPECT_FLOAT_EQ(Top(t, a), 0);
  EXPECT_FLOAT_EQ(Top(t, b), -50);
  EXPECT_FLOAT_EQ(hidden->LocalPosition().y, 999);  // keeps its place, takes no room

  for (engine::Object* c : {a, b}) c->SetActive(false);
  table->RepositionInHere();  // no active child: from 0
  table->includeInactiveObj = true;
  table->Reposition();
  EXPECT_FLOAT_EQ(Top(t, hidden), -50);
}

// A row that grew (a chat line after its translation) pushes the rows below it down by its
// growth; the rows above keep their places; an inactive row is left alone unless included.
TEST_F(ListWidgetsTest, RestackingAroundAGrownRowMovesOnlyTheRowsBelowIt) {
  engine::Object* t = root_->CreateChild("Table");
  auto* table = t->AddComponent<UITable2>();
  table->interval = 10;
  auto row = [&](const char* name, int h) {
    engine::Object* o = Box(t, name, 100, h);
    o->GetComponent<widgets::UIWidget>()->pivot = widgets::Pivot::Top;  // origin at the top
    return o;
  };
  engine::Object* a = row("A", 40);
  engine::Object* b = row("B", 60);
  engine::Object* c = row("C", 30);
  engine::Object* off = row("Off", 20);
  table->Reposition();
  ASSERT_FLOAT_EQ(c->LocalPosition().y, -120);
  ASSERT_FLOAT_EQ(off->LocalPosition().y, -160);
  off->SetActive(false);
  b->GetComponent<widgets::UIWidget>()->SetDimensions(100, 100);
  table->RepositionFromList(b, 40);
  EXPECT_FLOAT_EQ(a->LocalPosition().y, 0);     // above: b + interval + its height
  EXPECT_FLOAT_EQ(b->LocalPosition().y, -50);   // the row itself stays
  EXPECT_FLOAT_EQ(c->LocalPosition().y, -160);  // below: the grown row's bottom less the gap
  EXPECT_FLOAT_EQ(off->LocalPosition().y, -160);
  table->includeInactiveObj = true;
  table->RepositionFromList(b, 0);
  EXPECT_FLOAT_EQ(off->LocalPosition().y, -200);
  // The row moved up: the rows above follow it from its new place.
  b->SetLocalPosition({0, -20, 0});
  table->RepositionFromList(b, 0);
  EXPECT_FLOAT_EQ(a->LocalPosition().y, 30);
}

// The designer's settings check: negative gaps become 0, a panel gives its view width, no width
// means no limit; then the flow is laid out again from freshly collected children.
TEST_F(ListWidgetsTest, TheFlowSettingsCheckClampsAndLaysOut) {
  engine::Object* t = root_->CreateChild("Flow");
  auto* flow = t->AddComponent<UITable_UsingWidth>();
  flow->padding = {-5, -3};
  flow->maxWidthSize = 0;
  engine::Object* one = Box(t, "One", 300, 40);
  flow->CheckSettings();
  EXPECT_FLOAT_EQ(flow->padding.x, 0);
  EXPECT_FLOAT_EQ(flow->padding.y, 0);
  EXPECT_TRUE(std::isinf(flow->maxWidthSize));
  engine::Object* two = Box(t, "Two", 300, 40);  // collected by the next check, not before
  flow->Reposition();
  EXPECT_EQ(flow->placed.size(), 1u);
  flow->CheckSettings();
  ASSERT_EQ(flow->placed.size(), 2u);
  EXPECT_FLOAT_EQ(two->LocalPosition().x, 450);  // one line: no limit
  EXPECT_FLOAT_EQ(one->LocalPosition().y, two->LocalPosition().y);

  auto* panel = root_->CreateChild("Panel")->AddComponent<widgets::UIPanel>();
  panel->clipping = widgets::Clipping::SoftClip;
  panel->baseClipRegion = {0, 0, 500, 400};
  flow->targetPanel = panel->WeakAs<widgets::UIPanel>();
  flow->CheckSettings();
  EXPECT_FLOAT_EQ(flow->maxWidthSize, panel->GetViewSize().x);
  EXPECT_EQ(flow->placed[1].line, 1);  // 600 no longer fits the panel's width
}

// A reel's direction comes from its scroll view: custom movement runs sideways only with a
// custom x above 0.
TEST_F(ListWidgetsTest, ACustomMovementReelWithNoCustomXRunsVertically) {
  for (const float x : {0.0f, 1.0f}) {
    SCOPED_TRACE(x);
    engine::Object* view = root_->CreateChild("Reel");
    view->AddComponent<widgets::UIPanel>();
    auto* scroll = view->AddComponent<widgets::UIScrollView>();
    scroll->movement = widgets::Movement::Custom;
    scroll->customMovement = {x, 1};
    auto* reel = view->CreateChild("Content")->AddComponent<UIWrapContentExt>();
    Frames(1);
    EXPECT_EQ(reel->Horizontal(), x > 0);
  }
}

TEST_F(ListWidgetsTest, FlowPositions) {
  auto xs = UITable_UsingWidth::GetCalculatedPositionList(3, 250, 100, 40, {10, 5});
  ASSERT_EQ(xs.size(), 3u);
  EXPECT_FLOAT_EQ(xs[0].x, 50);
  EXPECT_FLOAT_EQ(xs[1].x, 160);
  EXPECT_FLOAT_EQ(xs[2].x, 50);
  EXPECT_FLOAT_EQ(xs[0].y, -20);
  EXPECT_FLOAT_EQ(xs[2].y, -65);
  EXPECT_TRUE(UITable_UsingWidth::GetCalculatedPositionList(0, 250, 100, 40, {}).empty());

  // A first child wider than the line still goes in, one line gap lower.
  engine::Object* t = root_->CreateChild("Flow");
  auto* flow = t->AddComponent<UITable_UsingWidth>();
  flow->maxWidthSize = 150;
  flow->padding = {10, 5};
  engine::Object* wide = Box(t, "Wide", 200, 40);
  engine::Object* next = Box(t, "Next", 100, 40);
  flow->Reposition();
  EXPECT_FLOAT_EQ(wide->LocalPosition().x, 100);
  EXPECT_FLOAT_EQ(wide->LocalPosition().y, -25);
  EXPECT_FLOAT_EQ(next->LocalPosition().x, 50);
  EXPECT_FLOAT_EQ(next->LocalPosition().y, -70);
  // The wide one keeps the first line to itself; the next one is on the second.
  ASSERT_EQ(flow->placed.size(), 2u);
  EXPECT_EQ(flow->placed[0].line, 0);
  EXPECT_EQ(flow->placed[1].line, 1);
}

// Screens place these lists from templates: each kind takes its settings, and a flow table's
// width of 0 means no limit, as the view designer's check leaves it.
TEST_F(ListWidgetsTest, TemplatesNameTheListKindsWithTheirSettings) {
  RegisterListWidgetKinds();
  engine::Object* o = widgets::ViewTemplates::InstantiateText(*engine_, R"({"name": "L",
    "children": [
      {"name": "Flow", "components": [{"type": "UITable_UsingWidth", "maxWidthSize": 0,
                                       "padding": [-4, 6]}]},
      {"name": "Grid", "components": [{"type": "UIGridExt", "rightToLeft": true,
                                       "maxPerLine": 3, "cellWidth": 120}]},
      {"name": "Wheel", "components": [{"type": "GridCircle", "Radius_Width": 80,
                                        "StartAngle": 45, "counterClockWise": true}]},
      {"name": "Reel", "components": [{"type": "UIWrapContentExt", "itemSize": 90,
                                       "cullContent": false}]},
      {"name": "Stretch", "components": [{"type": "StretchedList", "anchorUpdate": "None",
                                          "leftAnchorTargetObjName": "Left"}]}]})",
                                                              root_);
  ASSERT_NE(o, nullptr);
  auto* flow = o->Find("Flow")->GetComponent<UITable_UsingWidth>();
  ASSERT_NE(flow, nullptr);
  EXPECT_TRUE(std::isinf(flow->maxWidthSize));
  EXPECT_FLOAT_EQ(flow->padding.x, 0);
  EXPECT_FLOAT_EQ(flow->padding.y, 6);
  auto* grid = o->Find("Grid")->GetComponent<UIGridExt>();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->orderType, ObjectOrderType::RightToLeft);
  EXPECT_EQ(grid->maxPerLine, 3);
  EXPECT_FLOAT_EQ(grid->cellWidth, 120);
  auto* wheel = o->Find("Wheel")->GetComponent<GridCircle>();
  ASSERT_NE(wheel, nullptr);
  EXPECT_EQ(wheel->CircleOrder, GridCircleOrder::CounterClockWise);
  EXPECT_FLOAT_EQ(wheel->Radius_Width, 80);
  EXPECT_FLOAT_EQ(wheel->StartAngle, 45);
  auto* reel = o->Find("Reel")->GetComponent<UIWrapContentExt>();
  ASSERT_NE(reel, nullptr);
  EXPECT_EQ(reel->itemSize, 90);
  EXPECT_FALSE(reel->cullContent);
  auto* stretch = o->Find("Stretch")->GetComponent<StretchedList>();
  ASSERT_NE(stretch, nullptr);
  EXPECT_EQ(stretch->anchorUpdate, StretchedList::AnchorUpdate::None);
  EXPECT_EQ(stretch->leftAnchorTargetObjName, "Left");
  EXPECT_EQ(widgets::ViewTemplates::NameOf(*wheel), "GridCircle");
}

TEST_F(ListWidgetsTest, RightToLeftGridAndItsPivotShift) {
  engine::Object* g = root_->CreateChild("Grid");
  auto* grid = g->AddComponent<UIGridExt>();
  grid->orderType = ObjectOrderType::RightToLeft;
  grid->maxPerLine = 3;
  std::vector<engine::Object*> cells;
  for (int i = 0; i < 6; ++i) cells.push_back(g->CreateChild("Cell" + std::to_string(i)));
  grid->Reposition();
  EXPECT_FLOAT_EQ(cells[0]->LocalPosition().x, 0);
  EXPECT_FLOAT_EQ(cells[1]->LocalPosition().x, -200);
  EXPECT_FLOAT_EQ(cells[2]->LocalPosition().x, -400);
  EXPECT_FLOAT_EQ(cells[3]->LocalPosition().y, -200);

  grid->pivot = widgets::Pivot::Center;
  grid->Reposition();
  EXPECT_FLOAT_EQ(cells[0]->LocalPosition().x, 200);  // right by half the used width
  EXPECT_FLOAT_EQ(cells[0]->LocalPosition().y, 100);  // up by half the used height

  // A copy (a row added from a template) is the same kind of grid, still right to left.
  engine::Object* copy = engine_->Instantiate(*g, root_);
  auto* copied = copy->GetComponent<UIGridExt>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->orderType, ObjectOrderType::RightToLeft);
}

TEST_F(ListWidgetsTest, ACellSnapGridMovesEachCellToTheNearestCellCorner) {
  engine::Object* g = root_->CreateChild("Grid");
  auto* grid = g->AddComponent<UIGridExt>();
  grid->arrangement = widgets::Arrangement::CellSnap;
  grid->cellWidth = 100;
  grid->cellHeight = 50;
  engine::Object* near = g->CreateChild("Near");
  near->SetLocalPosition({130, -74, 7});
  // Exactly halfway goes to the even multiple: 150 to 200, 250 to 200, -25 to 0.
  engine::Object* half = g->CreateChild("Half");
  half->SetLocalPosition({150, -25, 0});
  engine::Object* half2 = g->CreateChild("Half2");
  half2->SetLocalPosition({250, 0, 0});
  grid->Reposition();
  EXPECT_FLOAT_EQ(near->LocalPosition().x, 100);
  EXPECT_FLOAT_EQ(near->LocalPosition().y, -50);
  EXPECT_FLOAT_EQ(near->LocalPosition().z, 7);
  EXPECT_FLOAT_EQ(half->LocalPosition().x, 200);
  EXPECT_FLOAT_EQ(half->LocalPosition().y, 0);
  EXPECT_FLOAT_EQ(half2->LocalPosition().x, 200);
}

TEST_F(ListWidgetsTest, AListGroupAddsToItsTableListsItsGridAndEmptiesBoth) {
  engine::Object* row = root_->CreateChild("Row");
  row->AddComponent<widgets::UILabel>();
  auto* table = root_->CreateChild("Table")->AddComponent<widgets::UITable>();
  auto* grid = root_->CreateChild("Grid")->AddComponent<widgets::UIGrid>();
  grid->GetObject().CreateChild("Cell");

  ListGroup both{table, row, grid};
  engine::Object* added = both.Add();
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->Parent(), &table->GetObject());  // adding prefers the table
  EXPECT_NE(both.Add<widgets::UILabel>(), nullptr);
  ASSERT_EQ(both.GetListAll().size(), 1u);  // listing prefers the grid
  EXPECT_EQ(both.GetListAll()[0]->Name(), "Cell");

  ListGroup tableOnly{table, row, nullptr};
  EXPECT_EQ(tableOnly.GetListAll().size(), 2u);
  ListGroup gridOnly{nullptr, row, grid};
  EXPECT_EQ(gridOnly.Add()->Parent(), &grid->GetObject());
  EXPECT_EQ(ListGroup{}.Add(), nullptr);
  EXPECT_TRUE(ListGroup{}.GetListAll().empty());

  both.DestroyChild();
  Frames(1);
  EXPECT_EQ(table->GetObject().ChildCount(), 0);
  EXPECT_EQ(grid->GetObject().ChildCount(), 0);
}

TEST_F(ListWidgetsTest, ACircleOfFourLandsTopRightBottomLeft) {
  engine::Object* c = root_->CreateChild("Circle");
  auto* circle = c->AddComponent<GridCircle>();
  circle->Radius_Width = 100;
  std::vector<engine::Object*> kids;
  for (int i = 0; i < 4; ++i) kids.push_back(c->CreateChild("K"));
  circle->Reposition();
  const float expected[4][2] = {{0, 100}, {100, 0}, {0, -100}, {-100, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(kids[i]->LocalPosition().x, expected[i][0], 1e-3) << i;
    EXPECT_NEAR(kids[i]->LocalPosition().y, expected[i][1], 1e-3) << i;
  }
  circle->CircleOrder = GridCircleOrder::CounterClockWise;
  circle->Reposition();
  circle->Reposition();
  EXPECT_NEAR(kids[1]->LocalPosition().x, -100, 1e-3);
}

TEST_F(ListWidgetsTest, ARepeatButtonFiresWhileHeld) {
  engine::Object* o = root_->CreateChild("Plus");
  o->AddComponent<widgets::UIWidget>()->SetDimensions(50, 50);
  auto* b = o->AddComponent<UIRepeatButton>();
  int fired = 0;
  widgets::EventDelegate::Add(b->onRepeat, [&] { ++fired; });
  widgets::ScreenDriver screen(*engine_);
  ASSERT_TRUE(screen.Press("UI Root/Plus"));
  EXPECT_EQ(fired, 1);  // at once
  Frames(9, 0.05);      // 0.45 s
  EXPECT_EQ(fired, 1);
  Frames(1, 0.05);  // 0.5 s
  EXPECT_EQ(fired, 2);
  Frames(4, 0.05);
  EXPECT_EQ(fired, 6);
  ASSERT_TRUE(screen.Release("UI Root/Plus"));
  Frames(10, 0.05);
  EXPECT_EQ(fired, 6);
}

TEST_F(ListWidgetsTest, TheThumbFollowsTheBarsValue) {
  engine::Object* o = root_->CreateChild("Bar");
  auto* bar = o->AddComponent<widgets::UIProgressBar>();
  bar->thumb = o->CreateChild("Thumb");
  auto* ctr = o->AddComponent<UIProgressThumbCtr>();
  bar->SetValue(0);
  Frames(1);
  EXPECT_FALSE(bar->thumb->ActiveSelf());
  bar->SetValue(1);
  EXPECT_TRUE(bar->thumb->ActiveSelf());
  ctr->notActiveFull = true;
  bar->SetValue(0.99f);
  bar->SetValue(1);
  EXPECT_FALSE(bar->thumb->ActiveSelf());

  ctr->controlActive = true;
  ctr->SetThumbEnable(true);
  bar->SetValue(0.5f);
  EXPECT_TRUE(bar->thumb->ActiveSelf());
  ctr->SetThumbEnable(false);
  EXPECT_TRUE(bar->thumb->ActiveSelf());  // not before the next change
  bar->SetValue(0.6f);
  EXPECT_FALSE(bar->thumb->ActiveSelf());

  ProgressUI progress;
  ListGroup group;
  EXPECT_EQ(group.Add(), nullptr);
}

class ValueComponentsTest : public ListWidgetsTest {};

TEST_F(ValueComponentsTest, SpriteAndFillAndGreyFollowTheirValues) {
  engine::Object* o = root_->CreateChild("Button");
  auto* sprite = o->AddComponent<widgets::UISprite>();
  auto* tex = o->AddComponent<widgets::UITexture>();
  TweenUISprite::Begin(*o, 0.5f, "btn_off", "btn_on");
  Frames(5);
  EXPECT_EQ(sprite->SpriteName(), "btn_off");
  Frames(15);
  EXPECT_EQ(sprite->SpriteName(), "btn_on");

  auto* fill = o->AddComponent<FillAmountController>();
  fill->fillAmount = 0.25f;
  Frames(1);
  EXPECT_FLOAT_EQ(sprite->FillAmount(), 0.25f);

  TweenGrayScale::Begin(*o, 0, 1);
  EXPECT_TRUE(tex->grey);
  TweenGrayScale::Begin(*o, 0, 0);
  EXPECT_FALSE(tex->grey);

  // A fixed blend waits while the texture has no picture to draw, trying every frame; once it
  // can, it greys the picture and, set to, leaves.
  const std::string picture = tex->mainTexture;
  tex->mainTexture.clear();
  auto* fixed = o->AddComponent<GrayScaleValue>();
  fixed->GrayScaleBlend = 1;
  Frames(2);
  EXPECT_FALSE(tex->grey);
  EXPECT_NE(o->GetComponent<GrayScaleValue>(), nullptr);
  tex->mainTexture = picture.empty() ? "LordImage/portrait" : picture;
  Frames(1);
  EXPECT_TRUE(tex->grey);
  EXPECT_EQ(o->GetComponent<GrayScaleValue>(), nullptr);
}

TEST_F(ValueComponentsTest, AStretchedListSpansItsNamedTargets) {
  engine::Object* a = Box(root_, "LeftEdge", 100, 100);
  a->SetLocalPosition({-500, 0, 0});
  engine::Object* b = Box(root_, "LeftEdge", 100, 100);  // found last: it wins
  b->SetLocalPosition({-300, 0, 0});
  engine::Object* r = Box(root_, "RightEdge", 100, 100);
  r->SetLocalPosition({300, 0, 0});
  engine::Object* list = Box(root_, "List", 10, 50);
  auto* s = list->AddComponent<StretchedList>();
  s->leftAnchorTargetObjName = "LeftEdge";
  s->rightAnchorTargetObjName = "RightEdge";
  s->intervalFromSide1 = 10;
  s->intervalFromSide2 = 20;
  s->Reposition();
  // From -350 + 10 to 350 - 20.
  EXPECT_EQ(list->GetComponent<widgets::UIWidget>()->Width(), 670);

  // A row anchored 5 in from both ends of the list follows it only with resetChildWidget.
  auto* row = Box(list, "Row", 10, 10)->GetComponent<widgets::UIWidget>();
  row->leftAnchor.Set(list, 0, 5);
  row->rightAnchor.Set(list, 1, -5);
  row->updateAnchors = widgets::AnchorUpdate::OnStart;
  r->SetLocalPosition({400, 0, 0});
  s->Reposition();
  EXPECT_EQ(list->GetComponent<widgets::UIWidget>()->Width(), 770);
  EXPECT_EQ(row->Width(), 10);
  s->resetChildWidget = true;
  s->Reposition();
  EXPECT_EQ(row->Width(), 760);
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

class GridFitTest : public testing::UITest {};

TEST_F(GridFitTest, AScreenWideGridTakesAsManyColumnsAsFit) {
  engine::Object* view = root_->CreateChild("Scroll");
  auto* panel = view->AddComponent<widgets::UIPanel>();
  panel->clipping = widgets::Clipping::SoftClip;
  panel->baseClipRegion = {0, 0, 1280, 600};
  view->AddComponent<widgets::UIScrollView>()->movement = widgets::Movement::Horizontal;
  engine::Object* g = view->CreateChild("Grid");
  g->SetActive(false);
  auto* grid = g->AddComponent<widgets::UIGrid>();
  grid->cellWidth = 300;
  grid->cellHeight = 100;
  g->AddComponent<GridContentAutoSetter>();
  g->SetActive(true);
  Frames(1);
  EXPECT_EQ(grid->maxPerLine, 4);  // 1280 / 300
  EXPECT_EQ(view->GetComponent<widgets::UIScrollView>()->movement, widgets::Movement::Vertical);
  EXPECT_FLOAT_EQ(g->LocalPosition().x, -450);
  EXPECT_FLOAT_EQ(g->LocalPosition().y, 250);

  // A cell wider than the screen: no cell fits a line, which the grid reads as no limit.
  engine::Object* wide = view->CreateChild("WideGrid");
  wide->SetActive(false);
  auto* wideGrid = wide->AddComponent<widgets::UIGrid>();
  wideGrid->cellWidth = 2000;
  wideGrid->cellHeight = 100;
  wideGrid->maxPerLine = 3;
  wide->AddComponent<GridContentAutoSetter>();
  wide->SetActive(true);
  Frames(1);
  EXPECT_EQ(wideGrid->maxPerLine, 0);
}

// Short content is centred from the first frame (not only after its size changes); content
// that grows past the clip goes to the top.
// A clip region of no size measures the content against the whole screen size each way (a panel
// without clipping reports the screen itself as its region, so it measures against half of it).
TEST_F(GridFitTest, AClipOfNoSizeMeasuresAgainstTheWholeScreen) {
  engine::Object* view = root_->CreateChild("Scroll");
  view->SetActive(false);
  auto* panel = view->AddComponent<widgets::UIPanel>();
  panel->clipping = widgets::Clipping::SoftClip;
  panel->baseClipRegion = {0, 0, 0, 0};
  auto* scroll = view->AddComponent<widgets::UIScrollView>();
  scroll->movement = widgets::Movement::Vertical;
  auto* box = view->CreateChild("Content")->AddComponent<widgets::UIWidget>();
  const engine::Vec2 screen = widgets::ScreenSizeInUnits(*view);
  box->SetDimensions(100, static_cast<int>(screen.y * 1.5f));  // past half the screen each way
  auto* pivot = view->AddComponent<AutoScrollViewPivot>();
  view->SetActive(true);
  Frames(1);
  EXPECT_FALSE(pivot->curFit);
  box->SetDimensions(100, static_cast<int>(screen.y * 2.5f));
  Frames(1);
  EXPECT_TRUE(pivot->curFit);
}

TEST_F(GridFitTest, AScrollViewCentresShortContentAndTopsLongContent) {
  engine::Object* view = root_->CreateChild("Scroll");
  view->SetActive(false);
  auto* panel = view->AddComponent<widgets::UIPanel>();
  panel->clipping = widgets::Clipping::SoftClip;
  panel->baseClipRegion = {0, 0, 400, 400};
  auto* scroll = view->AddComponent<widgets::UIScrollView>();
  scroll->movement = widgets::Movement::Vertical;
  engine::Object* content = view->CreateChild("Content");
  auto* box = content->AddComponent<widgets::UIWidget>();
  box->pivot = widgets::Pivot::Top;  // grows and shrinks downwards, as a list does
  box->SetDimensions(100, 100);
  auto* pivot = view->AddComponent<AutoScrollViewPivot>();
  view->SetActive(true);
  Frames(1);
  EXPECT_FALSE(pivot->curFit);
  EXPECT_EQ(scroll->contentPivot, widgets::Pivot::Center);
  // Nobody tells the scroll view its content changed: the check reads the content as it is now.
  box->SetDimensions(100, 900);
  Frames(1);
  EXPECT_TRUE(pivot->curFit);
  EXPECT_EQ(scroll->contentPivot, widgets::Pivot::TopLeft);
  box->SetDimensions(100, 100);
  Frames(1);
  EXPECT_FALSE(pivot->curFit);
  EXPECT_EQ(scroll->contentPivot, widgets::Pivot::Center);
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

class EdgeFilledListTest : public testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    engine::Object* view = root_->CreateChild("View");
    top_ = view->CreateChild("Top");
    top_->SetLocalPosition({0, 300, 0});
    engine::Object* bottom = view->CreateChild("Bottom");
    bottom->SetLocalPosition({0, -300, 0});
    content_ = view->CreateChild("Content");
    scroll_ = content_->AddComponent<MailRecyclingScroll>();
    scroll_->top = top_->Weak();
    scroll_->bottom = bottom->Weak();
    scroll_->content = content_->Weak();
    scroll_->listInterval = 10;
    scroll_->emptyInterval = 20;
  }
  engine::Object* Row(const std::string& name, int height, widgets::Pivot pivot) {
    engine::Object* o = content_->CreateChild(name);
    auto* widget = o->AddComponent<widgets::UIWidget>();
    widget->pivot = pivot;
    widget->SetDimensions(100, height);
    return o;
  }
  widgets::Bounds InContent(engine::Object* row) {
    return widgets::CalculateRelativeWidgetBounds(*content_, *row, true);
  }
  engine::Object* top_ = nullptr;
  engine::Object* content_ = nullptr;
  MailRecyclingScroll* scroll_ = nullptr;
};

TEST_F(EdgeFilledListTest, ReportsBothGapsOfOneRowAndPlacesNewRowsOneIntervalAway) {
  engine::Object* first = Row("First", 100, widgets::Pivot::Center);
  std::vector<std::string> calls;
  scroll_->topEmptyEvent = [&](engine::Object* r) { calls.push_back("top " + r->Name()); };
  Frames(1);
  EXPECT_TRUE(calls.empty());  // idle while a callback is missing
  scroll_->bottomEmptyEvent = [&](engine::Object* r) { calls.push_back("bottom " + r->Name()); };
  Frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"top First", "bottom First"}));

  // Another height and pivot: the new row's edge still lies exactly one interval away.
  engine::Object* above = Row("Above", 60, widgets::Pivot::Bottom);
  scroll_->AddTopList(above);
  EXPECT_FLOAT_EQ(InContent(above).Min().y, InContent(first).Max().y + 10);
  engine::Object* below = Row("Below", 40, widgets::Pivot::Top);
  scroll_->AddBottomList(below);
  EXPECT_FLOAT_EQ(InContent(below).Max().y, InContent(first).Min().y - 10);

  // Rows far outside the markers are switched off; the rest stay.
  below->SetLocalPosition({0, -100000, 0});
  Frames(1);
  EXPECT_FALSE(below->ActiveSelf());
  EXPECT_TRUE(first->ActiveSelf());
  EXPECT_TRUE(above->ActiveSelf());
}

TEST_F(EdgeFilledListTest, ARecycledRowFollowsItsAnchorsBeforeItIsPlaced) {
  engine::Object* first = Row("First", 100, widgets::Pivot::Center);
  // A row whose frame reaches 30 below its body: the body grew for its new text, the frame has
  // not followed yet.
  engine::Object* row = content_->CreateChild("Recycled");
  auto* body = row->CreateChild("Body")->AddComponent<widgets::UIWidget>();
  body->pivot = widgets::Pivot::Top;
  body->SetDimensions(100, 100);
  auto* frame = row->CreateChild("Frame")->AddComponent<widgets::UIWidget>();
  frame->SetAnchor(&body->GetObject(), 0, 0, 0, -30, 1, 0, 1, 0);
  frame->UpdateAnchors();
  body->SetDimensions(100, 200);
  scroll_->AddBottomList(row);
  EXPECT_FLOAT_EQ(InContent(row).size.y, 230);
  EXPECT_FLOAT_EQ(InContent(row).Max().y, InContent(first).Min().y - 10);
  scroll_->AddTopList(row);
  EXPECT_FLOAT_EQ(InContent(row).Min().y, InContent(first).Max().y + 10);
}

// A row added to an empty list keeps the place it was given: there is no row to stand against.
// The components of the rows are found switched off or not.
TEST_F(EdgeFilledListTest, AFirstRowKeepsItsPlaceAndEveryRowsComponentIsFound) {
  engine::Object* only = Row("Only", 100, widgets::Pivot::Center);
  only->SetLocalPosition({0, 77, 0});
  scroll_->AddTopList(only);
  EXPECT_FLOAT_EQ(only->LocalPosition().y, 77);
  scroll_->AddBottomList(only);
  EXPECT_FLOAT_EQ(only->LocalPosition().y, 77);
  Row("Off", 50, widgets::Pivot::Center)->SetActive(false);
  EXPECT_EQ(scroll_->GetAllComponent<widgets::UIWidget>().size(), 2u);
}

// Rows from a pool: a row whose lower edge is exactly 1.2 world units above the top marker stays,
// one a little further is switched off and goes back to the pool; the position tests read the
// row against the markers.
TEST_F(EdgeFilledListTest, PooledRowsKeepTheMarginAndAnswerThePositionTests) {
  engine::Object* holder = content_->CreateChild("Pool");
  engine::Object* cell = holder->CreateChild("Cell");
  cell->AddComponent<widgets::UIWidget>()->SetDimensions(100, 100);
  cell->SetActive(false);
  auto* pool = holder->AddComponent<ObjectPool>();
  pool->Objects = {cell->Weak()};
  pool->target = content_->Weak();
  scroll_->objectPool = pool->WeakAs<ObjectPool>();
  scroll_->topEmptyEvent = [](engine::Object*) {};
  scroll_->bottomEmptyEvent = [](engine::Object*) {};
  engine::Object* edge = pool->GetObject(0, true);
  engine::Object* beyond = pool->GetObject(0, true);
  engine::Object* inside = pool->GetObject(0, true);
  const float topY = top_->Position().y;
  const auto lowerEdgeAt = [](engine::Object* row, float worldY) {
    const float below = row->Position().y - widgets::CalculateAbsoluteWidgetBounds(*row).Min().y;
    row->SetPosition({0, worldY + below, 0});
  };
  lowerEdgeAt(edge, topY + 1.2f);
  lowerEdgeAt(beyond, topY + 1.25f);
  inside->SetLocalPosition({0, 0, 0});
  Frames(1);
  EXPECT_TRUE(edge->ActiveSelf());
  EXPECT_FALSE(beyond->ActiveSelf());
  EXPECT_EQ(pool->GetActiveObjectListAll().size(), 2u);

  // A row 100 high whose top is 30 above the top marker: 30 % sticks out.
  lowerEdgeAt(inside, topY - 70);
  EXPECT_FALSE(scroll_->CheckCurrentState(inside, true, 30));
  EXPECT_TRUE(scroll_->CheckCurrentState(inside, true, 31));
  EXPECT_TRUE(scroll_->CheckShowCurrentState(inside, true));  // its lower edge is below the top
  lowerEdgeAt(inside, topY + 0.5f);
  EXPECT_FALSE(scroll_->CheckShowCurrentState(inside, true));
  EXPECT_EQ(scroll_->GetAllComponent<ObjectPool>().size(), 1u);
}

}  // namespace
}  // namespace ui
