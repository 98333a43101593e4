/*
 * Keeps a square grid of fog cells in two forms: one unlock byte per cell, and a mask in which
 * each cell covers a block of pixels. Red holds the unlock value, green the selection and blue the
 * dissolve progress. Edits go to the pixel array in memory, and ApplyMask then uploads it and
 * hands the texture to the material. StartDissolve only records a timer, which Update advances
 * until the cell is marked unlocked.
 */
#include "world/fog/FogOfWarController.h"

#include "platform/base/Console.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace gannet {
namespace {

constexpr uint8_t FULL = 255;
constexpr int64_t MAX_MASK_SIDE = 4096;

}  // namespace

// Runs the callback on each pixel of a cell, row by row, and ignores cells off the grid. With 4
// cells of 8 pixels, cell (1, 2) covers rows 16 to 23, and its first pixel is at (16 * 4 + 1) * 8
// = 520.
template <class Paint>
void FogOfWarController::PaintCell(int x, int y, Paint paint) {
  if (!IsOnGrid(x, y)) {
    return;
  }
  for (int row = y * mCellPixels; row < (y + 1) * mCellPixels; ++row) {
    std::for_each_n(_maskData.begin() + (row * mCells + x) * mCellPixels, mCellPixels, paint);
  }
}

void FogOfWarController::CreateMask() {
  // Multiplies in 64 bits so that large settings cannot overflow before the test. The limit also
  // keeps the squared side within an int.
  if (mapSize < 1 || cellPixelSize < 1 || int64_t{mapSize} * cellPixelSize > MAX_MASK_SIDE) {
    throw ArgumentException("no fog mask has {} cells of {} pixels a side", mapSize, cellPixelSize);
  }
  mCells = mapSize;
  mCellPixels = cellPixelSize;
  const int side = mCells * mCellPixels;
  DestroyImmediate(_maskTexture);
  _maskTexture = Create<Texture2D>(side, side);
  _maskTexture->SetName("FogOfWarMask");
  _maskData.assign(static_cast<size_t>(side * side), Color32());
  _unlockData.assign(static_cast<size_t>(mCells * mCells), 0);
  ApplyMask();
}

void FogOfWarController::InitMaskFromData(std::span<const uint8_t> unlockData) {
  // Checked before anything changes, so data of the wrong length leaves the mask as it was.
  if (std::ssize(unlockData) != int64_t{mapSize} * mapSize) {
    return Console::LogError("InitMaskFromData: 数据长度与 mapSize * mapSize 不符");
  }
  if (mCells != mapSize) {
    CreateMask();
  }
  _unlockData.assign(unlockData.begin(), unlockData.end());
  for (int y = 0; y < mCells; ++y) {
    for (int x = 0; x < mCells; ++x) {
      // The byte goes into red unchanged, so values between 0 and 255 survive. Green and blue are
      // cleared, which drops any selection.
      SetCell(x, y, _unlockData[IndexOf(x, y)], 0, 0);
    }
  }
  ApplyMask();
}

void FogOfWarController::ApplyMask() {
  if (!_maskTexture) {
    return;
  }
  _maskTexture->SetPixels32(_maskData);
  _maskTexture->Apply();
  if (fogMaterial) {
    static const PropertyId MASK = "_MaskTex";
    fogMaterial->SetTexture(MASK, _maskTexture);
  }
}

void FogOfWarController::Unlock(int x, int y) {
  if (IsOnGrid(x, y)) {
    MarkUnlocked(x, y);
    ApplyMask();
  }
}

void FogOfWarController::SetSelected(int x, int y, bool selected) {
  if (IsOnGrid(x, y)) {
    // Changes green alone, leaving the unlock value and a running dissolve intact.
    PaintCell(x, y, [selected](Color32& pixel) { pixel.g = selected ? FULL : 0; });
    ApplyMask();
  }
}

void FogOfWarController::StartDissolve(int x, int y) {
  if (IsOnGrid(x, y)) {
    // The data counts the cell as unlocked from now on, while the mask turns red only when the
    // dissolve ends.
    _unlockData[IndexOf(x, y)] = FULL;
    // Does nothing if the cell already has a timer, so a repeated click does not restart it.
    _dissolveTimers.try_emplace({x, y});
  }
}

void FogOfWarController::SetCell(int x, int y, uint8_t r, uint8_t g, uint8_t b) {
  PaintCell(x, y, [=](Color32& pixel) { pixel = {r, g, b, FULL}; });
}

void FogOfWarController::SetDissolve(int x, int y, float t) {
  PaintCell(x, y, [t](Color32& pixel) { pixel.b = Truncate<uint8_t>(t * FULL); });
}

Vector2Int FogOfWarController::WorldToCell(Vector3 position) const {
  const Vector3 local = GetTransform().InverseTransformPoint(position);
  return {FloorToInt(local.x), FloorToInt(local.y)};
}

Vector2Int FogOfWarController::WorldToCellCenter(Vector3 position) const {
  const Vector3 local = GetTransform().InverseTransformPoint(position);
  // Rounds where WorldToCell floors: a local 2.6 gives cell 3 here and 2 there. Cells are thus
  // centred on whole coordinates.
  return {RoundToInt(local.x), RoundToInt(local.y)};
}

void FogOfWarController::OnClickCell(Vector3 position) {
  const Vector2Int cell = WorldToCellCenter(position);
  StartDissolve(cell.x, cell.y);
}

void FogOfWarController::Update() {
  if (_dissolveTimers.empty()) {
    return;
  }
  for (auto entry = _dissolveTimers.begin(); entry != _dissolveTimers.end();) {
    const auto [x, y] = entry->first;
    const float elapsed = entry->second.elapsed += Time::DeltaTime();
    // A duration of zero fails this test at once, so the cell finishes without a division by zero.
    if (elapsed < dissolveDuration) {
      SetDissolve(x, y, elapsed / dissolveDuration);
      ++entry;
    } else {
      MarkUnlocked(x, y);
      entry = _dissolveTimers.erase(entry);
    }
  }
  // One upload serves all the cells changed in the loop.
  ApplyMask();
}

void FogOfWarController::MarkUnlocked(int x, int y) {
  // CreateMask leaves timers running, so a finishing cell may lie outside a smaller new grid.
  if (IsOnGrid(x, y)) {
    _unlockData[IndexOf(x, y)] = FULL;
    SetCell(x, y, FULL, 0, 0);
  }
}

}  // namespace gannet
