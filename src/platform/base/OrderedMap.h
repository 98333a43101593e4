/*
 * Entries live in a linked list, which gives the order and the stable addresses, and a hash index
 * leads from each key to its list node. The two must change together: an entry has one index
 * record, and that record's iterator points into this map's own list. Lookups go through the index
 * and come back as list iterators, while new entries are made in try_emplace.
 */
#pragma once

#include <list>
#include <utility>

#include "platform/base/StringMap.h"

namespace gannet {

// A hash map that is walked in insertion order. Its operations are those of the standard maps;
// an entry stays where it is in memory until it is erased.
template <class K, class V,
          class Hash = std::conditional_t<std::is_same_v<K, std::string>, StringHash, std::hash<K>>>
class OrderedMap {
public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<const K, V>;
  using iterator = typename std::list<value_type>::iterator;
  using const_iterator = typename std::list<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) { Append(entries); }
  // Copied entry by entry, because a copied index would still point into the other map's list.
  OrderedMap(const OrderedMap& other) { Append(other); }
  OrderedMap(OrderedMap&&) noexcept = default;
  // The parameter is already a copy or a moved value, so a swap is enough, also for
  // self-assignment. Swapped lists keep their nodes, so the iterators in the index stay valid.
  OrderedMap& operator=(OrderedMap other) noexcept {
    mEntries.swap(other.mEntries);
    mIndex.swap(other.mIndex);
    return *this;
  }

  iterator begin() { return mEntries.begin(); }
  iterator end() { return mEntries.end(); }
  const_iterator begin() const { return mEntries.begin(); }
  const_iterator end() const { return mEntries.end(); }
  size_t size() const { return mEntries.size(); }
  bool empty() const { return mEntries.empty(); }

  template <class Key>
  iterator find(const Key& key) {
    const auto found = mIndex.find(key);
    return found == mIndex.end() ? end() : found->second;
  }
  template <class Key>
  const_iterator find(const Key& key) const {
    const auto found = mIndex.find(key);
    return found == mIndex.end() ? end() : const_iterator(found->second);
  }
  template <class Key>
  bool contains(const Key& key) const {
    return mIndex.contains(key);
  }

  // A key that is present keeps its value and its place, and the arguments go unused. Without
  // arguments V is value-initialised, so a new number reached through operator[] starts at 0.
  template <class... A>
  std::pair<iterator, bool> try_emplace(const K& key, A&&... arguments) {
    if (const iterator found = find(key); found != end()) {
      return {found, false};
    }
    const iterator added = mEntries.emplace(end(), key, V(std::forward<A>(arguments)...));
    mIndex.emplace(key, added);
    return {added, true};
  }
  V& operator[](const K& key) { return try_emplace(key).first->second; }

  iterator erase(iterator entry) {
    // The index goes first, since the key passed to it lives in the list node.
    mIndex.erase(entry->first);
    return mEntries.erase(entry);
  }
  template <class Key>
  size_t erase(const Key& key) {
    const iterator found = find(key);
    if (found == end()) {
      return 0;
    }
    erase(found);
    return 1;
  }
  void clear() {
    mIndex.clear();
    mEntries.clear();
  }

private:
  // The first of equal keys wins: {a, 1}, {b, 2}, {a, 3} leaves a = 1 and b = 2.
  template <class Entries>
  void Append(const Entries& entries) {
    for (const auto& [key, value] : entries) {
      try_emplace(key, value);
    }
  }

  std::list<value_type> mEntries;
  std::unordered_map<K, iterator, Hash, std::equal_to<>> mIndex;
};

}  // namespace gannet
