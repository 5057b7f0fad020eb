/*
 * Lays out and drives the UI's lists: tables and grids that position children from measured bounds
 * or cell sizes, helpers that wrap, fit or pivot scrolled content, progress bars, a button that
 * repeats while held, and a mail list that recycles its rows. Y grows upward, so the next row down
 * has a smaller y. In the mail list, CheckEdges hides rows that have left the view and calls back
 * for rows at an open end, while AddTopList and AddBottomList put a row against the outermost
 * active one. RegisterListWidgetKinds makes the layouts available to view templates by name and
 * adds their results to the screen dump.
 */
#include "ui/ListWidgets.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

#include "base/Format.h"
#include "core/Debug.h"
#include "engine/Engine.h"
#include "engine/Screen.h"
#include "rules/text/TimeUtils.h"
#include "ui/ObjectPool.h"
#include "ui/ValueTweens.h"
#include "widgets/Label.h"
#include "widgets/ScreenDump.h"
#include "widgets/Tween.h"
#include "widgets/UICamera.h"
#include "widgets/ViewTemplate.h"

namespace ui {

using engine::Object;
using engine::Vec3;

// ---------------------------------------------------------------------------------------------
// UITable2

widgets::Bounds UITable2::Measure(const Object& child) const {
  // Bounds are in the table's own space, the same space as a direct child's LocalPosition, so the
  // two can be added and subtracted.
  return widgets::CalculateRelativeWidgetBounds(GetObject(), child, includeInactiveObj);
}

void UITable2::RepositionFromY(float y) {
  for (Object* child : GetObject().Children()) {
    // A child that is not taken leaves no gap, since y is not advanced for it.
    if (!Takes(*child)) continue;
    widgets::Bounds b = Measure(*child);
    Vec3 p = child->LocalPosition();
    // y is where the child's top edge must land; the bracket is how far that edge lies above the
    // child's position, so any pivot works. With y 100, a child at 0 whose bounds reach up to 20
    // moves to 80.
    p.y = y - (b.Max().y - p.y);
    child->SetLocalPosition(p);
    // The next top edge lies one height and one gap lower: from 100, a child 40 high and an
    // interval of 5 give 55.
    y -= b.size.y + interval;
  }
}

void UITable2::RepositionInHere() {
  const auto& kids = GetObject().Children();
  if (kids.empty()) return;
  float start = 0;
  // With inactive children included, the first in child order gives the start. Otherwise it is the
  // highest active one on screen, and with none active the start stays 0.
  if (includeInactiveObj) {
    start = Measure(*kids.front()).center.y;
  } else {
    std::vector<Object*> sorted(kids.begin(), kids.end());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](Object* a, Object* b) { return a->Position().y > b->Position().y; });
    for (Object* c : sorted) {
      if (c->ActiveSelf()) {
        start = Measure(*c).center.y;
        break;
      }
    }
  }
  // The start may come from the highest child, but the stacking itself follows child order.
  RepositionFromY(start);
}

// Keeps the given row where it is and restacks the others around it, for instance after its height
// has changed: first those below it, going down, then those above it, going up. World heights
// decide which side a child is on; local positions are what gets written.
void UITable2::RepositionFromList(Object* row, float) {
  if (!row) return;
  std::vector<Object*> sorted(GetObject().Children().begin(), GetObject().Children().end());
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](Object* a, Object* b) { return a->Position().y > b->Position().y; });
  // Taken once, before anything moves. The row itself is never moved, so the height stays a valid
  // divider for both passes.
  float rowHeight = row->Position().y;
  // The value goes straight into the next child's position, so this stacking expects rows whose
  // position is their top edge. A row at 0 that is 40 high, with an interval of 5, puts the next
  // one at -45.
  float a = Measure(*row).Min().y - interval;
  for (Object* c : sorted) {
    // The list runs from top to bottom, so the children below are met nearest first. One at
    // exactly the row's height is taken by this pass.
    if (c == row || c->Position().y > rowHeight || !Takes(*c)) continue;
    Vec3 p = c->LocalPosition();
    p.y = a;
    c->SetLocalPosition(p);
    a = Measure(*c).Min().y - interval;
  }
  float b = row->LocalPosition().y;
  // Walked backwards, so the children above are also met nearest first.
  for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) {
    Object* c = *it;
    if (c == row || c->Position().y < rowHeight || !Takes(*c)) continue;
    // The child's own height is added because its position is its top edge: above a row at 0, a
    // child 30 high with an interval of 5 goes to 35 and ends at 5.
    b = b + interval + Measure(*c).size.y;
    Vec3 p = c->LocalPosition();
    p.y = b;
    c->SetLocalPosition(p);
  }
}

// ---------------------------------------------------------------------------------------------
// UITable_UsingWidth

