#pragma once

#include "platform/ui/graphics/Graphic.h"

namespace gannet {

// Shows a rectangle of any texture, which it does not own.
class RawImage : public MaskableGraphic {
public:
  Ref<Texture> GetTexture() const { return mPicture; }
  void SetTexture(Texture* texture);
  Rect GetUvRect() const { return mUvRect; }
  void SetUvRect(Rect rect);

  Ref<Texture> GetMainTexture() override { return mPicture; }
  void SetNativeSize() override;

protected:
  void OnPopulateMesh(VertexStream& mesh) override;

private:
  Ref<Texture> mPicture;
  Rect mUvRect{0, 0, 1, 1};
};

}  // namespace gannet
