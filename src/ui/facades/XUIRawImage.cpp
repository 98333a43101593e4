/*
 * Finds a panel's texture image by its ids and changes its picture, colour, fade or material. A
 * picture comes from a load by name, a ready texture, a web load or one shot of a camera; the last
 * three end in `Show`, which withdraws a pending load by name before it sets the texture. Camera
 * pictures are also entered in `OwnAssets`, so that `ClearRender` can tell them from textures that
 * belong to others. Fades carry the image as their id, which is how `StopTween` finds them.
 */
#include "ui/facades/XUIRawImage.h"

#include "platform/anim/tween/Tweens.h"
#include "platform/render/materials/Material.h"
#include "platform/render/textures/Texture2D.h"
#include "platform/ui/tweens/UiTweens.h"
#include "ui/core/components/GraphicAnimations.h"
#include "ui/core/nodes/PictureNodes.h"
#include "ui/facades/GraphicOperations.h"
#include "ui/facades/OwnAssets.h"
#include "ui/text/localisation/MultilingualImage.h"
#include "ui/widgets/graphics/WebGLTextureLoader.h"
#include "ui/widgets/looks/ScreenCapture.h"

namespace gannet {

namespace {

constexpr float GRAY_MARKER = 1;

// A load by name that is still on its way finds itself unwanted.
void Show(RawImage& image, Texture* texture) {
  if (RawImageNode* node = Companion<RawImageNode>(&image)) {
    node->resName.clear();
  }
  image.SetTexture(texture);
}

}  // namespace

RawImage* XUIRawImage::Get(int uiId, int itemId) {
  return FindElement(uiId, itemId, &XUI::textures, "RawImage");
}

MultilingualRawImage* XUIRawImage::GetMultilingualRawImage(int uiId, int textureId) {
  return Companion<MultilingualRawImage>(Get(uiId, textureId));
}

void XUIRawImage::SetActive(int uiId, int textureId, bool b) {
  // This switches the element, while `SetEnabled` below switches the image component alone.
  IfFound(Get(uiId, textureId), SetElementActive, b);
}

void XUIRawImage::SetEnabled(int uiId, int textureId, bool b) {
  IfFound(Get(uiId, textureId), &RawImage::SetEnabled, b);
}

void XUIRawImage::SetRaycastTarget(int uiId, int textureId, bool state) {
  IfFound(Get(uiId, textureId), graphic::SetRaycastTarget, state);
}

void XUIRawImage::SetNativeSize(int uiId, int textureId) {
  IfFound(Get(uiId, textureId), &RawImage::SetNativeSize);
}

void XUIRawImage::SetTexture(int uiId, int textureId, std::string_view texName,
                             bool useNativeSize) {
  RawImage* image = Get(uiId, textureId);
  // The current texture and the wanted name decide whether a load starts at all. When none is
  // needed the call ends here and `useNativeSize` is not looked at, since the resize is done only
  // in the load's callback.
  if (image && NeedsLoad<RawImageNode>(*image, image->GetTexture(), texName)) {
    RawImageNode::Load<RawImageNode>(image, texName, [useNativeSize](RawImage* loaded) {
      // The native size comes from the texture, so the resize has to wait for the load. The
      // callback can be given null, hence the test, and it uses the image it is given instead of
      // capturing the raw pointer, which may be stale by then.
      if (loaded && useNativeSize) {
        loaded->SetNativeSize();
      }
    });
  }
}

void XUIRawImage::SetTexture(int uiId, int textureId, Texture* tex, bool useNativeSize) {
  if (RawImage* image = Get(uiId, textureId)) {
    // The texture goes in before the resize; the other way round the image would take the size of
    // its former picture.
    Show(*image, tex);
    if (useNativeSize) {
      image->SetNativeSize();
    }
  }
}

void XUIRawImage::SetMultilingualImageName(int uiId, int textureId, std::string_view name) {
  IfFound(GetMultilingualRawImage(uiId, textureId), &MultilingualRawImage::SetMultilingualImageName,
          name);
}

void XUIRawImage::SetTextureFromWebGL(int uiId, int textureId, std::string_view resName) {
  // The answer may come after this call has returned, so the lambda holds a `Ref` and not a raw
  // pointer, and the image is tested again when the texture arrives.
  if (const Ref<RawImage> image = Get(uiId, textureId)) {
    WebGLTextureLoader::GetInstance().LoadFromWeb(
        resName, [image](Texture2D* texture) { IfFound(image.Get(), Show, texture); });
  }
}

bool XUIRawImage::HasTexture(int uiId, int textureId) {
  return IfFound(Get(uiId, textureId), &RawImage::GetTexture) != nullptr;
}

void XUIRawImage::GetRender(int uiId, int textureId, Camera& camera) {
  const Ref<RawImage> image = Get(uiId, textureId);
  if (!image) {
    return;
  }
  // The picture of an earlier call is destroyed first. Once `Show` has replaced it, the image
  // would no longer lead to it, and repeated calls would pile up textures.
  ClearRender(uiId, textureId);
  const Rect rect = image->GetRectTransform().GetRect();
  // Fractions are cut off and each side is at least 1, because a texture cannot have an empty
  // side. A rect of 240.7 by 0.4 gives a picture of 240 by 1, and an image not yet laid out, with
  // a rect of 0 by 0, gives 1 by 1.
  const Ref<RenderTexture> picture = Create<RenderTexture>(std::max(Truncate(rect.width), 1),
                                                           std::max(Truncate(rect.height), 1), 1);
  // Without this entry `ClearRender` would take the picture for someone else's texture and leave
  // it alive.
  OwnAssets::Add(*image, *picture);
  RenderOnce(camera, *picture);
  // The camera has already drawn by now, so the image never shows an unfilled texture. Going
  // through `Show` also keeps a late load by name from covering the picture.
  Show(*image, picture);
}

void XUIRawImage::ClearRender(int uiId, int textureId) {
  if (RawImage* image = Get(uiId, textureId)) {
    // The texture is read and destroyed before the image lets go of it, as the image is the only
    // way to it from here.
    OwnAssets::Destroy(*image, image->GetTexture());
    image->SetTexture(nullptr);
  }
}

void XUIRawImage::SetColor(int uiId, int textureId, float r, float g, float b) {
  IfFound(Get(uiId, textureId), &RawImage::SetColor, Color{r, g, b, 1});
}

void XUIRawImage::SetGrayVC(int uiId, int textureId, bool toGray, float light) {
  IfFound(Get(uiId, textureId), graphic::MarkGray, toGray, GRAY_MARKER, light);
}

void XUIRawImage::PlayColorAnimation(int uiId, int textureId, float duration) {
  // Needs a `ColorAnimation` beside the image; without one neither this call nor
  // `ResetColorAnimation` does anything.
  if (ColorAnimation* animation = Companion<ColorAnimation>(Get(uiId, textureId))) {
    animation->PlayAnimation(duration);
  }
}

void XUIRawImage::ResetColorAnimation(int uiId, int textureId) {
  IfFound(Companion<ColorAnimation>(Get(uiId, textureId)), &ColorAnimation::ResetColor);
}

void XUIRawImage::SetAlpha(int uiId, int textureId, float alpha) {
  IfFound(Get(uiId, textureId), &RawImage::SetAlpha, alpha);
}

void XUIRawImage::TweenAlpha(int uiId, int textureId, float alpha, float time) {
  if (RawImage* image = Get(uiId, textureId)) {
    // The id must be the same pointer that `StopTween` passes to `Tweens::Kill`; a fade with
    // another id could not be stopped from here.
    UiTweens::Fade(*image, alpha, time)->SetId(image);
  }
}

void XUIRawImage::StopTween(int uiId, int textureId, bool complete) {
  Tweens::Kill(Get(uiId, textureId), complete);
}

void XUIRawImage::SetMaterial(int uiId, int textureId, Material* mat) {
  IfFound(Get(uiId, textureId), &RawImage::SetMaterial, mat);
}

void XUIRawImage::SetMaterialProperty(int uiId, int textureId, std::string_view name, float value) {
  // All three overloads take the material from `graphic::CustomMaterial`, not from the image
  // directly. That step is what keeps the default material, which other graphics use too, from
  // being changed.
  IfFound(graphic::CustomMaterial(Get(uiId, textureId)), &Material::SetFloat, name, value);
}

void XUIRawImage::SetMaterialProperty(int uiId, int textureId, std::string_view name,
                                      Texture* value) {
  IfFound(graphic::CustomMaterial(Get(uiId, textureId)), &Material::SetTexture, name, value);
}

void XUIRawImage::SetMaterialProperty(int uiId, int textureId, std::string_view name, Color value) {
  IfFound(graphic::CustomMaterial(Get(uiId, textureId)), &Material::SetColor, name, value);
}

void XUIRawImage::SetUVOffset(int uiId, int textureId, float x, float y) {
  graphic::SetUVOffset(Get(uiId, textureId), {x, y});
}

void XUIRawImage::SetUVOffset(int uiId, int textureId, float x, float y, float z, float w,
                              float degree) {
  graphic::SetUVOffset(Get(uiId, textureId), {x, y, z, w}, degree);
}

void XUIRawImage::SetUVOffset(int uiId, int textureId, float x, float y, float z, float w,
                              float degree, float scale) {
  RawImage* image = Get(uiId, textureId);
  graphic::SetUVOffset(image, {x, y, z, w}, degree);
  // The scale is not part of the shared UV call, so it is written separately to the shader
  // property `_Scale`, on the material of the same image.
  IfFound(graphic::CustomMaterial(image), &Material::SetFloat, "_Scale", scale);
}

}  // namespace gannet
