/*
 * Draws part of a texture as a single quad; a new texture dirties the material, a new uv rectangle
 * the vertices.
 */
#include "platform/ui/graphics/RawImage.h"

#include "platform/render/textures/Texture.h"

namespace gannet {

void RawImage::SetTexture(Texture* texture) {
  if (Store(mPicture, texture)) {
    SetMaterialDirty();
  }
}

void RawImage::SetUvRect(Rect rect) {
  if (Store(mUvRect, rect)) {
    SetVerticesDirty();
  }
}

void RawImage::SetNativeSize() {
  if (mPicture) {
    // A 256 pixel width shown with a uv width of 0.5 becomes 128.
    ResizeTo(glm::round(mPicture->GetSize() * mUvRect.Size()));
  }
}

void RawImage::OnPopulateMesh(VertexStream& mesh) {
  mesh.AddQuad(GetPixelAdjustedRect(), ToColor32(GetColor()), mUvRect);
}

}  // namespace gannet