void UITable_UsingWidth::Reposition() {
  // The list is collected once and then reused; CheckSettings empties it so that the next run
  // collects the children anew.
  if (children.empty()) {
    for (Object* c : GetObject().Children())
      if (c) children.push_back(c);
  }
  // h is the tallest child of the line so far, t the distance down to the line's top, w the width
  // used and u the next child's left edge.
  float h = 0, t = 0, w = 0, u = 0;
  int line = 0;
  placed.clear();
  for (Object* c : children) {
    if (hideInactive && !c->ActiveSelf()) continue;
    widgets::Bounds b = widgets::CalculateRelativeWidgetBounds(*c, !hideInactive);
    // With a limit of 300, padding 10 and children 100 wide, the sums are 110, 220 and 330, so the
    // third child starts a new line.
    if (maxWidthSize < padding.x + w + b.size.x) {
      // Must come before h is cleared, since the finished line's tallest child decides how far
      // down the next one starts.
      t += h + padding.y;
      h = w = u = 0;
      // A first child too wide for a line still starts on the first.
      if (!placed.empty()) ++line;
    }
    placed.push_back({c->Weak(), line});
    Vec3 e = b.Extents();
    // The bounds are relative to the child itself, so taking off their centre cancels its pivot:
    // the left edge lands on u and the top edge on -t.
    c->SetLocalPosition({u + e.x - b.center.x, -(t + e.y + b.center.y), 0});
    w += b.size.x + padding.x;
    u += b.size.x + padding.x;
    h = std::max(h, b.size.y);
  }
}

void UITable_UsingWidth::CheckSettings() {
  // Emptied so that Reposition collects the current children instead of reusing the old list.
  children.clear();
  padding.x = std::max(padding.x, 0.f);
  padding.y = std::max(padding.y, 0.f);
  // A target panel overrides the configured width with that of its view.
  if (auto* p = targetPanel.Get()) maxWidthSize = p->GetViewSize().x;
  // An infinite limit makes the wrap test false for every finite width, so all children stay on
  // one line.
  if (maxWidthSize <= 0) maxWidthSize = std::numeric_limits<float>::infinity();
  Reposition();
}

// Works out the same flow for equal items without needing any objects, and returns their centres.
// Three items of 100 by 40 with padding 10 by 10 in a width of 250 give (50, -20), (160, -20) and
// (50, -70).
std::vector<Vec3> UITable_UsingWidth::GetCalculatedPositionList(int count, float totalWidth,
                                                                float itemWidth, float itemHeight,
                                                                engine::Vec2 pad) {
  std::vector<Vec3> out;
  if (count <= 0) return out;
  float y = itemHeight / 2, nextX = itemWidth / 2, w = 0;
  for (int i = 0; i < count; ++i) {
    float x = nextX;
    bool wrap = totalWidth < pad.x + w + itemWidth;
    if (wrap) {
      y += pad.y + itemHeight;
      x = itemWidth / 2;
    }
    out.push_back({x, -y, 0});
    nextX = x + pad.x + itemWidth;
    // After a wrap the used width starts again with the item just placed, not with zero.
    w = wrap ? pad.x + itemWidth : w + pad.x + itemWidth;
  }
  return out;
}

// ---------------------------------------------------------------------------------------------
// UIGridExt

