/*
 * Turns the lists of areas and cells into a cell table, hexagon shapes and a fog mask. Table and
 * mask share one layout, row by row, sized by `safeBorder`: `FlatIndex` gives a cell its place and
 * `TableIndex` rejects cells that do not fit. `InitData` has to run before `GetHexData`, which
 * needs the table. The mask needs neither the table nor the world, as it is painted straight from
 * `areaData`.
 */
#include "maps/overlay/UIHexManager.h"

#include "maps/hex/Hexagons.h"
#include "platform/base/Console.h"
#include "platform/render/materials/Material.h"
#include "platform/render/textures/Texture2D.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/graphics/RawImage.h"

namespace gannet {
namespace {

constexpr size_t MAX_TABLE_CELLS = size_t{1} << 22;
constexpr float HEXAGON_SCALE = 0.95f;

constexpr int STATE_CLEAR = 1;
constexpr int STATE_DISSOLVING = 2;
constexpr Color32 MASK_FOG{255, 0, 0, 255};
constexpr Color32 MASK_DISSOLVING{255, 255, 0, 255};
constexpr Color32 MASK_CLEAR{0, 0, 0, 255};

}  // namespace

std::vector<int> UIHexManager::trianglesIndex() {
  return HEXAGON_TRIANGLES;
}

std::vector<Vector4> UIHexManager::uvs() {
  std::vector<Vector4> wide;
  for (const Vector2& uv : HEXAGON_UVS) {
    wide.emplace_back(uv, 0, 0);
  }
  return wide;
}

void UIHexManager::Awake() {
  // A copy must not share its template's lists.
  for (AreaData& area : areaData) {
    area.hexList = NewList(ItemsOf(area.hexList));
  }
  for (LineData& line : linesData) {
    line.linePoints = NewList(ItemsOf(line.linePoints));
  }
  Init();
  MaskableGraphic::Awake();
}

void UIHexManager::OnDestroy() {
  DestroyImmediate(maskTexture);
  MaskableGraphic::OnDestroy();
}

void UIHexManager::Init() {
  if (!world) {
    Create();
  }
}

void UIHexManager::Create() {
  // A new object each time, so whoever still holds the old world keeps it unchanged.
  world = std::make_shared<Hex::HexWorld>(isPointy, isODD, isR, size, Vector2());
}

void UIHexManager::InitData() {
  Create();
  // The local pointer keeps this table in use even if Lua, reached through a log, replaces
  // `hexDatas` meanwhile.
  const auto table = hexDatas = NewList(std::vector<std::shared_ptr<HexData>>(TableSize()));
  // A logged line can reach Lua, so this walks copies.
  for (const AreaData& area : std::vector(areaData)) {
    for (const Vector2Int& cell : CellList(ItemsOf(area.hexList))) {
      if (const std::optional<size_t> index = TableIndexOrLog(cell, table->size())) {
        std::shared_ptr<HexData>& entry = (*table)[*index];
        if (!entry) {
          entry = std::make_shared<HexData>();
        }
        // Ids follow the order of `areaData`: a cell in areas 3 and 7 gets {3, 7}.
        entry->areas.push_back(area.id);
      }
    }
  }
}

std::shared_ptr<UIHexManager::HexData> UIHexManager::GetHexData(Vector2Int cell) const {
  const std::optional<size_t> index = TableIndexOrLog(cell, Require(hexDatas).size());
  return index ? (*hexDatas)[*index] : nullptr;
}

size_t UIHexManager::TableSize() const {
  // The default border of 25 and 40 gives 50 columns by 80 rows, or 4000 places.
  const auto side = [](int half) { return 2 * CheckedCount(half); };
  return CheckedCount(static_cast<long long>(side(safeBorder.x) * side(safeBorder.y)),
                      MAX_TABLE_CELLS);
}

int64_t UIHexManager::FlatIndex(Vector2Int cell) const {
  // With the default border, cell (0, 0) is at 40 * 50 + 25 = 2025 and the last cell, (24, 39), at
  // 3999. The sum is in 64 bits and wraps, so that a far-off cell still yields a number to log.
  const int64_t width = 2 * int64_t{safeBorder.x};
  return WrapAdd(WrapMultiply(int64_t{cell.y} + safeBorder.y, width),
                 int64_t{cell.x} + safeBorder.x);
}

std::optional<size_t> UIHexManager::TableIndex(Vector2Int cell, size_t tableSize) const {
  // A row below the border gives a negative index, which turns huge as a `size_t` and fails the
  // size test. Columns need a test of their own: (25, 0) would land on 2050, the place of (-25,
  // 1). The size is passed in because `safeBorder` may have changed since the table was made.
  const auto index = static_cast<size_t>(FlatIndex(cell));
  const bool inside =
      cell.x >= -int64_t{safeBorder.x} && cell.x < safeBorder.x && index < tableSize;
  return inside ? std::optional(index) : std::nullopt;
}

std::optional<size_t> UIHexManager::TableIndexOrLog(Vector2Int cell, size_t tableSize) const {
  const std::optional<size_t> index = TableIndex(cell, tableSize);
  if (!index) {
    Console::LogError(std::to_string(FlatIndex(cell)));
  }
  return index;
}

UIHexManager::HexVertexData UIHexManager::CreateHex(const Hex::HexWorld& world, int q, int r) {
  const Vector2 centre = world.CoordsToPosition2(q, r);
  const Vector2 cellSize = world.layout.size;
  std::vector<Vector3> positions{{centre, 0}};
  // The centre comes first and the six corners follow from -30 to 270 degrees, an order that the
  // uv and triangle lists rely on.
  for (int degrees = -30; degrees < 330; degrees += 60) {
    const float angle = static_cast<float>(degrees) * DEG_TO_RAD;
    positions.emplace_back(
        centre + Vector2(std::cos(angle), std::sin(angle)) * cellSize * HEXAGON_SCALE, 0);
  }
  return {{NewList(positions), NewList(HEXAGON_UVS), NewList(HEXAGON_TRIANGLES)}, q, r};
}

bool UIHexManager::AddAreaPoint(int index, int q, int r) {
  if (!InRange(areaData, index)) {
    return false;
  }
  SharedList<Vector2Int>& cells = At(areaData, index).hexList;
  // Lua may have set the list to nil. `cells` is a reference, so the new list lands in the area
  // itself.
  if (!cells) {
    cells = NewList<Vector2Int>();
  }
  return AddUniqueCell(*cells, {q, r});
}

bool UIHexManager::RemoveAreaPoint(int index, int q, int r) {
  const auto cells = InRange(areaData, index) ? At(areaData, index).hexList : nullptr;
  return cells && RemoveCell(*cells, {q, r});
}

void UIHexManager::SetAreaState(int id, int state) {
  if (const auto area = std::ranges::find(areaData, id, &AreaData::id); area != areaData.end()) {
    area->state = state;
  }
}

void UIHexManager::MakeMaskTexture() {
  maskColors.assign(TableSize(), {});
  DestroyImmediate(maskTexture);
  // The namespace is spelled out because the member `Create` hides the function template here.
  maskTexture = gannet::Create<Texture2D>(2 * safeBorder.x, 2 * safeBorder.y);
}

Ref<Texture2D> UIHexManager::UpdateMask() {
  MakeMaskTexture();
  // The order decides where areas overlap: clear is painted last and wins over dissolving, and
  // what neither covers stays fog.
  std::ranges::fill(maskColors, MASK_FOG);
  PaintAreas(STATE_DISSOLVING, MASK_DISSOLVING);
  PaintAreas(STATE_CLEAR, MASK_CLEAR);
  maskTexture->SetPixels32(maskColors);
  maskTexture->Apply();
  return maskTexture;
}

void UIHexManager::PaintAreas(int state, Color32 color) {
  for (const AreaData& area : areaData) {
    if (area.state != state) {
      continue;
    }
    for (const Vector2Int& cell : ItemsOf(area.hexList)) {
      // Cells off the table are skipped without a log, unlike in `InitData`.
      if (const std::optional<size_t> index = TableIndex(cell, maskColors.size())) {
        maskColors[*index] = color;
      }
    }
  }
}

void UIHexManager::UpdateMaskMaterial() {
  if (!fogImage) {
    return;
  }
  const Ref<Texture2D> mask = UpdateMask();
  const Vector2 half = safeBorder;
  // For an element of 173.2 by 283 and a `size` of 1, the span is (50, 100). With the default
  // border, `_MaskScale` becomes (2, 2.5, 0.04, 0.025).
  const Vector2 span = GetRectTransform().GetSizeDelta() / (size * 2.0f * Vector2(1.732f, 1.415f));
  Material& material = fogImage->GetMaterial();
  material.SetVector(PropertyId("_MaskScale"), {span / half, 1.0f / half});
  // Set on every update, since `UpdateMask` has destroyed the texture that the material was given
  // before.
  material.SetTexture(PropertyId("_MaskTex"), mask);
}

void UIHexManager::SetMeshTexture(Texture* texture) {
  if (fogImage) {
    fogImage->SetTexture(texture);
  }
}

void UIHexManager::SetDissolveValue(float v) {
  if (fogImage) {
    fogImage->GetMaterial().SetFloat(PropertyId("_DissolveValue"), v);
  }
}

}  // namespace gannet
