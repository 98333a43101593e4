/*
 * Turns an image's sprite, colour and fill settings into its mesh. Setters store a value and mark
 * layout, vertices or material dirty; OnPopulateMesh later gathers the rectangle, texture
 * coordinates and borders through Shape and hands them to the builder for the image's type. An
 * image populated while its sprite has no texture joins a list shared by all images, which
 * RefreshAwaitedSprites goes through to have it drawn again.
 */
#include "platform/ui/graphics/Image.h"

#include "platform/base/Scope.h"
#include "platform/render/textures/Sprite.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/RectTransformUtility.h"

namespace gannet {
namespace {

// An image is in here at most once: mAwaitsTexture is set when it is added and cleared when it is
// taken out.
std::vector<Ref<Image>>& AwaitingImages() {
  return Immortal<std::vector<Ref<Image>>>();
}

// The largest rectangle of that shape inside `rect`, placed by the pivot.
Rect FitAspect(const Rect& rect, Vector2 shape, Vector2 pivot) {
  // Written as a negation so that NaN is caught as well as a zero side, which would be divided by
  // below.
  if (!(shape.x > 0 && shape.y > 0)) {
    return rect;
  }
  // A 200 by 100 shape in a 100 by 100 rectangle scales by 0.5 to 100 by 50; a pivot of 0.5 then
  // puts half of the spare 50 below it.
  const Vector2 size = shape * std::min(rect.width / shape.x, rect.height / shape.y);
  const Vector2 min = rect.Min() + (rect.Size() - size) * pivot;
  return {min.x, min.y, size.x, size.y};
}

}  // namespace

Ref<Sprite> Image::GetSprite() const {
  return mSprite;
}

void Image::SetSprite(Sprite* sprite) {
  ChangeSprite(mSprite, sprite);
}

Ref<Sprite> Image::GetOverrideSprite() const {
  return mOverrideSprite ? mOverrideSprite : mSprite;
}

void Image::SetOverrideSprite(Sprite* sprite) {
  ChangeSprite(mOverrideSprite, sprite);
}

void Image::SetType(ImageType type) {
  if (Store(mType, type)) {
    SetLayoutDirty();
    SetVerticesDirty();
  }
}

void Image::SetPreserveAspect(bool preserves) {
  Reshape(mPreserveAspect, preserves);
}

void Image::SetFillCenter(bool fills) {
  Reshape(mFillCenter, fills);
}

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
  Reshape(mPixelsPerUnitMultiplier, Clamp(multiplier, 0.01f, 100));
}

void Image::SetFillMethod(FillMethod method) {
  Reshape(mFill.method, method);
}

void Image::SetFillOrigin(int origin) {
  Reshape(mFill.origin, origin);
}

void Image::SetFillAmount(float amount) {
  Reshape(mFill.amount, Clamp01(amount));
}

void Image::SetFillClockwise(bool clockwise) {
  Reshape(mFill.clockwise, clockwise);
}

// A sprite of 200 on a canvas of 100 gives 2, so 300 sprite pixels span 150 units.
float Image::GetPixelsPerUnit() const {
  const Ref<Sprite> sprite = GetOverrideSprite();
  const Ref<Canvas> canvas = GetCanvas();
  return (sprite ? sprite->GetPixelsPerUnit() : Sprite::DEFAULT_PIXELS_PER_UNIT) /
         (canvas ? canvas->GetReferencePixelsPerUnit() : Sprite::DEFAULT_PIXELS_PER_UNIT);
}

Ref<Texture> Image::GetMainTexture() {
  const Ref<Sprite> sprite = GetOverrideSprite();
  return sprite ? sprite->GetTexture() : nullptr;
}

void Image::SetNativeSize() {
  if (GetMainTexture()) {
    ResizeTo(NativeSize());
  }
}

