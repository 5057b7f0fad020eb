// A paged history list: entries newest first, of which only the rows near the view exist. The
// scroll tells when the gap above the top row or below the lowest grows; the list then adds the
// neighbouring entry's row, and past the last entry held asks the server for an older page. A
// cap in the pool's PoolCount bounds the rows, so memory follows the view, not the history.
//
//   class MyHistory : public ui::RecycledHistoryList {
//     std::optional<int64_t> Above(int64_t id) const override;   // the entry shown above
//     std::optional<int64_t> Below(int64_t id) const override;   // the entry shown below
//     void RequestOlder() override;                              // one older page
//     void FillRow(engine::Object& row, int64_t id) override;
//   };
//
// Parts: Scroll (its clip), Scroll/Table (the rows), Scroll/Row (the row template), Top and
// Bottom (the scroll's edges), Empty. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "ui/ListWidgets.h"
#include "ui/ObjectPool.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/View.h"

namespace ui {

class RecycledHistoryList : public PopupController {
 public:
  widgets::Part<widgets::UIScrollView> scrollView{this, "Scroll"};
  widgets::Part<UITable2> contentTable{this, "Scroll/Table"};
  widgets::Part<ObjectPool> objectPool{this, "Scroll/Table"};
  widgets::Part<engine::Object> rowTemplate{this, "Scroll/Row"};
  widgets::Part<engine::Object> scrollTop{this, "Top"};
  widgets::Part<engine::Object> scrollBottom{this, "Bottom"};
  widgets::Part<engine::Object> emptyObj{this, "Empty"};

  // An older page is on its way: the bottom edge asks nothing more meanwhile. A page that fails
  // never answers, so the list then stays as it is.
  bool isNetworkState = false;
  // Older pages may exist on the server.
  bool getable = false;
  // Lists that grow only at their end wait for a page before adding rows above, too.
  bool topWaitsForNetwork = false;

  void OnTopEmptyList(engine::Object* row);
  void OnBottomEmptyList(engine::Object* row);
  // The entry a shown row stands for.
  std::optional<int64_t> IdOf(const engine::Object* row) const;
  // The shown row of an entry, if any.
  engine::Object* RowOf(int64_t id) const;

 protected:
  void Awake() override;
  // Every row back to the pool, then one row per entry in this order; lays the table out and
  // puts the scroll back at its top.
  void ShowRows(const std::vector<int64_t>& ids);

  virtual std::optional<int64_t> Above(int64_t id) const = 0;
  virtual std::optional<int64_t> Below(int64_t id) const = 0;
  virtual void RequestOlder() = 0;
  virtual void FillRow(engine::Object& row, int64_t id) = 0;

 private:
  // A row for the entry, or null when the pool's cap for its template leaves none free.
  engine::Object* AddRow(int64_t id);
  MailRecyclingScroll* recycler_ = nullptr;
  std::map<const engine::Object*, int64_t> rowIds_;
};

}  // namespace ui
