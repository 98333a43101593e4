#pragma once

#include <memory>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Math.h"

// The records of the hex overlay. They are copied by value but share their lists, so that Lua can
// change a list through any copy. Lua can also set one to nil.
namespace gannet {

class VertexStream;

template <class T>
using SharedList = std::shared_ptr<std::vector<T>>;

template <class T>
SharedList<T> NewList(std::vector<T> items = {}) {
  return std::make_shared<std::vector<T>>(std::move(items));
}

// None for a list that is absent.
template <class T>
const std::vector<T>& ItemsOf(const SharedList<T>& list) {
  static const std::vector<T> NO_ITEMS;
  return list ? *list : NO_ITEMS;
}

// Cells are (column, row).
using CellList = std::vector<Vector2Int>;

// Each tells whether the list changed.
bool AddUniqueCell(CellList& cells, Vector2Int cell);
bool RemoveCell(CellList& cells, Vector2Int cell);

// Triangles in the overlay's plane.
struct OverlayShape {
  SharedList<Vector3> position = NewList<Vector3>();
  SharedList<Vector2> uv = NewList<Vector2>();
  SharedList<int> triangles = NewList<int>();

  // Raises when the lists do not fit together.
  void AddTo(VertexStream& mesh, const Color& color) const;
};

}  // namespace gannet
