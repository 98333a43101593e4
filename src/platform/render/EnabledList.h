#pragma once

#include <cstddef>
#include <vector>

namespace gannet {

// The enabled components of one class, in the order they were enabled. Joining and leaving cost
// the same however many there are. Each component keeps its own place, which the list updates.
template <class T>
class EnabledList {
public:
  void Add(T& item, size_t& place) {
    if (mHoles > mItems.size() / 2) {
      CloseHoles();
    }
    place = mItems.size();
    mItems.push_back(&item);
    mPlaces.push_back(&place);
  }

  void Remove(const T& item, size_t place) {
    if (place < mItems.size() && mItems[place] == &item) {
      mItems[place] = nullptr;
      ++mHoles;
    }
  }

  // Valid until a component joins or leaves.
  const std::vector<T*>& Items() {
    if (mHoles > 0) {
      CloseHoles();
    }
    return mItems;
  }

private:
  void CloseHoles() {
    size_t kept = 0;
    for (size_t i = 0; i < mItems.size(); ++i) {
      if (mItems[i] != nullptr) {
        mItems[kept] = mItems[i];
        mPlaces[kept] = mPlaces[i];
        *mPlaces[kept] = kept;
        ++kept;
      }
    }
    mItems.resize(kept);
    mPlaces.resize(kept);
    mHoles = 0;
  }

  std::vector<T*> mItems;
  std::vector<size_t*> mPlaces;
  size_t mHoles = 0;
};

}  // namespace gannet
