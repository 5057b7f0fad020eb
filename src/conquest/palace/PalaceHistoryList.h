// The palace's paged histories (battle records, grant histories, the emperor hall): a list of
// entries newest first, of which only the rows near the view exist. The scroll tells when the
// gap above the top row or below the lowest grows; the list then adds the neighbouring entry's
// row, and past the last entry held asks the server for an older page.
//
//   class MyHistory : public PalaceHistoryList {
//     std::optional<int64_t> Above(int64_t id) const override;   // the entry shown above
//     std::optional<int64_t> Below(int64_t id) const override;   // the entry shown below
//     void RequestOlder() override;                              // one older page
//     void FillRow(engine::Object& row, int64_t id) override;
//   };
//
// Parts: Scroll (its clip), Scroll/Table (the rows), Scroll/Row (the row template), Top and
// Bottom (the scroll's edges), Empty. Main thread only.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "ui/ListWidgets.h"
#include "ui/ObjectPool.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/View.h"

namespace conquest {

class PalaceHistoryList : public ui::PopupController {
 public:
  widgets::Part<widgets::UIScrollView> scrollView{this, "Scroll"};
  widgets::Part<ui::UITable2> contentTable{this, "Scroll/Table"};
  widgets::Part<ui::ObjectPool> objectPool{this, "Scroll/Table"};
  widgets::Part<engine::Object> rowTemplate{this, "Scroll/Row"};
  widgets::Part<engine::Object> scrollTop{this, "Top"};
  widgets::Part<engine::Object> scrollBottom{this, "Bottom"};
  widgets::Part<engine::Object> emptyObj{this, "Empty"};

  // An older page is on its way: the bottom edge asks nothing more meanwhile. A page that fails
  // never answers, so the list then stays as it is.
  bool isNetworkState = false;
  // Older pages may exist on the server.
  bool getable = false;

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
  engine::Object* AddRow(int64_t id);
  ui::MailRecyclingScroll* recycler_ = nullptr;
  std::map<const engine::Object*, int64_t> rowIds_;
};

namespace palace {

// Newest first: larger ids are newer entries.
template <class Entry>
void SortNewestFirst(std::vector<Entry>& list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const Entry& a, const Entry& b) { return a.ID > b.ID; });
}

template <class Entry>
const Entry* FindEntry(const std::vector<Entry>& list, int64_t id) {
  for (const Entry& e : list)
    if (e.ID == id) return &e;
  return nullptr;
}

// The entry of exactly this id, if held.
template <class Entry>
std::optional<int64_t> ExactId(const std::vector<Entry>& list, int64_t id) {
  if (FindEntry(list, id)) return id;
  return std::nullopt;
}

// The nearest newer (larger id) or older (smaller id) entry held.
template <class Entry>
std::optional<int64_t> NearestId(const std::vector<Entry>& list, int64_t id, bool newer) {
  std::optional<int64_t> best;
  for (const Entry& e : list) {
    if (newer ? e.ID <= id : e.ID >= id) continue;
    if (!best || (newer ? (e.ID < *best) : (e.ID > *best))) best = e.ID;
  }
  return best;
}

template <class Entry>
std::vector<int64_t> Ids(const std::vector<Entry>& list) {
  std::vector<int64_t> ids;
  ids.reserve(list.size());
  for (const Entry& e : list) ids.push_back(e.ID);
  return ids;
}

// Adds a page's entries (those whose id is held already are dropped) and sorts newest first.
template <class Entry>
void TakePage(std::vector<Entry>& list, const std::vector<Entry>& page) {
  for (const Entry& e : page)
    if (!FindEntry(list, e.ID)) list.push_back(e);
  SortNewestFirst(list);
}

}  // namespace palace

}  // namespace conquest
