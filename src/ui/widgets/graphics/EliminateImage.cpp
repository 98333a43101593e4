/*
 * Rubs a mask texture away under the pointer and calls back once enough of it is gone. ResetState
 * makes the mask and measures the graphic on the screen; then a press sets flage, and each move
 * turns a square around the pointer into mask pixels, records them in keyValuePairs, paints them
 * and tests the goal. Keys are computed from picSize while the texture keeps the size it was made
 * with, so set the size before ResetState and leave it until the next one.
 */
#include "ui/widgets/graphics/EliminateImage.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/materials/Material.h"
#include "platform/render/textures/Sprite.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/canvas/RectTransformUtility.h"
#include "platform/ui/graphics/Image.h"

namespace gannet {

namespace {

constexpr Color32 COVERED{255, 255, 255, 255};
constexpr Color32 RUBBED{0, 0, 0, 255};
constexpr const char* MASK_PROPERTY = "_SeconTex";

bool Has(const std::vector<uint8_t>& keys, size_t key) {
  return key < keys.size() && keys[key] != 0;
}

}  // namespace

// The texture, the callbacks and a press in progress stay as they are. This is the one place that
// empties checkPoint, and it sets picSize too, so a size of one's own has to be given afterwards.
void EliminateImage::ClearData() {
  rectCheckRate = 0;
  allCheckRate = 0.8f;
  picSize = {200, 200};
  keyValuePairs.clear();
  checkPoint.clear();
}

void EliminateImage::OnDestroy() {
  callBack.Release();
  finishMoveCall.Release();
  // This destroys mOwnMask and not texture, since texture is public and may have been pointed at
  // something else.
  DestroyImmediate(mOwnMask);
}

void EliminateImage::SetAllRectCheckRate(float rate, LuaFunction func) {
  allCheckRate = rate;
  callBack = std::move(func);
}

void EliminateImage::SetCheckRect(const Graphic* pic, float rate) {
  rectCheckRate = rate;
  if (pic) {
    const Rect area = ScreenRectOf(pic->GetPixelAdjustedRect(), pic->GetTransform());
    // The conversion uses the screen measures that ResetState takes, so that has to run first.
    // Areas of several calls add up, while the last rate counts for them all.
    AddKeys(checkPoint, MaskAreaUnder(glm::trunc(area.Min()), glm::trunc(area.Max())));
  }
}

void EliminateImage::ResetState() {
  const Rect local = graphic->GetPixelAdjustedRect();
  const Vector2Int size = MaskSize();
  texture = Create<Texture2D>(size.x, size.y);
  // The new mask is already in texture when the old one is destroyed. EliminateImageShow then
  // empties the keys and paints it white before the material gets it.
  DestroyImmediate(std::exchange(mOwnMask, texture));
  EliminateImageShow();
  GiveMaskToMaterial();

  rect = ScreenRectOf(local, GetTransform());
  wd_size = Truncate(rect.width);
  ht_size = Truncate(rect.height);
  // This is the lower left corner on the screen, from which mask pixels are counted: a position of
  // 300 with a pivot of 0.5 and a width of 200 gives 200.
  anchorsPos = ScreenRectOf({}, GetTransform()).Min() - GetRectTransform().GetPivot() * rect.Size();
  flage = false;
}

// The mask spans the picture, which may be only a part of its texture.
void EliminateImage::GiveMaskToMaterial() {
  Rect uv{0, 0, 1, 1};
  if (const Ref<Image> image = graphic.As<Image>(); image && image->GetOverrideSprite()) {
    uv = image->GetOverrideSprite()->GetOuterUv();
  }
  // For a picture that spans 0.25 to 0.75 of its texture the scale is 2 and the offset -0.5, so
  // its edges land on 0 and 1 of the mask.
  const Vector2 scale(DivideOrZero(1, uv.width), DivideOrZero(1, uv.height));
  Material& material = graphic->GetMaterial();
  material.SetTexture(MASK_PROPERTY, texture);
  material.SetTextureScale(MASK_PROPERTY, scale);
  material.SetTextureOffset(MASK_PROPERTY, -uv.Min() * scale);
}

Vector2Int EliminateImage::MaskSize() const {
  const Vector2Int size(std::max(Truncate(picSize.x), 0), std::max(Truncate(picSize.y), 0));
  if (std::max(size.x, size.y) > MAX_MASK_SIZE) {
    throw ArgumentException("A scratch mask of {} x {} is larger than {}", size.x, size.y,
                            MAX_MASK_SIZE);
  }
  return size;
}

Rect EliminateImage::ScreenRectOf(const Rect& local, const Transform& transform) const {
  const Canvas* canvas = mainCanvas ? mainCanvas.Get() : Canvas::Above(&GetTransform());
  const float scale = Require(canvas).GetScaleFactor();
  const Vector2 origin =
      RectTransformUtility::WorldToScreenPoint(canvas->GetEventCamera(), transform.GetPosition());
  // With a scale factor of 2 and the origin at 100, a local x of -50 and a width of 100 become 0
  // and 200.
  return {origin.x + local.x * scale, origin.y + local.y * scale, local.width * scale,
          local.height * scale};
}

// The mask pixels under the screen pixels from `first` up to but not including `end`, of those that
// lie strictly inside the graphic. Where the mask is finer than the screen, it leaves no gaps.
PixelRect EliminateImage::MaskAreaUnder(Vector2 first, Vector2 end) const {
  const Vector2Int size = MaskSize();
  const Vector2 shown(wd_size, ht_size);
  Vector2Int from;
  Vector2Int to;
  for (const int axis : {0, 1}) {
    // A graphic from 100 to 300 leaves the pixels 101 to 299, as the upper end is excluded. The
    // negated test below also turns values that are not numbers into an empty area.
    const float low = std::max(first[axis], std::floor(rect.Min()[axis]) + 1);
    const float high = std::min(end[axis], std::ceil(rect.Max()[axis]));
    if (!(low < high)) {
      return {};
    }
    const auto toMask = [&](float screen) {
      const float pixel = DivideOrZero(
          static_cast<float>(size[axis]) * std::trunc(screen - anchorsPos[axis]), shown[axis]);
      return Clamp(Truncate(pixel), -1, size[axis]);
    };
    from[axis] = std::max(toMask(low), 0);
    // The larger of two ends is taken. For screen offset 10 alone, a mask twice as fine gives 20
    // up to 22, where the last pixel plus one would miss 21; a mask half as fine gives 5 up to 6,
    // where the other end would be empty.
    to[axis] = std::min(std::max(toMask(high - 1) + 1, toMask(high)), size[axis]);
  }
  return {from.x, from.y, to.x - from.x, to.y - from.y};
}

// Tells whether any was new.
bool EliminateImage::AddKeys(KeySet& keys, const PixelRect& area) const {
  const Vector2Int size = MaskSize();
  keys.resize(std::max<size_t>(keys.size(), size.x * size.y));
  bool added = false;
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      added |= std::exchange(keys[x + size.x * y], 1) == 0;
    }
  }
  return added;
}

