// Look-up data that a container builds over one of its lists: the first row, in sheet order, of
// each key. Built on the first search and again whenever the list is another one or has another
// size (a test that fills a list by hand), so a container never answers from stale rows.
//
//   mutable datatables::FirstRowIndex<int32_t> byLevel_;
//   const cRow* row = byLevel_.Find(Rows, level, [](const cRow& r) { return r.Level; });
//
// Hazards: main thread only, like the containers; the lists must not change in place after the
// first search (they never do once loaded).
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace datatables {

template <class Key>
class FirstRowIndex {
 public:
  template <class Row, class KeyOf>
  const Row* Find(const std::vector<Row>& list, const Key& key, KeyOf keyOf) const {
    if (builtFor_ != static_cast<const void*>(list.data()) || builtSize_ != list.size()) {
      first_.clear();
      for (std::size_t i = 0; i < list.size(); ++i) first_.try_emplace(keyOf(list[i]), i);
      builtFor_ = list.data();
      builtSize_ = list.size();
    }
    const auto it = first_.find(key);
    return it == first_.end() ? nullptr : &list[it->second];
  }

 private:
  mutable std::unordered_map<Key, std::size_t> first_;
  mutable const void* builtFor_ = nullptr;
  mutable std::size_t builtSize_ = 0;
};

// Two 32-bit numbers as one key (a type and a level).
inline uint64_t PairKey(int64_t a, int64_t b) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
}

}  // namespace datatables
