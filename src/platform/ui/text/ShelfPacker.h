#pragma once

#include <optional>
#include <vector>

namespace gannet {

// Hands out room in a square that can grow: boxes of similar height share a shelf. Growing never
// moves a box.
class ShelfPacker {
public:
  struct Place {
    int x = 0;
    int y = 0;
  };

  explicit ShelfPacker(int side) : mSide(side) {}

  int Side() const { return mSide; }
  void Grow(int side) { mSide = side; }
  void Clear() { mShelves.clear(); }

  // The lower left corner of a free box, or nothing when the square is full.
  std::optional<Place> Add(int width, int height);

private:
  struct Shelf {
    int y;
    int height;
    int used;
  };

  int mSide;
  std::vector<Shelf> mShelves;
};

}  // namespace gannet