void EliminateImage::Paint(const PixelRect& area, Color32 color) {
  Texture2D& mask = *texture;
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      mask.SetPixel32(x, y, color);
    }
  }
  mask.Apply(area);
}

void EliminateImage::OnPointerMove(PointerEventData& event) {
  if (!flage || !texture || !rect.Contains(event.position)) {
    return;
  }
  const Vector2 center = glm::trunc(event.position);
  const auto reach = static_cast<float>(pixelSize);
  // The end is excluded, so a pixelSize of 5 at 150 covers 145 to 154. If that adds no new key,
  // both the painting and the goal test are skipped.
  const PixelRect brush = MaskAreaUnder(center - reach, center + reach);
  if (AddKeys(keyValuePairs, brush)) {
    Paint(brush, RUBBED);
    CheckRectEliminateFinish(true);
  }
}

void EliminateImage::OnPointerUp(PointerEventData& /*event*/) {
  // When the goal has already ended the press, flage is off and the pattern has gone out, so the
  // release does not send it again.
  if (std::exchange(flage, false)) {
    ReportPattern();
  }
}

void EliminateImage::SetImageData(std::string_view str) {
  if (texture) {
    const Vector2Int size = MaskSize();
    int key = 0;
    // Characters other than 0 and 1 do not advance the key: on a mask two pixels wide, "1,01" rubs
    // keys 0 and 2, the first pixel of each of the two bottom rows. A 0 covers nothing again, and
    // what follows the last pixel is ignored.
    for (size_t i = 0; i < str.size() && key < size.x * size.y; ++i) {
      if (str[i] == '1') {
        const PixelRect pixel{key % size.x, key / size.x, 1, 1};
        AddKeys(keyValuePairs, pixel);
        texture->SetPixel32(pixel.x, pixel.y, RUBBED);
      }
      key += str[i] == '0' || str[i] == '1';
    }
    texture->Apply();
  }
  CheckRectEliminateFinish(false);
}

void EliminateImage::EliminateImageShow() {
  keyValuePairs.clear();
  if (texture) {
    Paint(texture->GetPixelRect(), COVERED);
  }
}

// Rubs everything without testing the goal, so neither callback runs.
void EliminateImage::EliminateImageHide() {
  if (texture) {
    const Vector2Int size = MaskSize();
    AddKeys(keyValuePairs, {0, 0, size.x, size.y});
    Paint(texture->GetPixelRect(), RUBBED);
  }
}

void EliminateImage::CheckRectEliminateFinish(bool callFinishiMove) {
  if (!IsGoalReached()) {
    return;
  }
  // The press ends before the callbacks run, and the pattern goes out before the goal is
  // announced.
  flage = false;
  if (callFinishiMove) {
    ReportPattern();
  }
  callBack.Call();
}

bool EliminateImage::IsGoalReached() const {
  // Either goal is enough, and the one for the checked areas counts only with a rate above 0.
  if (rectCheckRate > 0) {
    int wanted = 0;
    int rubbed = 0;
    for (size_t key = 0; key < checkPoint.size(); ++key) {
      wanted += checkPoint[key];
      rubbed += checkPoint[key] && Has(keyValuePairs, key);
    }
    if (rectCheckRate * static_cast<float>(wanted) <= static_cast<float>(rubbed)) {
      return true;
    }
  }
  const Vector2Int size = MaskSize();
  const size_t all = size.x * size.y;
  // The key set may be shorter or longer than the mask, hence the cut. With 200 x 200 pixels and a
  // rate of 0.8, 32000 must be rubbed.
  const auto rubbed =
      std::ranges::count(std::span(keyValuePairs).first(std::min(all, keyValuePairs.size())), 1);
  return allCheckRate * static_cast<float>(all) <= static_cast<float>(rubbed);
}

void EliminateImage::ReportPattern() {
  if (!finishMoveCall) {
    return;
  }
  const Vector2Int size = MaskSize();
  std::string pattern(size.x * size.y, '0');
  for (size_t key = 0; key < pattern.size(); ++key) {
    pattern[key] = Has(keyValuePairs, key) ? '1' : '0';
  }
  finishMoveCall.Call(pattern);
}

}  // namespace gannet
