#pragma once

#include <map>

#include "platform/render/materials/Material.h"
#include "platform/render/textures/Texture2D.h"
#include "platform/scene/Behaviour.h"

namespace gannet {

// A square grid of locked and unlocked cells in its local X/Y plane, one unit to a cell, painted
// into a mask that it owns and gives to a material as "_MaskTex". Red is unlocked, green selected,
// and blue the progress of a dissolve. Cells off the grid are ignored.
class FogOfWarController final : public Behaviour {
public:
  struct DissolveTimer {
    float elapsed = 0;
  };

  // All locked. The two sizes are read here only.
  void CreateMask();
  // One byte a cell, row by row.
  void InitMaskFromData(std::span<const uint8_t> unlockData);
  void ApplyMask();

  // True from the start of a dissolve.
  bool IsUnlocked(int x, int y) const { return IsOnGrid(x, y) && _unlockData[IndexOf(x, y)] != 0; }
  void Unlock(int x, int y);
  void SetSelected(int x, int y, bool selected);
  void StartDissolve(int x, int y);
  // These two show at the next `ApplyMask`.
  void SetCell(int x, int y, uint8_t r, uint8_t g, uint8_t b);
  void SetDissolve(int x, int y, float t);

  Vector2Int WorldToCell(Vector3 position) const;
  Vector2Int WorldToCellCenter(Vector3 position) const;
  void OnClickCell(Vector3 position);

  int mapSize = 32;
  int cellPixelSize = 4;
  Ref<Material> fogMaterial;
  float dissolveDuration = 1;

private:
  void Start() override { CreateMask(); }
  void Update() override;
  void OnDestroy() override { DestroyImmediate(_maskTexture); }

  bool IsOnGrid(int x, int y) const { return x >= 0 && x < mCells && y >= 0 && y < mCells; }
  size_t IndexOf(int x, int y) const { return static_cast<size_t>(x + y * mCells); }
  template <class Paint>
  void PaintCell(int x, int y, Paint paint);
  void MarkUnlocked(int x, int y);

  int mCells = 0;
  int mCellPixels = 0;
  Ref<Texture2D> _maskTexture;
  std::vector<Color32> _maskData;
  std::vector<uint8_t> _unlockData;
  std::map<std::pair<int, int>, DissolveTimer> _dissolveTimers;
};

}  // namespace gannet
