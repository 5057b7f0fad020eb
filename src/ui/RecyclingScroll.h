// A list or grid of any length in a scroll view with a fixed pool of cells: cells that leave
// the view on one side move to the other and are refilled for their new data index.
//
//   auto* list = content->AddComponent<ui::RecyclingScroll>();   // under a UIScrollView's panel
//   list->itemObject = rowTemplate->Weak();
//   list->cellHeight = 120; list->columnLimit = 1;
//   list->SetScroll(static_cast<int>(rows.size()), [&](engine::Object* cell, int i) {
//     if (i >= static_cast<int>(rows.size())) return false;   // no data: the cell hides
//     Fill(cell, rows[i]);
//     return true;
//   });
//   list->AddItem(3);  list->RemoveItem(0);  list->ResetAllItems(n, true);
//
// Each cell's object name is the data index it shows. No cell is made or destroyed while
// scrolling; a moved cell never lands before the first row or column.
#pragma once

#include <functional>

#include "engine/Math.h"
#include "engine/WeakHandle.h"
#include "widgets/Layout.h"

namespace widgets {
class UIScrollView;
}
namespace engine {
class Object;
}

namespace ui {

class RecyclingScroll : public widgets::UIWrapContent {
 public:
  using SetDataDelegate = std::function<bool(engine::Object* cell, int index)>;

  engine::WeakHandle<engine::Object> itemObject;
  int cellWidth = 200;
  int cellHeight = 200;
  int columnLimit = 5;
  bool initStart = false;
  int maxItemCount = 0;
  int boundaryLastItemIndex = 0;
  int vMaxCount = 0;
  int hMaxCount = 0;
  int maxVisibleItemCount = 0;
  float extents = 0;
  float ext2 = 0;
  int lastItemIndex = 0;
  engine::Vec2 originPosition{0, 0};
  SetDataDelegate setDataDelegate;

  void SetScroll(int itemCount, SetDataDelegate cb);
  void InitScroll();
  void AddItem(int addIndex);
  void RemoveItem(int removeIndex);
  void RemoveAllItems();
  void ResetAllItems(int itemCount, bool reposition = false);
  void ResetScrollView();
  void WrapContent() override;
  const std::vector<engine::Object*>& Cells() const { return mChildren; }
  // Where data index i sits, and the index a position stands for.
  engine::Vec3 PositionOf(int index) const;
  int IndexAt(engine::Vec3 position) const;

 protected:
  void Start() override;
  void UpdateItem(engine::Object* item, int index) override;

 private:
  void SetMaxVisibleItemCount();
  void SetItemPosition(engine::Object* cell, int index);
  static int NameIndex(const engine::Object& cell, int fallback);
  void ShownRange(int& lowest, int& highest) const;
  bool initializing_ = false;
};

// A one-column recycling list of `rowHeight` rows in `area` (a clipped vertical scroll view
// with a "Grid" of cells copied from a hidden "Row"); the scroll view goes to `scroll`.
RecyclingScroll* SetUpRowScroll(engine::Object& area, int rowHeight,
                                widgets::UIScrollView** scroll);
// The same list where the grid itself is the clipped scroll view (its siblings stay put while it
// scrolls); the hidden "Row" sits beside the grid.
RecyclingScroll* SetUpRowScrollOnGrid(engine::Object& grid, int rowHeight);

}  // namespace ui
