// Look-up data that a container builds over one of its lists: the first row, in sheet order, of
// each key. Built on the first search and again whenever the list is another one or has another
// size (a test that fills a list by hand), so a container never answers from stale rows.
//
//   mutable datatables::FirstRowIndex<int32_t> byLevel_;
//   const cRow* row = byLevel_.Find(Rows, level, [](const cRow& r) { return r.Level; });
//
// Given the list's name, a key that stands more than once is logged when the index is built
// (the first row still serves): for sheets whose key may stand only once.
//
// Hazards: main thread only, like the containers; the lists must not change in place after the
// first search (they never do once loaded).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Debug.h"

namespace datatables {

template <class Key>
class FirstRowIndex {
 public:
  template <class Row, class KeyOf>
  const Row* Find(const std::vector<Row>& list, const Key& key, KeyOf keyOf,
                  const char* uniqueListName = nullptr) const {
    if (builtFor_ != static_cast<const void*>(list.data()) || builtSize_ != list.size()) {
      first_.clear();
      for (std::size_t i = 0; i < list.size(); ++i) {
        const auto [it, added] = first_.try_emplace(keyOf(list[i]), i);
        if (!added && uniqueListName) {
          core::Debug::Log(std::string(uniqueListName) + ": row " + std::to_string(i + 1) +
                           " repeats the key of row " + std::to_string(it->second + 1) +
                           "; the first is used");
        }
      }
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