bool Image::IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) {
  if (!(alphaHitTestMinimumThreshold > 0)) {
    return true;
  }
  const Ref<Texture2D> texture = GetMainTexture().As<Texture2D>();
  Vector2 point;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(GetRectTransform(), screenPoint,
                                                                eventCamera, point)) {
    return false;
  }
  // Without pixels to read, the image counts as fully opaque, so only a threshold above 1 turns
  // the pointer away.
  if (!texture) {
    return alphaHitTestMinimumThreshold <= 1;
  }
  // The coordinate comes from the mesh, so a point in an undrawn part, such as the unfilled share,
  // has none and is refused.
  const std::optional<Vector2> uv = GetMesh().UvAt(point);
  return uv && texture->GetPixelBilinear(uv->x, uv->y).a >= alphaHitTestMinimumThreshold;
}

void Image::RefreshAwaitedSprites() {
  std::vector<Ref<Image>>& images = AwaitingImages();
  for (size_t i = 0; i < images.size();) {
    const Ref<Image> image = images[i];
    if (image && image->IsActiveAndEnabled() && image->LacksTexture()) {
      ++i;
      continue;
    }
    // The last entry takes this place and i stays where it is, so that the moved entry is looked
    // at next.
    images[i] = images.back();
    images.pop_back();
    if (image) {
      // Cleared so that OnPopulateMesh can list the image again if its texture is still lacking.
      image->mAwaitsTexture = false;
      image->SetAllDirty();
    }
  }
}

void Image::OnPopulateMesh(VertexStream& mesh) {
  // The texture test must come first: otherwise the flag would be set without a list entry, and
  // the image would not be added later.
  if (LacksTexture() && !std::exchange(mAwaitsTexture, true)) {
    AwaitingImages().emplace_back(this);
  }
  const ImageShape shape = Shape();
  if (mType == ImageType::Filled) {
    AddFilledImage(mesh, shape, mFill);
  } else if (mType == ImageType::Sliced && shape.border != Vector4(0)) {
    AddSlicedImage(mesh, shape);
  } else if (mType == ImageType::Tiled && NativeSize() != Vector2(0)) {
    AddTiledImage(mesh, shape);
  } else {
    mesh.AddQuad(shape.rect, shape.color, shape.uv);
  }
}

void Image::ChangeSprite(Ref<Sprite>& slot, Sprite* sprite) {
  if (slot.Get() == sprite && !slot.IsStale()) {
    return;
  }
  // Measured before the slot changes, since PreferredSize reads the slot through
  // GetOverrideSprite. A new sprite of the same size leaves the layout alone.
  const Vector2 preferred = PreferredSize();
  slot = sprite;
  if (PreferredSize() != preferred) {
    SetLayoutDirty();
  }
  SetMaterialDirty();
  SetVerticesDirty();
}

bool Image::LacksTexture() {
  return GetOverrideSprite() && !GetMainTexture();
}

Vector2 Image::NativeSize() const {
  const Ref<Sprite> sprite = GetOverrideSprite();
  return sprite ? sprite->GetRect().Size() / GetPixelsPerUnit() : Vector2(0);
}

// An image that stretches between its borders asks for no more than those.
Vector2 Image::PreferredSize() const {
  if (mType != ImageType::Sliced && mType != ImageType::Tiled) {
    return NativeSize();
  }
  const Vector4 border = Shape().border;
  return {border.x + border.z, border.y + border.w};
}

ImageShape Image::Shape() const {
  ImageShape shape{
      .rect = GetPixelAdjustedRect(), .color = ToColor32(GetColor()), .fillCenter = mFillCenter};
  if (const Ref<Sprite> sprite = GetOverrideSprite()) {
    const float pixelsPerUnit = GetPixelsPerUnit() * mPixelsPerUnitMultiplier;
    shape.uv = sprite->GetOuterUv();
    shape.size = sprite->GetRect().Size() / pixelsPerUnit;
    shape.border = sprite->GetBorder() / pixelsPerUnit;
    if (mPreserveAspect && (mType == ImageType::Simple || mType == ImageType::Filled)) {
      shape.rect = FitAspect(shape.rect, shape.size, GetRectTransform().GetPivot());
    }
  }
  return shape;
}

}  // namespace gannet
