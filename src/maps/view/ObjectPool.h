#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

namespace gannet::TMAP {

// Parks items by kind and hands them out again, the last parked first.
template <class T>
class ObjectPool {
public:
  // A new one when none of the kind is parked.
  std::shared_ptr<T> Create(int t) {
    std::vector<std::shared_ptr<T>>& parked = _cache[t];
    if (parked.empty()) {
      return std::make_shared<T>();
    }
    const std::shared_ptr<T> item = std::move(parked.back());
    parked.pop_back();
    return item;
  }

  void RecycleTile(int t, std::shared_ptr<T> obj) {
    if (obj) {
      _cache[t].push_back(std::move(obj));
    }
  }

  void Clear() { _cache.clear(); }

private:
  std::unordered_map<int, std::vector<std::shared_ptr<T>>> _cache;
};

}  // namespace gannet::TMAP
