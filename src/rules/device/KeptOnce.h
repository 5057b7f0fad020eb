// A list from a server made into what the client keeps: each record whose key repeats is kept
// once, where it first appeared, with the later record's values; records the client cannot show
// (an unknown kind or grade) are dropped. One log line tells what was merged or dropped, so a
// counter of the kept list always equals the rows a screen shows.
//
//   auto men = rules::KeptOnce(std::move(list), "great men",
//                              [](const GreatmanInfo& g) { return g.GreatmanType; },
//                              [](const GreatmanInfo& g) { return IsKnown(g.GreatmanType); });
//
// Hazards: the key must be hashable; the list is taken by value and returned moved.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace rules {

// Merges `added` into `held`, both kept once by key: a key already held takes the later record
// in its place, a new one goes to the end. Returns how many of `added` were already held.
template <class T, class KeyOf>
std::size_t MergeKeptOnce(std::vector<T>& held, std::vector<T> added, KeyOf keyOf) {
  using Key = std::decay_t<decltype(keyOf(std::declval<const T&>()))>;
  std::unordered_map<Key, std::size_t> at;
  at.reserve(held.size() + added.size());
  for (std::size_t i = 0; i < held.size(); ++i) at.emplace(keyOf(held[i]), i);
  std::size_t repeated = 0;
  for (T& record : added) {
    const auto [it, fresh] = at.emplace(keyOf(record), held.size());
    if (fresh) {
      held.push_back(std::move(record));
    } else {
      ++repeated;
      held[it->second] = std::move(record);
    }
  }
  return repeated;
}

template <class T, class KeyOf, class Known>
std::vector<T> KeptOnce(std::vector<T> list, std::string_view what, KeyOf keyOf, Known known) {
  const std::size_t listed = list.size();
  const std::size_t dropped = std::erase_if(list, [&](const T& r) { return !known(r); });
  std::vector<T> kept;
  kept.reserve(list.size());
  const std::size_t repeated = MergeKeptOnce(kept, std::move(list), keyOf);
  if (repeated || dropped)
    engine::log::Warning(std::string(what) + ": " + std::to_string(listed) + " listed, " +
                         std::to_string(repeated) + " repeated kept once, " +
                         std::to_string(dropped) + " of unknown kinds dropped");
  return kept;
}

template <class T, class KeyOf>
std::vector<T> KeptOnce(std::vector<T> list, std::string_view what, KeyOf keyOf) {
  return KeptOnce(std::move(list), what, std::move(keyOf), [](const T&) { return true; });
}

}  // namespace rules
