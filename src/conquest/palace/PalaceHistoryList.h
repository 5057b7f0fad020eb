// The palace's paged histories (battle records, grant histories, the emperor hall) share the
// recycled history list; these helpers keep their entries newest first and find neighbours.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "ui/RecycledHistoryList.h"

namespace conquest {

using PalaceHistoryList = ui::RecycledHistoryList;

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
