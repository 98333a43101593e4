/*
 * Puts a box on the first shelf of a close enough height, or else on a new shelf above the last.
 */
#include "platform/ui/text/ShelfPacker.h"

namespace gannet {

std::optional<ShelfPacker::Place> ShelfPacker::Add(int width, int height) {
  constexpr int HEIGHT_STEP = 4;
  const int shelfHeight = (height + HEIGHT_STEP - 1) / HEIGHT_STEP * HEIGHT_STEP;
  // A height of 17 rounds up to 20 and accepts shelves up to 25.
  const int tallestUseful = shelfHeight + shelfHeight / 4;
  for (Shelf& shelf : mShelves) {
    if (shelf.height >= height && shelf.height <= tallestUseful && shelf.used + width <= mSide) {
      shelf.used += width;
      return Place{shelf.used - width, shelf.y};
    }
  }
  const int top = mShelves.empty() ? 0 : mShelves.back().y + mShelves.back().height;
  if (width > mSide || top + shelfHeight > mSide) {
    return std::nullopt;
  }
  mShelves.push_back({top, shelfHeight, width});
  return Place{0, top};
}

}  // namespace gannet
