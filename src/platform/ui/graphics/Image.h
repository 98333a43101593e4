#pragma once

#include "platform/ui/canvas/ICanvasRaycastFilter.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/graphics/ImageMesh.h"
#include "platform/ui/layout/LayoutInterfaces.h"

namespace gannet {

class Sprite;

enum class ImageType { Simple, Sliced, Tiled, Filled };

// Shows a sprite, which it does not own. Without one it is a rectangle of its colour, which can
// still be filled in part.
class Image : public MaskableGraphic, public ILayoutElement, public ICanvasRaycastFilter {
public:
  Ref<Sprite> GetSprite() const;
  void SetSprite(Sprite* sprite);

  // The sprite that is shown: the override while there is one, else the image's own.
  Ref<Sprite> GetOverrideSprite() const;
  void SetOverrideSprite(Sprite* sprite);

  ImageType GetType() const { return mType; }
  bool IsPreserveAspect() const { return mPreserveAspect; }  // of a simple or filled image
  bool IsFillCenter() const { return mFillCenter; }          // of a sliced or tiled one
  float GetPixelsPerUnitMultiplier() const { return mPixelsPerUnitMultiplier; }  // the same
  FillMethod GetFillMethod() const { return mFill.method; }
  int GetFillOrigin() const { return mFill.origin; }
  float GetFillAmount() const { return mFill.amount; }
  bool IsFillClockwise() const { return mFill.clockwise; }
  void SetType(ImageType type);
  void SetPreserveAspect(bool preserves);
  void SetFillCenter(bool fills);
  void SetPixelsPerUnitMultiplier(float multiplier);
  void SetFillMethod(FillMethod method);
  void SetFillOrigin(int origin);
  void SetFillAmount(float amount);  // held to 0 to 1
  void SetFillClockwise(bool clockwise);

  // Pixels of the sprite to a unit of the canvas.
  float GetPixelsPerUnit() const;

  Ref<Texture> GetMainTexture() override;
  void SetNativeSize() override;
  float PreferredWidth() override { return PreferredSize().x; }
  float PreferredHeight() override { return PreferredSize().y; }
  bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override;

  // For the canvas update: redraws the images whose sprites have got their atlas.
  static void RefreshAwaitedSprites();

  // Pointers pass through where the sprite's alpha is below this.
  float alphaHitTestMinimumThreshold = 0;

protected:
  void OnPopulateMesh(VertexStream& mesh) override;

private:
  void ChangeSprite(Ref<Sprite>& slot, Sprite* sprite);
  bool LacksTexture();
  Vector2 NativeSize() const;
  Vector2 PreferredSize() const;
  ImageShape Shape() const;

  template <class T>
  void Reshape(T& setting, T value) {
    if (Store(setting, value)) {
      SetVerticesDirty();
    }
  }

  Ref<Sprite> mSprite;
  Ref<Sprite> mOverrideSprite;
  ImageType mType = ImageType::Simple;
  ImageFill mFill;
  float mPixelsPerUnitMultiplier = 1;
  bool mPreserveAspect = false;
  bool mFillCenter = true;
  bool mAwaitsTexture = false;
};

}  // namespace gannet
