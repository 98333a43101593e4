#pragma once

#include <cstddef>
#include <new>
#include <vector>

namespace gannet {

constexpr size_t CACHE_LINE = 64;

// Gives memory that starts on a cache line, so that a small block which a frame reads in full
// takes as few lines as its size allows.
template <class T>
struct LineAllocator {
  using value_type = T;

  LineAllocator() = default;
  template <class U>
  LineAllocator(const LineAllocator<U>& /*other*/) {}

  T* allocate(size_t count) {
    return static_cast<T*>(::operator new(count * sizeof(T), std::align_val_t(CACHE_LINE)));
  }
  void deallocate(T* block, size_t /*count*/) {
    ::operator delete(block, std::align_val_t(CACHE_LINE));
  }

  template <class U>
  bool operator==(const LineAllocator<U>& /*other*/) const {
    return true;
  }
};

template <class T>
using LineAlignedVector = std::vector<T, LineAllocator<T>>;

}  // namespace gannet