void UIGridExt::ResetPosition(const std::vector<Object*>& list) {
  // This call fulfils any pending request, so the flag is cleared to avoid a second layout.
  repositionNow = false;
  // c counts cells within a line and L counts lines; the maxima keep the highest index of each for
  // the pivot shift.
  int c = 0, L = 0, maxC = 0, maxL = 0;
  // The enum's numeric value is the factor on x, so its values carry meaning and cannot be
  // renumbered freely.
  float order = static_cast<float>(static_cast<int>(orderType));
  for (Object* cell : list) {
    Vec3 pos = cell->LocalPosition();
    if (arrangement == widgets::Arrangement::CellSnap) {
      // Snapping moves a cell to the nearest multiple of the cell size instead of numbering it:
      // with cells 100 wide, 130 becomes 100 and 170 becomes 200. A size of 0 leaves that axis
      // alone and avoids a division by zero.
      if (cellWidth > 0) pos.x = std::nearbyint(pos.x / cellWidth) * cellWidth;
      if (cellHeight > 0) pos.y = std::nearbyint(pos.y / cellHeight) * cellHeight;
    } else if (arrangement == widgets::Arrangement::Horizontal) {
      pos = {static_cast<float>(c) * cellWidth * order, -static_cast<float>(L) * cellHeight, pos.z};
    } else {
      // The roles are swapped here: cells run downward and each new line starts one column further
      // along.
      pos = {static_cast<float>(L) * cellWidth * order, -static_cast<float>(c) * cellHeight, pos.z};
    }
    Place(cell, pos);
    maxC = std::max(maxC, c);
    maxL = std::max(maxL, L);
    ++c;
    // With maxPerLine at 0 the line never ends, so all cells share one row or column.
    if (maxPerLine > 0 && c >= maxPerLine) {
      c = 0;
      ++L;
    }
  }
  // The cells were laid out from the top-left corner, so this pivot needs no shift.
  if (pivot == widgets::Pivot::TopLeft) return;
  engine::Vec2 po = widgets::GetPivotOffset(pivot);
  bool horizontal = arrangement == widgets::Arrangement::Horizontal;
  // The maxima are indices, not counts, so the shift spans first to last cell centre. Three
  // columns of 100 with a centred pivot give 0.5 * 2 * 100 = 100, which moves the columns from 0,
  // 100, 200 to -100, 0, 100.
  float fx = po.x * static_cast<float>(horizontal ? maxC : maxL) * cellWidth;
  float fy = -(1 - po.y) * static_cast<float>(horizontal ? maxL : maxC) * cellHeight;
  Vec3 shift{-fx * order, -fy, 0};
  for (Object* child : GetObject().Children()) {
    auto* sp = child->GetComponent<widgets::SpringPosition>();
    if (sp && sp->Enabled()) {
      // A child still springing gets its target moved instead; changing its position would be
      // undone as the spring pulls it to the old target.
      sp->target = sp->target + shift;
    } else {
      child->SetLocalPosition(child->LocalPosition() + shift);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// UIWrapContentExt

bool UIWrapContentExt::CacheScrollView() {
  mPanel = GetObject().GetComponentInParent<widgets::UIPanel>(true);
  mScroll = mPanel ? mPanel->GetObject().GetComponent<widgets::UIScrollView>() : nullptr;
  if (!mScroll) return false;
  switch (mScroll->movement) {
    case widgets::Movement::Horizontal:
      mHorizontal = true;
      break;
    case widgets::Movement::Vertical:
      mHorizontal = false;
      break;
    case widgets::Movement::Custom:
      // A custom movement counts as horizontal as soon as it has a positive x part, whatever its y
      // part.
      mHorizontal = mScroll->customMovement.x > 0;
      break;
    default:
      return false;
  }
  auto self = WeakAs<UIWrapContentExt>();
  // Scrolling moves the clip region, so items are wrapped again on each such move. The weak handle
  // covers a panel that outlives this component.
  mPanel->onClipMove = [self](widgets::UIPanel&) {
    if (auto* w = self.Get()) w->WrapContent();
  };
  return true;
}

void UIWrapContentExt::MoveContent(float d) {
  if (!mPanel) return;
  Object& p = mPanel->GetObject();
  engine::Vec2 co = mPanel->ClipOffset();
  if (mHorizontal) {
    p.SetLocalPosition(p.LocalPosition() + Vec3{d, 0, 0});
    // The clip offset moves against the panel, so the visible window stays put while the content
    // travels. With d at 50 the panel goes to 50 and the offset to -50, which leaves the window's
    // centre at 0.
    mPanel->SetClipOffset({co.x - d, co.y});
  } else {
    p.SetLocalPosition(p.LocalPosition() + Vec3{0, d, 0});
    mPanel->SetClipOffset({co.x, co.y - d});
  }
  WrapContent();
}

void UIWrapContentExt::MoveContentReset() {
  if (!mPanel) return;
  Object& p = mPanel->GetObject();
  Vec3 lp = p.LocalPosition();
  engine::Vec2 co = mPanel->ClipOffset();
  // Only the scroll axis returns to zero, for panel and clip offset together; the other axis keeps
  // its place.
  if (mHorizontal) {
    p.SetLocalPosition({0, lp.y, lp.z});
    mPanel->SetClipOffset({0, co.y});
  } else {
    p.SetLocalPosition({lp.x, 0, lp.z});
    mPanel->SetClipOffset({co.x, 0});
  }
  // Items wrapped for the old offset would otherwise lie outside the window that has just moved
  // back.
  WrapContent();
}

// ---------------------------------------------------------------------------------------------
// GridContentAutoSetter

void GridContentAutoSetter::Start() {
  auto* root = GetObject().GetComponentInParent<widgets::UIRoot>(true);
  auto* grid = GetObject().GetComponent<widgets::UIGrid>();
  auto* scroll = GetObject().GetComponentInParent<widgets::UIScrollView>(true);
  widgets::UIPanel* panel = scroll ? scroll->Panel() : nullptr;
  // All four are needed for the sums below; if one is missing, the grid keeps its template layout.
  if (!root || !grid || !scroll || !panel) {
    core::Debug::Log(GetObject().Name() + ": scroll view target not found");
    return;
  }
  auto* area = panel->GetObject().GetComponent<widgets::UIWidget>();
  // The anchor offsets are the margins between the scroll area and the screen. Without a widget on
  // the panel they count as 0, so the area is the full screen.
  float top = area ? static_cast<float>(area->topAnchor.absolute) : 0;
  float bottom = area ? static_cast<float>(area->bottomAnchor.absolute) : 0;
  float left = area ? static_cast<float>(area->leftAnchor.absolute) : 0;
  float right = area ? static_cast<float>(area->rightAnchor.absolute) : 0;
  auto h = static_cast<float>(root->ActiveHeight());
  const engine::Screen& screen = GetEngine().GetScreen();
  // Top and right offsets are added, bottom and left ones subtracted: a height of 1280 with top
  // -100 and bottom 80 leaves 1100.
  scrollViewHeight = h + top - bottom;
  scrollViewWidth =
      h * static_cast<float>(screen.Width()) / static_cast<float>(screen.Height()) - left + right;
  // Set before the grid checks, so the view scrolls vertically even if the grid is then refused.
  scroll->movement = widgets::Movement::Vertical;
  if (grid->arrangement != widgets::Arrangement::Horizontal) {
    core::Debug::LogError(GetObject().Name() + ": a grid that is not horizontal is not fitted",
                          &GetObject());
    return;
  }
  if (grid->pivot != widgets::Pivot::TopLeft) {
    core::Debug::LogError(GetObject().Name() + ": a grid whose pivot is not top-left is not fitted",
                          &GetObject());
    return;
  }
  // The cast drops the fraction, so only whole columns count: a width of 680 with cells of 160
  // gives 4.
  int n = static_cast<int>(scrollViewWidth / grid->cellWidth);
  grid->maxPerLine = n;
  // Centres the columns and puts the first row half a cell below the view's top. Four columns of
  // 160 start at -240 and end at 240. This relies on the top-left pivot checked above, where the
  // grid's origin is the first cell's centre.
  grid->GetObject().SetLocalPosition({-(static_cast<float>(n) - 1) * grid->cellWidth / 2,
                                      panel->GetViewSize().y / 2 - grid->cellHeight / 2, 0});
  // The grid goes first, because the scroll view takes its position from the bounds of the cells
  // as they now lie.
  grid->Reposition();
  scroll->ResetPosition();
}

// ---------------------------------------------------------------------------------------------
// GridCircle

void GridCircle::Reposition() {
  // Overwrites Radius_Height itself, so its earlier value is lost once OnlyUseWidth has been
  // applied.
  if (OnlyUseWidth) Radius_Height = Radius_Width;
  const auto& kids = GetObject().Children();
  if (kids.empty()) return;
  Vec3 centre = GetObject().Position();
  float sx = CircleOrder == GridCircleOrder::CounterClockWise ? -1.f : 1.f;
  // Every child takes a share of the angle, inactive ones included.
  float n = static_cast<float>(kids.size());
  for (std::size_t i = 0; i < kids.size(); ++i) {
    float a =
        (TotalAngle / n * static_cast<float>(i) + StartAngle) * std::numbers::pi_v<float> / 180.f;
    // Angle 0 points straight up and grows clockwise; sx mirrors it for the other order.
    // Radius_Height scales the x offset and Radius_Width the y offset, both in world units because
    // world positions are written.
    kids[i]->SetPosition({centre.x + sx * Radius_Height * std::sin(a),
                          centre.y + Radius_Width * std::cos(a), centre.z});
  }
}

// ---------------------------------------------------------------------------------------------
// AutoScrollViewPivot

bool AutoScrollViewPivot::isFit() {
  auto* panel = GetObject().GetComponent<widgets::UIPanel>();
  auto* scroll = GetObject().GetComponent<widgets::UIScrollView>();
  if (!panel || !scroll) return false;
  engine::Rect clip = panel->FinalClipRegion();
  engine::Vec2 screen = widgets::ScreenSizeInUnits(GetObject());
  // A clip size of 0 gives no edge to compare with on that axis, so the screen's size is used
  // instead.
  float hw = clip.width != 0 ? clip.width / 2 : screen.x;
  float hh = clip.height != 0 ? clip.height / 2 : screen.y;
  // Rows change size and number without telling the scroll view: measure them every time.
  scroll->InvalidateBounds();
  const widgets::Bounds& b = scroll->GetBounds();
  // The region's x and y serve as its centre, with hw and hh reaching to either side. Overflow on
  // an axis that cannot scroll is ignored.
  bool h = scroll->CanMoveHorizontally() && (b.Min().x < clip.x - hw || b.Max().x > clip.x + hw);
  bool v = scroll->CanMoveVertically() && (b.Min().y < clip.y - hh || b.Max().y > clip.y + hh);
  return h || v;
}

void AutoScrollViewPivot::LateUpdate() {
  bool fit = isFit();
  // Applied only when the answer changes, since Apply resets the scroll position and would undo
  // the player's scrolling if it ran every frame.
  if (fit != curFit) Apply(fit);
}

void AutoScrollViewPivot::Apply(bool fit) {
  curFit = fit;
  auto* scroll = GetObject().GetComponent<widgets::UIScrollView>();
  if (!scroll) return;
  // The pivot must be set before the reset, which uses it to place the content.
  scroll->contentPivot = fit ? overSize_Pivot : underSize_Pivot;
  scroll->ResetPosition();
}

// ---------------------------------------------------------------------------------------------
// ListGroup

void ListGroup::Reposition() {
  // Either holder may be unset; if both are there, both are laid out.
  if (table) table->Reposition();
  if (grid) grid->Reposition();
}

void ListGroup::RepositionScrollView() {
  engine::Component* holder = grid ? static_cast<engine::Component*>(grid) : table;
  if (!holder) return;
  if (auto* s = holder->GetObject().GetComponentInParent<widgets::UIScrollView>(true))
    s->ResetPosition();
}

engine::Object* ListGroup::Add() {
  engine::Component* holder = table ? static_cast<engine::Component*>(table) : grid;
  if (!holder || !list) return nullptr;
  // list is the template that gets cloned under the holder. Nothing is laid out here, so
  // Reposition has to follow once the rows are added.
  return holder->GetEngine().Instantiate(*list, &holder->GetObject());
}

std::vector<engine::Object*> ListGroup::GetListAll() const {
  engine::Component* holder = grid ? static_cast<engine::Component*>(grid) : table;
  if (!holder) return {};
  // Returned by value, so a caller may remove children while walking the result. Inactive ones are
  // included.
  return holder->GetObject().Children();
}

void ListGroup::DestroyChild() {
  for (engine::Component* holder :
       {static_cast<engine::Component*>(table), static_cast<engine::Component*>(grid)}) {
    if (!holder) continue;
    holder->GetEngine().DestroyChildren(&holder->GetObject());
  }
}

// ---------------------------------------------------------------------------------------------
// Progress bars

void UIProgressThumbCtr::Start() {
  progressBar = GetObject().GetComponent<widgets::UIProgressBar>();
  if (!progressBar || !progressBar->thumb) return;
  // Kept as a weak handle, so Refresh does nothing once the thumb has been destroyed.
  thumbObj = progressBar->thumb->Weak();
  // Run once before subscribing, so the thumb is right for the starting value without waiting for
  // a change.
  Refresh();
  auto self = WeakAs<UIProgressThumbCtr>();
  widgets::EventDelegate::Add(progressBar->onChange, [self] {
    if (auto* s = self.Get()) s->Refresh();
  });
}

void UIProgressThumbCtr::Refresh() {
  Object* thumb = thumbObj.Get();
  if (!thumb || !progressBar) return;
  float v = progressBar->Value();
  // An empty bar has no thumb; a full one loses it only with notActiveFull. At 0.5 it shows,
  // unless controlActive is set and thumbEnable is off.
  bool visible = v > 0 && (!notActiveFull || v < 1);
  if (controlActive) visible = visible && thumbEnable;
  if (thumb->ActiveSelf() != visible) thumb->SetActive(visible);
}

void ProgressUI::SetData(float progress, const std::string& text) {
  if (progressBar) progressBar->SetValue(progress);
  if (timeLabel) timeLabel->SetText(text);
}

void ProgressUI::SetData(float progress, const std::string& text, bool thumbEnable) {
  // The flag goes first, so that a refresh set off by the new value already sees it.
  if (progressThumbCtr) progressThumbCtr->SetThumbEnable(thumbEnable);
  SetData(progress, text);
}

void ProgressUI::SetData(float progress, int64_t nanoSec) {
  if (progressBar) progressBar->SetValue(progress);
  if (timeLabel) shownTime_.Show(*timeLabel, nanoSec);
}

// ---------------------------------------------------------------------------------------------
// UIRepeatButton

void UIRepeatButton::OnPress(bool pressed) {
  widgets::UIButton::OnPress(pressed);
  mIsPressed = pressed;
  // The first fire comes with the press itself, the second after delay, and the rest follow every
  // interval: 0.5 and 0.1 give 0, 0.5, 0.6 and so on. Unscaled time keeps this pace independent of
  // the game's time scale.
  mNextClick = GetEngine().UnscaledTime() + delay;
  if (pressed) Fire();
}

void UIRepeatButton::Update() {
  if (!mIsPressed) return;
  double now = GetEngine().UnscaledTime();
  // A frame that lands on the due time counts, whatever the rounding of the clock.
  if (now + 1e-6 < mNextClick) return;
  // Counted from now, not from the missed due time, so a long frame causes one fire rather than a
  // burst to catch up.
  mNextClick = now + interval;
  Fire();
}

void UIRepeatButton::Fire() {
  // A button whose callbacks are still running is recorded in current, so a fire from inside them
  // is dropped instead of nesting.
  if (widgets::UIButton::current || !IsEnabled()) return;
  int touch = widgets::UICamera::currentTouchID;
  if (touch == -2 || touch == -3) return;
  widgets::UIButton::current = this;
  // Raised before the callbacks, so they read a count that includes this fire.
  ++fired;
  widgets::EventDelegate::Execute(onRepeat);
  widgets::UIButton::current = nullptr;
}

// ---------------------------------------------------------------------------------------------
// MailRecyclingScroll

void MailRecyclingScroll::Awake() {
  // References that are already set are kept; only missing ones are looked up on this object or
  // below it.
  if (!panel.Get())
    if (auto* p = GetObject().GetComponent<widgets::UIPanel>())
      panel = p->WeakAs<widgets::UIPanel>();
  if (!objectPool.Get())
    if (auto* pool = GetObject().GetComponentInChildren<ObjectPool>(true))
      objectPool = pool->WeakAs<ObjectPool>();
}

std::vector<Object*> MailRecyclingScroll::ActiveRows() const {
  std::vector<Object*> rows;
  if (ObjectPool* pool = objectPool.Get()) {
    // With a pool, its active objects are the rows; the content's active children are used only
    // without one.
    rows = pool->GetActiveObjectListAll();
  } else if (Object* c = content.Get()) {
    for (Object* row : c->Children())
      if (row->ActiveSelf()) rows.push_back(row);
  }
  // Sorted by rising height: the front is the lowest row and the back the highest. CheckEdges,
  // SettleAtTheEnd and Place all rely on this order.
  std::stable_sort(rows.begin(), rows.end(),
                   [](Object* a, Object* b) { return a->Position().y < b->Position().y; });
  return rows;
}

namespace {

// A marker in the row's own space: its widgets' bounds, or its point when it has none.
widgets::Bounds MarkerIn(const Object& row, const Object& mark) {
  if (mark.GetComponentsInChildren<widgets::UIWidget>().empty())
    return {row.InverseTransformPoint(mark.Position()), {}};
  return widgets::CalculateRelativeWidgetBounds(row, mark);
}

}  // namespace

bool MailRecyclingScroll::CheckShowCurrentState(Object* _LatelyObj, bool _Down) const {
  Object* mark = _Down ? top.Get() : bottom.Get();
  if (!_LatelyObj || !mark) return false;
  const widgets::Bounds row = widgets::CalculateRelativeWidgetBounds(*_LatelyObj);
  const widgets::Bounds edge = MarkerIn(*_LatelyObj, *mark);
  // Toward the top, true while the row's lower edge is still below the top marker's; toward the
  // bottom, true while its upper edge is still above the bottom marker's. In both cases part of
  // the row is still on the view's side.
  return _Down ? row.Min().y < edge.Min().y : row.Max().y > edge.Max().y;
}

bool MailRecyclingScroll::CheckCurrentState(Object* _LatelyObj, bool _Down,
                                            int _OverlapRatio) const {
  Object* mark = _Down ? top.Get() : bottom.Get();
  if (!_LatelyObj || !mark) return false;
  const widgets::Bounds row = widgets::CalculateRelativeWidgetBounds(*_LatelyObj);
  const widgets::Bounds edge = MarkerIn(*_LatelyObj, *mark);
  // The ratio is a percentage of the row's height that may stick out past the marker. A row 200
  // high at ratio 30 may exceed it by less than 60: 50 passes, 60 does not.
  const float allowed = static_cast<float>(_OverlapRatio) * 0.01f * row.size.y;
  return _Down ? row.Max().y - edge.Max().y < allowed : edge.Min().y - row.Min().y < allowed;
}

void MailRecyclingScroll::CheckEdges() {
  Object* topMark = top.Get();
  Object* bottomMark = bottom.Get();
  // Both callbacks and both markers are required from here on, also in SettleAtTheEnd, which does
  // not test them again.
  if (!topEmptyEvent || !bottomEmptyEvent || !topMark || !bottomMark) return;
  constexpr float kMargin = 1.2f;
  const float topY = topMark->Position().y, bottomY = bottomMark->Position().y;
  // A fling can carry every row out in one frame: then the row nearest the view stays, so the
  // list can grow back from it.
  const std::vector<Object*> before = ActiveRows();
  std::vector<Object*> out;
  Object* nearest = nullptr;
  float nearestGap = 0;
  for (Object* row : before) {
    const widgets::Bounds b = widgets::CalculateAbsoluteWidgetBounds(*row);
    // Positive only for a row wholly beyond the view and its margin, and then it is the distance
    // past it. With the top at 1, a row whose lower edge is at 2.5 has a gap of 0.3 and goes; one
    // at 2.0 stays.
    const float gap = std::max(b.Min().y - (topY + kMargin), (bottomY - kMargin) - b.Max().y);
    if (gap <= 0) continue;
    out.push_back(row);
    if (!nearest || gap < nearestGap) {
      nearest = row;
      nearestGap = gap;
    }
  }
  const bool keepNearest = out.size() == before.size();
  for (Object* row : out)
    if (!keepNearest || row != nearest) row->SetActive(false);
  // Collected again, because the rows just hidden must not serve as the outermost ones.
  const std::vector<Object*> rows = ActiveRows();
  if (rows.empty()) return;
  Object* lowest = rows.front();
  Object* highest = rows.back();
  // Edges and markers are compared in the space of the top marker's parent, so that emptyInterval
  // is measured in local units there.
  const Object& space = topMark->Parent() ? *topMark->Parent() : *topMark;
  const widgets::Bounds high = widgets::CalculateRelativeWidgetBounds(space, *highest);
  const widgets::Bounds low = widgets::CalculateRelativeWidgetBounds(space, *lowest);
  const Vec3 bottomLocal = bottomMark->Parent() == topMark->Parent()
                               ? bottomMark->LocalPosition()
                               : widgets::CalculateRelativeWidgetBounds(space, *bottomMark).center;
  // Both ends are judged before either callback runs, so rows added at the top cannot change the
  // answer for the bottom. With the marker at 500, the highest row ending at 420 and emptyInterval
  // 50, the gap of 80 counts as open.
  const bool topOpen = topMark->LocalPosition().y - high.Max().y > emptyInterval;
  const bool bottomOpen = low.Min().y - bottomLocal.y > emptyInterval;
  if (topOpen) topEmptyEvent(highest);
  // The callback returns nothing, so the rows tell the outcome: if the highest is still the same
  // one, the list has no more above it.
  const bool nothingAbove = topOpen && ActiveRows().back() == highest;
  // The top callback may have changed the rows; the lowest is still the one measured.
  if (bottomOpen && lowest->ActiveSelf()) bottomEmptyEvent(lowest);
  const bool nothingBelow = bottomOpen && ActiveRows().front() == lowest;
  // With both ends open and nothing beyond either, the whole list shows: nothing to settle.
  if (nothingAbove != nothingBelow && !(topOpen && bottomOpen) && Settled())
    SettleAtTheEnd(nothingAbove);
}

bool MailRecyclingScroll::Settled() const {
  auto* view = GetObject().GetComponentInParent<widgets::UIScrollView>();
  // Without a scroll view nothing pulls the rows back into the view, so nothing strands them.
  // While it still springs or glides the rows may yet come right (a page that arrives fills the
  // gap the pull opened); a glide too slow to see counts as still.
  if (!view || view->IsDragging() || view->CurrentMomentum().Length() > 0.5f) return false;
  // An enabled spring is still pulling the panel back; none at all, or a disabled one, means it
  // has come to rest.
  const auto* spring = view->GetObject().GetComponent<widgets::SpringPanel>();
  return !spring || !spring->Enabled();
}

// The scroll view keeps only the active rows inside the view, so the few rows a fling leaves at
// a list's end would stay where it put them with the view half empty and the other edge already
// covered: they are put back against the marker of that end, so the other edge opens and fills.
void MailRecyclingScroll::SettleAtTheEnd(bool atTop) {
  std::vector<Object*> rows = ActiveRows();
  if (rows.empty()) return;
  // The world height from the lowest row's bottom to the highest row's top. If it covers the
  // distance between the markers, the view is full and nothing needs moving.
  const float span = widgets::CalculateAbsoluteWidgetBounds(*rows.back()).Max().y -
                     widgets::CalculateAbsoluteWidgetBounds(*rows.front()).Min().y;
  if (span >= top.Get()->Position().y - bottom.Get()->Position().y) return;
  // Only when the other side has a row to show: a list shorter than the view stays put.
  Object* edge = atTop ? rows.front() : rows.back();
  (atTop ? bottomEmptyEvent : topEmptyEvent)(edge);
  rows = ActiveRows();
  // The same outermost row after the callback means the other side had nothing to add.
  if ((atTop ? rows.front() : rows.back()) == edge) return;
  // The distance that brings the end row's outer edge onto its marker: with the top marker at 3
  // and the highest row ending at 1, all rows rise by 2. One shift for all keeps their spacing.
  const float shift =
      atTop ? top.Get()->Position().y - widgets::CalculateAbsoluteWidgetBounds(*rows.back()).Max().y
            : bottom.Get()->Position().y -
                  widgets::CalculateAbsoluteWidgetBounds(*rows.front()).Min().y;
  for (Object* row : rows) row->SetPosition(row->Position() + Vec3{0, shift, 0});
  // The fling has met the list's end: it stops there.
  if (auto* view = GetObject().GetComponentInParent<widgets::UIScrollView>()) {
    // The rows moved without the scroll view knowing, so its cached bounds are stale; leftover
    // momentum or a spring would carry them off again.
    view->InvalidateBounds();
    view->SetCurrentMomentum({});
    view->DisableSpring();
  }
}

void MailRecyclingScroll::Place(Object* newRow, bool above) {
  if (!newRow) return;
  // A recycled row still has the layout of what it showed before: its bounds are only right
  // once its widgets follow their anchors again.
  for (widgets::UIWidget* w : newRow->GetComponentsInChildren<widgets::UIWidget>(true))
    w->ResetAndUpdateAnchors();
  std::vector<Object*> rows = ActiveRows();
  // The new row may already be active, and then it would be found here as its own neighbour.
  std::erase(rows, newRow);
  // With no other row there is nothing to place against: the row keeps its place.
  if (rows.empty()) return;
  Object* ref = above ? rows.back() : rows.front();
  const Object& space = ref->Parent() ? *ref->Parent() : *ref;
  const widgets::Bounds nb = widgets::CalculateRelativeWidgetBounds(space, *newRow, true);
  const widgets::Bounds rb = widgets::CalculateRelativeWidgetBounds(space, *ref);
  Vec3 p = newRow->LocalPosition();
  // How far the row's position lies from the centre of its bounds; adding it back makes the
  // placing work for any pivot.
  const float pivotOffset = p.y - nb.center.y;
  // With the neighbour's top at 100, an interval of 10, a row 40 high and a pivot offset of 20,
  // the position is 150: the centre lies at 130 and the lower edge at 110, one interval clear.
  p.y = above ? rb.Max().y + listInterval + nb.size.y / 2 + pivotOffset
              : rb.Min().y - listInterval - nb.size.y / 2 + pivotOffset;
  newRow->SetLocalPosition(p);
}

void MailRecyclingScroll::AddTopList(Object* newRow) { Place(newRow, true); }
void MailRecyclingScroll::AddBottomList(Object* newRow) { Place(newRow, false); }

// ---------------------------------------------------------------------------------------------
// Template kinds

namespace {

using V = widgets::TemplateValues;
using widgets::TemplateContext;

// The toolkit grid's own settings, for the grids of the game's own.
void ApplyGridSettings(widgets::UIGrid& g, const nlohmann::json& j, TemplateContext& ctx) {
  // The result is cast straight to the enum, so the names must stay in the order of its values. A
  // setting the template leaves out keeps the grid's present value.
  static constexpr std::string_view kArrangements[] = {"Horizontal", "Vertical", "CellSnap"};
  g.arrangement = static_cast<widgets::Arrangement>(
      V::Named(j, "arrangement", static_cast<int>(g.arrangement), kArrangements, ctx));
  std::string pivot = V::String(j, "pivot");
  if (!pivot.empty() && !widgets::ParsePivot(pivot, g.pivot)) ctx.Warn("bad pivot");
  g.maxPerLine = V::Int(j, "maxPerLine", g.maxPerLine);
  g.cellWidth = V::Float(j, "cellWidth", g.cellWidth);
  g.cellHeight = V::Float(j, "cellHeight", g.cellHeight);
  g.animateSmoothly = V::Bool(j, "animateSmoothly", g.animateSmoothly);
  g.hideInactive = V::Bool(j, "hideInactive", g.hideInactive);
}

// What these layouts decided, on their node's dump line.
void WriteListFigures(const Object& o, std::string& line) {
  if (auto* g = o.GetComponent<UIGridExt>()) {
    line +=
        g->orderType == ObjectOrderType::RightToLeft ? " order=RightToLeft" : " order=LeftToRight";
    line += " perLine=" + std::to_string(g->maxPerLine);
  }
  if (o.GetComponent<GridContentAutoSetter>()) {
    if (auto* g = o.GetComponent<widgets::UIGrid>())
      line += " columns=" + std::to_string(g->maxPerLine);
  }
  if (o.GetComponent<AutoScrollViewPivot>()) {
    if (auto* s = o.GetComponent<widgets::UIScrollView>())
      line += " pivot=" + std::string(widgets::PivotName(s->contentPivot));
  }
  // The flow's lines, each the names of its children ("1+2,3": two on the first, one below).
  if (auto* t = o.GetComponent<UITable_UsingWidth>(); t && !t->placed.empty()) {
    std::string lines;
    // -1 means no name has been written yet, so the first one gets no separator.
    int current = -1;
    for (const auto& p : t->placed) {
      const Object* c = p.obj.Get();
      // A child destroyed since the last layout is left out of the line.
      if (!c || c->IsDestroyed()) continue;
      if (current >= 0) lines += p.line == current ? "+" : ",";
      current = p.line;
      lines += c->Name();
    }
    if (!lines.empty()) line += " lines=" + lines;
  }
  if (o.GetComponent<StretchedList>()) {
    if (auto* w = o.GetComponent<widgets::UIWidget>())
      line += " width=" + std::to_string(w->Width());
  }
}
}  // namespace

// Has to run before a template that names one of these kinds is loaded.
void RegisterListWidgetKinds() {
  widgets::ScreenDump::SetFigureWriter("lists", WriteListFigures);
  widgets::ViewTemplates::RegisterComponentType<UITable_UsingWidth>(
      "UITable_UsingWidth", [](UITable_UsingWidth& t, const nlohmann::json& j, TemplateContext&) {
        t.maxWidthSize = V::Float(j, "maxWidthSize", 0);
        const Vec3 p = V::Vector3(j, "padding", {t.padding.x, t.padding.y, 0});
        t.padding = {p.x, p.y};
        t.hideInactive = V::Bool(j, "hideInactive", t.hideInactive);
        // What the view designer's check leaves: no negative gaps, 0 or less
        // unlimited.
        t.padding = {std::max(0.f, t.padding.x), std::max(0.f, t.padding.y)};
        if (t.maxWidthSize <= 0) t.maxWidthSize = std::numeric_limits<float>::infinity();
      });
  widgets::ViewTemplates::RegisterComponentType<UIGridExt>(
      "UIGridExt", [](UIGridExt& g, const nlohmann::json& j, TemplateContext& ctx) {
        ApplyGridSettings(g, j, ctx);
        g.orderType = V::Bool(j, "rightToLeft", false) ? ObjectOrderType::RightToLeft
                                                       : ObjectOrderType::LeftToRight;
      });
  widgets::ViewTemplates::RegisterComponentType<UIWrapContentExt>(
      "UIWrapContentExt", [](UIWrapContentExt& w, const nlohmann::json& j, TemplateContext&) {
        w.itemSize = V::Int(j, "itemSize", w.itemSize);
        w.cullContent = V::Bool(j, "cullContent", w.cullContent);
        w.hideInactive = V::Bool(j, "hideInactive", w.hideInactive);
      });
  // Has no settings of its own: it takes what it needs from the grid, the scroll view and the
  // screen when it starts.
  widgets::ViewTemplates::RegisterComponentType<GridContentAutoSetter>("GridContentAutoSetter");
  widgets::ViewTemplates::RegisterComponentType<GridCircle>(
      "GridCircle", [](GridCircle& c, const nlohmann::json& j, TemplateContext&) {
        c.CircleOrder = V::Bool(j, "counterClockWise", false) ? GridCircleOrder::CounterClockWise
                                                              : GridCircleOrder::ClockWise;
        c.TotalAngle = V::Float(j, "TotalAngle", c.TotalAngle);
        c.StartAngle = V::Float(j, "StartAngle", c.StartAngle);
        c.Radius_Width = V::Float(j, "Radius_Width", c.Radius_Width);
        c.Radius_Height = V::Float(j, "Radius_Height", c.Radius_Height);
        c.OnlyUseWidth = V::Bool(j, "OnlyUseWidth", c.OnlyUseWidth);
      });
  widgets::ViewTemplates::RegisterComponentType<AutoScrollViewPivot>(
      "AutoScrollViewPivot",
      [](AutoScrollViewPivot& a, const nlohmann::json& j, TemplateContext& ctx) {
        // Both pivots go through the same parsing: a missing key keeps the default, and one that
        // cannot be parsed raises a warning without stopping the load.
        for (auto [key, pivot] : {std::pair{"overSize_Pivot", &a.overSize_Pivot},
                                  std::pair{"underSize_Pivot", &a.underSize_Pivot}}) {
          std::string s = V::String(j, key);
          if (!s.empty() && !widgets::ParsePivot(s, *pivot)) ctx.Warn("bad pivot");
        }
      });
  widgets::ViewTemplates::RegisterComponentType<StretchedList>(
      "StretchedList", [](StretchedList& s, const nlohmann::json& j, TemplateContext& ctx) {
        // As with the grid's arrangements, the order must match the values of AnchorUpdate,
        // because the result is cast to it.
        static constexpr std::string_view kUpdates[] = {"None", "OnEnable", "OnStart",
                                                        "NextFrameOfEnable"};
        s.intervalFromSide1 = V::Float(j, "intervalFromSide1", s.intervalFromSide1);
        s.intervalFromSide2 = V::Float(j, "intervalFromSide2", s.intervalFromSide2);
        s.leftAnchorTargetObjName = V::String(j, "leftAnchorTargetObjName");
        s.rightAnchorTargetObjName = V::String(j, "rightAnchorTargetObjName");
        s.resetChildWidget = V::Bool(j, "resetChildWidget", s.resetChildWidget);
        s.anchorUpdate = static_cast<StretchedList::AnchorUpdate>(
            V::Named(j, "anchorUpdate", static_cast<int>(s.anchorUpdate), kUpdates, ctx));
      });
}

}  // namespace ui
