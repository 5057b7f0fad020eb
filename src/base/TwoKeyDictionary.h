#pragma once
// A map from a pair of keys to a value, kept as an outer map of inner maps so that every
// second key of one first key can be walked together.
#include <map>
#include <utility>

template <typename K1, typename K2, typename V>
class MultiKeyDictionary {
 public:
  std::map<K1, std::map<K2, V>> dictionary;

  // A repeated pair keeps the later value.
  void Add(const K1& key1, const K2& key2, V value) {
    dictionary[key1].insert_or_assign(key2, std::move(value));
  }

  // An absent first or second key gives V's default (none for pointers and optionals): the
  // keys come from sheets and replies, and a gap there must not stop the caller.
  V Get(const K1& key1, const K2& key2) const {
    const V* found = Find(key1, key2);
    return found ? *found : V{};
  }

  // Where a present default must be told apart from an absent key.
  const V* Find(const K1& key1, const K2& key2) const {
    auto outer = dictionary.find(key1);
    if (outer == dictionary.end()) return nullptr;
    auto inner = outer->second.find(key2);
    return inner == outer->second.end() ? nullptr : &inner->second;
  }

  bool ContainsKey(const K1& key1) const { return dictionary.find(key1) != dictionary.end(); }
  void Clear() { dictionary.clear(); }
};
