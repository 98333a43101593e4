/*
 * Keeps tiles in square chunks, made when a tile is first set in them, on a grid whose odd rows
 * are shifted half a cell to the right. SetTile finds the chunk by ChunkKey, stores the tile there
 * and widens both the area in use and the sprite reach, which LocalBoundsOf adds to its margin.
 * Blocks are read and painted cell by cell through ForEachCell. A change of cell size drops the
 * chunks' meshes, since positions are built into them.
 */
#include "platform/render/tilemap/Tilemap.h"

#include "platform/base/StringMap.h"

namespace gannet {
namespace {

constexpr float ROW_PITCH = 0.75f;
constexpr size_t MAX_BLOCK_CELLS = size_t{1} << 22;

bool CanHoldTile(Vector3Int cell) {
  // Widened first, as the absolute value of the lowest int does not fit an int.
  const auto fits = [](int n) { return std::abs(int64_t{n}) <= Tilemap::MAX_COORDINATE; };
  return cell.z == 0 && fits(cell.x) && fits(cell.y);
}

std::pair<int, int> ChunkKey(Vector2Int cell) {
  const Vector2Int corner = TileChunk::CornerOf(cell);
  return {corner.y, corner.x};
}

// Calls `visit` for each cell of a block, with x running fastest.
template <class Visit>
void ForEachCell(Vector3Int first, Vector3Int size, Visit visit) {
  size_t count = 1;
  for (const int side : {size.x, size.y, size.z}) {
    // Checking after each side keeps the product within a long long. A side of 0 makes the count
    // 0, so the divisions below do not run.
    count = CheckedCount(static_cast<long long>(count) * side, MAX_BLOCK_CELLS);
  }
  for (int i = 0; i < static_cast<int>(count); ++i) {
    // In a block of 3 x 2 x 1, i = 4 gives x = 4 % 3 = 1, y = 4 / 3 % 2 = 1 and z = 0.
    visit(Vector3Int(WrapAdd(first.x, i % size.x), WrapAdd(first.y, i / size.x % size.y),
                     WrapAdd(first.z, i / size.x / size.y)));
  }
}

}  // namespace

void Tilemap::SetCellSize(Vector2 size) {
  if (!IsFinite(size) || size.x <= 0 || size.y <= 0) {
    throw ArgumentException("a cell size must be positive");
  }
  mCellSize = size;
  for (auto& [key, chunk] : mChunks) {
    chunk.DropMesh();
  }
}

void Tilemap::SetOrigin(Vector2Int origin) {
  mOrigin = glm::clamp(origin, -MAX_COORDINATE, MAX_COORDINATE);
}

void Tilemap::SetSize(Vector2Int size) {
  // The number of cells from -MAX_COORDINATE to MAX_COORDINATE.
  mSize = glm::clamp(size, 0, 2 * MAX_COORDINATE + 1);
}

Vector2 Tilemap::CellToLocal(Vector2Int cell) const {
  // The mask finds odd rows below zero as well. With cells of 1 x 1, cell (2, 3) lies at (2.5,
  // 2.25).
  const Vector2 steps(static_cast<float>(cell.x) + ((cell.y & 1) != 0 ? 0.5f : 0),
                      static_cast<float>(cell.y) * ROW_PITCH);
  return steps * mCellSize;
}

Vector3 Tilemap::CellToWorld(Vector3Int cell) const {
  return GetTransform().TransformPoint({CellToLocal(cell), 0});
}

// The nearer of the nearest centres of the two rows around the point, on regular hexagons.
Vector3Int Tilemap::WorldToCell(Vector3 position) const {
  const Vector2 local = GetTransform().InverseTransformPoint(position);
  const double x = double{local.x} / mCellSize.x;
  const double y = double{local.y} / mCellSize.y / ROW_PITCH;
  const auto candidate = [&](int row) {
    const double shifted = x - ((row & 1) != 0 ? 0.5 : 0);
    const int column = FloorToInt(shifted + 0.5);
    // Rows of regular hexagons one unit wide are sqrt(0.75), about 0.87, apart. With cells of 1 x
    // 1, the point (0.4, 0.45) has y = 0.6: row 0 is 0.66 away and row 1 is 0.36, so the cell is
    // (0, 1).
    const double distance = std::hypot(shifted - column, (y - row) * std::sqrt(0.75));
    return std::pair(distance, Vector3Int(column, row, 0));
  };
  const auto below = candidate(FloorToInt(y));
  const auto above = candidate(CeilToInt(y));
  return above.first < below.first ? above.second : below.second;
}

Ref<TileAsset> Tilemap::GetTile(Vector3Int cell) const {
  // ChunkKey ignores z, so without the test a cell at another depth would find the tile at z = 0.
  const TileChunk* chunk = CanHoldTile(cell) ? Find(mChunks, ChunkKey(cell)) : nullptr;
  return chunk != nullptr ? chunk->Get(cell) : nullptr;
}

void Tilemap::SetTile(Vector3Int cell, TileAsset* tile) {
  // Clearing a cell makes no chunk for it, nor does it shrink the area in use.
  if (!CanHoldTile(cell) || (tile == nullptr && !mChunks.contains(ChunkKey(cell)))) {
    return;
  }
  mChunks.try_emplace(ChunkKey(cell), TileChunk::CornerOf(cell)).first->second.Set(cell, tile);
  if (tile != nullptr) {
    GrowToHold(cell, *tile);
  }
}

void Tilemap::GrowToHold(Vector2Int cell, const TileAsset& tile) {
  const bool empty = mSize.x == 0 || mSize.y == 0;
  // Must be worked out before mOrigin moves. With origin (0, 0) and size (2, 2), a tile at (-1, 3)
  // gives the end (2, 4), the origin (-1, 0) and the size (3, 4).
  const Vector2Int end = empty ? cell + 1 : glm::max(mOrigin + mSize, cell + 1);
  mOrigin = empty ? cell : glm::min(mOrigin, cell);
  mSize = end - mOrigin;
  if (tile.sprite) {
    const Rect rect = tile.sprite->GetLocalRect();
    // The furthest that a sprite extends from its pivot to either side; it grows until
    // ClearAllTiles.
    mSpriteReach = glm::max(mSpriteReach, glm::max(-rect.Min(), rect.Max()));
  }
}

void Tilemap::ClearAllTiles() {
  mChunks.clear();
  mOrigin = mSize = {};
  mSpriteReach = {};
}

std::vector<Ref<TileAsset>> Tilemap::GetTilesBlock(Vector3Int first, Vector3Int size) const {
  std::vector<Ref<TileAsset>> tiles;
  ForEachCell(first, size, [&](Vector3Int cell) { tiles.push_back(GetTile(cell)); });
  return tiles;
}

std::vector<Tilemap::Block> Tilemap::GetBlocks() const {
  std::vector<Block> runs;
  for (const auto& [key, chunk] : mChunks) {
    ForEachCell({chunk.Corner(), 0}, {TileChunk::SIDE, TileChunk::SIDE, 1}, [&](Vector2Int cell) {
      TileAsset* tile = chunk.Get(cell);
      Block* last = runs.empty() ? nullptr : &runs.back();
      // A run grows while the same tile follows directly on its right: one tile at x = 3, 4 and 5
      // gives a block of width 3.
      if (last && last->tile.Get() == tile && cell == Vector2Int(last->x + last->width, last->y)) {
        ++last->width;
      } else if (tile != nullptr) {
        runs.push_back({tile, cell.x, cell.y});
      }
    });
  }
  return runs;
}

void Tilemap::PaintBlocks(const std::vector<Block>& blocks) {
  for (const Block& block : blocks) {
    ForEachCell({block.x, block.y, 0}, {block.width, block.height, 1},
                [&](Vector3Int cell) { SetTile(cell, block.tile); });
  }
}

Bounds Tilemap::LocalBoundsOf(Vector2Int first, Vector2Int size) const {
  // A whole cell more allows for the displaced rows, and for a sprite that awaits its atlas.
  const Vector2 margin = mSpriteReach + mCellSize;
  return Bounds::MinMax({CellToLocal(first) - margin, 0}, {CellToLocal(first + size) + margin, 0});
}

}  // namespace gannet
