/*
 * Shows a long list with a small pool of cells that are moved and refilled as the view scrolls. A
 * cell's local position decides which data index it shows: PositionOf and IndexAt convert between
 * the two, and UpdateItem has the caller's delegate fill the cell. SetScroll supplies count and
 * delegate, InitScroll builds the pool, and WrapContent carries cells from one end to the other.
 * Adding or removing an item reloads cells in place. The helpers at the end set up such a list on
 * plain objects.
 */
#include "ui/RecyclingScroll.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "widgets/Layout.h"
#include "widgets/Widget.h"

namespace ui {

namespace {
int Nearest(float v) { return static_cast<int>(std::lround(v)); }
}  // namespace

void RecyclingScroll::Start() {
  if (initStart) InitScroll();
}

void RecyclingScroll::SetScroll(int itemCount, SetDataDelegate cb) {
  // The first delegate stays: later calls are ignored, count included. ResetAllItems is the way to
  // change the count.
  if (setDataDelegate) return;
  maxItemCount = itemCount;
  setDataDelegate = std::move(cb);
  if (!initStart) InitScroll();
}

// Vertical, 3 columns, cells 100 by 50: index 7 is column 1, row 2, so (100, -100). IndexAt turns
// that back into 1 + 2 * 3 = 7. SetMaxVisibleItemCount must have set the divisors first.
engine::Vec3 RecyclingScroll::PositionOf(int index) const {
  auto cw = static_cast<float>(cellWidth), ch = static_cast<float>(cellHeight);
  if (mHorizontal)
    return {cw * static_cast<float>(index / vMaxCount), -ch * static_cast<float>(index % vMaxCount),
            0};
  return {cw * static_cast<float>(index % hMaxCount), -ch * static_cast<float>(index / hMaxCount),
          0};
}

int RecyclingScroll::IndexAt(engine::Vec3 p) const {
  // Rounding absorbs small float drift in a position, and a zero cell size gives 0 instead of a
  // division by zero.
  int col = cellWidth ? Nearest(p.x / static_cast<float>(cellWidth)) : 0;
  int row = cellHeight ? Nearest(p.y / static_cast<float>(cellHeight)) : 0;
  return mHorizontal ? col * columnLimit - row : col - row * columnLimit;
}

void RecyclingScroll::SetMaxVisibleItemCount() {
  columnLimit = std::max(columnLimit, 1);
  engine::Vec2 view = mPanel->GetViewSize();
  float length = 0;
  if (mHorizontal) {
    vMaxCount = columnLimit;
    hMaxCount = static_cast<int>(view.x / std::abs(static_cast<float>(cellWidth)) + 2);
    length = static_cast<float>(cellWidth) * static_cast<float>(hMaxCount);
  } else {
    hMaxCount = columnLimit;
    // A view 500 high with cells of 100 gets 5 + 2 = 7 rows, the extra two covering partly visible
    // rows at the edges. Then ext2 is 700 and extents 350.
    vMaxCount = static_cast<int>(view.y / std::abs(static_cast<float>(cellHeight)) + 2);
    length = static_cast<float>(cellHeight) * static_cast<float>(vMaxCount);
  }
  extents = length * 0.5f;
  ext2 = length;
  maxVisibleItemCount = vMaxCount * hMaxCount;
}

void RecyclingScroll::InitScroll() {
  if (!CacheScrollView()) return;
  // Keeps WrapContent from moving cells while the pool is incomplete.
  initializing_ = true;
  mChildren.clear();
  // Children already present count towards the pool; only the shortfall is instantiated.
  for (engine::Object* c : GetObject().Children()) mChildren.push_back(c);
  SetMaxVisibleItemCount();
  engine::Object* item = itemObject.Get();
  for (int i = 0; item && static_cast<int>(mChildren.size()) < maxVisibleItemCount; ++i) {
    engine::Object* cell = GetEngine().Instantiate(*item, &GetObject());
    cell->SetLocalScale({1, 1, 1});
    mChildren.push_back(cell);
    SetItemPosition(cell, static_cast<int>(mChildren.size()) - 1);
  }
  ResetScrollView();
  initializing_ = false;
  engine::Vec3 p = mScroll->GetObject().LocalPosition();
  originPosition = {p.x, p.y};
}

void RecyclingScroll::SetItemPosition(engine::Object* cell, int index) {
  // The position has to be set first, because UpdateItem derives the index from it.
  cell->SetLocalPosition(PositionOf(index));
  UpdateItem(cell, index);
}

void RecyclingScroll::UpdateItem(engine::Object* item, int index) {
  (void)index;  // the position says which index the cell shows
  int i = IndexAt(item->LocalPosition());
  if (!setDataDelegate) return;
  // The name doubles as a record of the index that NameIndex reads back, so it must stay a plain
  // number.
  item->SetName(std::to_string(i));
  bool shown = setDataDelegate(item, i);
  item->SetActive(shown);
  // Shown cells only raise the mark and hidden ones only lower it: from 9, a shown 10 makes it 10
  // and a hidden 7 makes it 7.
  if ((shown && i > lastItemIndex) || (!shown && i < lastItemIndex)) lastItemIndex = i;
}

void RecyclingScroll::ResetScrollView() {
  if (!mScroll) return;
  engine::Vec3 p = mScroll->GetObject().LocalPosition();
  mScroll->MoveRelative({originPosition.x - p.x, originPosition.y - p.y, 0});
  // A leftover spring or momentum would carry the view away from the origin again.
  mScroll->DisableSpring();
  mScroll->SetCurrentMomentum({0, 0, 0});
}

void RecyclingScroll::WrapContent() {
  if (!mPanel || initializing_ || mChildren.empty()) return;
  // Rounds the count up to whole lines: 10 items in 3 columns give 12.
  boundaryLastItemIndex =
      maxItemCount > 0 ? columnLimit * ((maxItemCount - 1) / columnLimit + 1) : columnLimit;
  auto wc = mPanel->WorldCorners();
  const engine::Object& self = GetObject();
  engine::Vec3 center =
      (self.InverseTransformPoint(wc[0]) + self.InverseTransformPoint(wc[2])) * 0.5f;
  // Along the scrolling axis, forward is towards higher data indices.
  float sign = (mHorizontal ? cellWidth : cellHeight) < 0 ? -1.f : 1.f;
  auto forward = [&](engine::Vec3 v) { return mHorizontal ? v.x * sign : -v.y * sign; };
  float ext = std::abs(extents), step = std::abs(ext2);
  int pool = static_cast<int>(mChildren.size());
  for (engine::Object* cell : mChildren) {
    if (cell->IsDestroyed()) continue;
    engine::Vec3 pos = cell->LocalPosition();
    float f = forward(pos);
    float d = f - forward(center);
    bool moved = false;
    // A long jump crosses several pool lengths at once; each step keeps the index rules.
    for (int guard = 0; guard < 1 << 16; ++guard) {
      float next = f;
      // With 7 cells of 100, ext 350, step 700 and the centre at 1000, a cell at 0 has d = -1000
      // and moves to 700, where d = -300 ends the loop. The index test stops cells from passing
      // the last line; the backward branch likewise refuses to go before the start, with half a
      // unit of tolerance.
      if (d < -ext && IndexAt(pos) < boundaryLastItemIndex - pool) {
        next = f + step;
      } else if (d > ext && f - step >= -0.5f) {
        next = f - step;
      } else {
        break;
      }
      d += next - f;
      f = next;
      if (mHorizontal) {
        pos.x = f * sign;
      } else {
        pos.y = -f * sign;
      }
      moved = true;
    }
    // Cells that stayed put are not refilled, so the delegate runs only for recycled ones.
    if (moved) {
      cell->SetLocalPosition(pos);
      UpdateItem(cell, IndexAt(pos));
    }
  }
  if (mScroll) mScroll->InvalidateBounds();
}

// The whole name must be a number: "12" gives 12, while "12a", an empty name or an overflow gives
// the fallback.
int RecyclingScroll::NameIndex(const engine::Object& cell, int fallback) {
  const std::string& n = cell.Name();
  int v = 0;
  auto [ptr, ec] = std::from_chars(n.data(), n.data() + n.size(), v);
  return ec == std::errc{} && ptr == n.data() + n.size() ? v : fallback;
}

void RecyclingScroll::ShownRange(int& lowest, int& highest) const {
  lowest = lastItemIndex;
  highest = 0;
  for (engine::Object* c : mChildren) {
    int i = NameIndex(*c, IndexAt(c->LocalPosition()));
    lowest = std::min(lowest, i);
    highest = std::max(highest, i);
  }
}

// The delegate is called from in here, so the data must already hold the new item. With cells 3 to
// 9 filled, adding at 1 reloads them all, adding at 5 reloads 5 to 9, and adding at 12 changes
// only the count.
void RecyclingScroll::AddItem(int addIndex) {
  ++maxItemCount;
  int lowest = 0, highest = 0;
  ShownRange(lowest, highest);
  if (addIndex < lowest) {
    for (engine::Object* c : mChildren) SetItemPosition(c, IndexAt(c->LocalPosition()));
  } else if (addIndex > highest) {
    return;
  } else if (lastItemIndex < addIndex) {
    // The index lies past the last shown item but has a waiting cell, so that cell alone is
    // refilled.
    for (engine::Object* c : mChildren)
      if (NameIndex(*c, -1) == addIndex) SetItemPosition(c, addIndex);
  } else {
    for (engine::Object* c : mChildren)
      if (IndexAt(c->LocalPosition()) >= addIndex) SetItemPosition(c, IndexAt(c->LocalPosition()));
  }
}

// The data must already lack the item. Cells at and after it reload, as their contents have moved
// up by one; a removal past the pool's range changes only the count.
void RecyclingScroll::RemoveItem(int removeIndex) {
  --maxItemCount;
  int lowest = 0, highest = 0;
  ShownRange(lowest, highest);
  if (removeIndex >= lowest && removeIndex <= highest) {
    for (engine::Object* c : mChildren)
      if (IndexAt(c->LocalPosition()) >= removeIndex)
        SetItemPosition(c, IndexAt(c->LocalPosition()));
  } else if (removeIndex < lowest) {
    for (engine::Object* c : mChildren) SetItemPosition(c, IndexAt(c->LocalPosition()));
  }
}

void RecyclingScroll::RemoveAllItems() {
  maxItemCount = 0;
  // Cells return to pool order and the delegate is still asked about each, so it has to return
  // false for indices without data.
  for (std::size_t k = 0; k < mChildren.size(); ++k)
    SetItemPosition(mChildren[k], static_cast<int>(k));
  ResetScrollView();
}

void RecyclingScroll::ResetAllItems(int itemCount, bool reposition) {
  maxItemCount = itemCount;
  for (std::size_t k = 0; k < mChildren.size(); ++k) {
    engine::Object* c = mChildren[k];
    // Without reposition each cell keeps its index and the scroll stays where it is; only the
    // contents are reloaded.
    SetItemPosition(c, reposition ? static_cast<int>(k) : IndexAt(c->LocalPosition()));
  }
  if (reposition) ResetScrollView();
}

namespace {

// A clipped vertical scroll view on `area`, five rows of `rowHeight` high.
widgets::UIScrollView* ClipAndScroll(engine::Object& area, int rowHeight) {
  // An existing panel or scroll view keeps its own settings.
  if (!area.GetComponent<widgets::UIPanel>()) {
    auto* panel = area.AddComponent<widgets::UIPanel>();
    panel->clipping = widgets::Clipping::SoftClip;
    panel->baseClipRegion = {0, 0, 900, 5.0f * static_cast<float>(rowHeight)};
  }
  auto* view = area.GetComponent<widgets::UIScrollView>();
  if (!view) {
    view = area.AddComponent<widgets::UIScrollView>();
    view->movement = widgets::Movement::Vertical;
  }
  return view;
}

// The recycling list on `grid`, its cells copied from a hidden "Row" under `templateParent`.
RecyclingScroll* RecyclingRows(engine::Object& grid, engine::Object& templateParent,
                               int rowHeight) {
  engine::Object* rowTemplate = templateParent.Find("Row");
  if (!rowTemplate) rowTemplate = templateParent.CreateChild("Row");
  // The template stays hidden; its copies are switched on by UpdateItem when the delegate returns
  // true.
  rowTemplate->SetActive(false);
  auto* list = grid.GetComponent<RecyclingScroll>();
  if (!list) list = grid.AddComponent<RecyclingScroll>();
  list->itemObject = rowTemplate->Weak();
  list->columnLimit = 1;
  list->cellWidth = 900;
  list->cellHeight = rowHeight;
  return list;
}

}  // namespace

RecyclingScroll* SetUpRowScroll(engine::Object& area, int rowHeight,
                                widgets::UIScrollView** scroll) {
  widgets::UIScrollView* view = ClipAndScroll(area, rowHeight);
  if (scroll) *scroll = view;
  engine::Object* grid = area.Find("Grid");
  if (!grid) grid = area.CreateChild("Grid");
  // The template goes under `area`, beside the grid, so InitScroll does not count it as a cell.
  // The caller still has to call SetScroll.
  return RecyclingRows(*grid, area, rowHeight);
}

RecyclingScroll* SetUpRowScrollOnGrid(engine::Object& grid, int rowHeight) {
  ClipAndScroll(grid, rowHeight);
  engine::Object* above = grid.Parent();
  return RecyclingRows(grid, above ? *above : grid, rowHeight);
}

}  // namespace ui
