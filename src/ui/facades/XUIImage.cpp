/*
 * Changes the look of a panel's images: sprite, colour, fill, material, size, animation and
 * captured screen content. Nearly every function looks up the image with Get and does nothing, or
 * returns a fallback, when it is missing. Named sprites are loaded through ImageNode or XUITools,
 * while textures from the web or the screen are wrapped in a new sprite by ShowWhole. Materials,
 * sprites and textures made here for one image are handed to OwnAssets under that image, which is
 * how DestroyMaterial later finds a copied material.
 */
#include "ui/facades/XUIImage.h"

#include "platform/anim/tween/Tweens.h"
#include "platform/host/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/materials/Material.h"
#include "platform/render/materials/Shader.h"
#include "platform/render/pipeline/Graphics.h"
#include "platform/render/textures/Texture2D.h"
#include "platform/ui/tweens/UiTweens.h"
#include "ui/core/components/GraphicAnimations.h"
#include "ui/core/nodes/PictureNodes.h"
#include "ui/core/tools/XUITools.h"
#include "ui/facades/GraphicOperations.h"
#include "ui/facades/OwnAssets.h"
#include "ui/text/localisation/MultilingualImage.h"
#include "ui/widgets/animation/FrameAnimation.h"
#include "ui/widgets/graphics/Gradient.h"
#include "ui/widgets/graphics/WebGLTextureLoader.h"
#include "ui/widgets/looks/ScreenCapture.h"

namespace gannet {

namespace {

// Each channel is 75 / 255, about 0.294, so a dark image keeps its hue.
constexpr Color DARK_TINT{75 / 255.0f, 75 / 255.0f, 75 / 255.0f};
constexpr float GRAY_MARKER = 7;
constexpr float BLUR_STRIDE = 0.002f;

// Text that does not parse becomes black, so a bad colour string blackens the image and does not
// leave it unchanged.
Color ReadColor(std::string_view text) {
  return ParseColor(text).value_or(Color::BLACK);
}

// Gives the image a material of its own, so that later changes do not reach others that share the
// old one. A name such as "Fire(Clone)" is carried over unchanged when it is copied again.
Ref<Material> TakeOwnMaterial(Image& image) {
  const Ref<Material> copy = image.GetMaterial().Clone();
  // Otherwise the name would grow with every copy of a copy.
  if (image.GetMaterial().GetName().ends_with("(Clone)")) {
    copy->SetName(image.GetMaterial().GetName());
  }
  image.SetMaterial(copy);
  OwnAssets::Add(image, *copy);
  return copy;
}

// Shows the full texture as a sprite: one of 512 by 256 gets the rectangle from (0, 0) to (512,
// 256). Only the sprite is handed to OwnAssets here; a caller that also created the texture must
// add that itself.
void ShowWhole(Image& image, Texture2D& texture, Vector2 pivot) {
  const Ref<Sprite> sprite =
      Create<Sprite>(texture, Rect::MinMax(Vector2(0), texture.GetSize()), pivot);
  image.SetSprite(sprite);
  OwnAssets::Add(image, *sprite);
}

// The badge takes the layer of its image, so cameras that select by layer treat the two alike.
// With false, SetParent does not preserve the world position, and the local position is set right
// after.
Ref<Transform> CreateBadge(const Image& image, std::string_view name, Vector3 position) {
  const Ref<GameObject> badge = Create<GameObject>(name);
  badge->SetLayer(image.GetGameObject().GetLayer());
  badge->AddComponent<Image>();
  badge->GetTransform().SetParent(&image.GetTransform(), false);
  badge->GetTransform().SetLocalPosition(position);
  return &badge->GetTransform();
}

void LoadBadge(Image& badge, std::string_view spName, float scale) {
  if (NeedsLoad<ImageNode>(badge, badge.GetSprite(), spName)) {
    // The scale is captured by value because the load may finish after this function has returned.
    ImageNode::Load<ImageNode>(&badge, spName, [scale](Image* loaded) {
      Require(loaded).SetNativeSize();
      // This replaces the native size with a square based on the width: a preferred width of 40 at
      // scale 0.5 gives 20 by 20.
      loaded->GetRectTransform().SetSizeDelta(Vector2(loaded->PreferredWidth() * scale));
    });
  }
}

// Blurs in two passes along crossing diagonals, first with all offsets at 0.002 and then with the
// first and third negated. The second pass writes back into the picture. If the shader cannot be
// found, the picture stays sharp.
void BlurDiagonally(RenderTexture& picture) {
  const Ref<Shader> shader = Shader::Find("Hidden/SeparableBlurPlus");
  if (!shader) {
    return;
  }
  const Ref<Material> blur = Create<Material>(shader.Get());
  // A pass cannot read and write the same texture, so the first result needs a place in between.
  const TemporaryTexture between(picture.GetWidth(), picture.GetHeight());
  blur->SetVector("offsets", Vector4(BLUR_STRIDE));
  Graphics::Blit(&picture, between.Get(), blur);
  blur->SetVector("offsets", Vector4(-1, 1, -1, 1) * BLUR_STRIDE);
  Graphics::Blit(between.Get(), &picture, blur);
  DestroyImmediate(blur);
}

}  // namespace

Image* XUIImage::Get(int uiId, int itemId) {
  return FindElement(uiId, itemId, &XUI::images, "Image");
}

MultilingualImage* XUIImage::GetMultilingualImage(int uiId, int imgId) {
  return Companion<MultilingualImage>(Get(uiId, imgId));
}

int XUIImage::InstantiateByTemp(int uiId, int tempId) {
  return InstantiateElement(uiId, Get(uiId, tempId), Type_Image);
}

void XUIImage::Delete(int uiId, int imgId, int deleteType) {
  DeleteElement(uiId, imgId, &XUI::images, deleteType);
}

void XUIImage::SetActive(int uiId, int imgId, bool b) {
  IfFound(Get(uiId, imgId), SetElementActive, b);
}

void XUIImage::SetEnable(int uiId, int imgId, bool b) {
  IfFound(Get(uiId, imgId), &Image::SetEnabled, b);
}

void XUIImage::SetRaycastTarget(int uiId, int imgId, bool b) {
  IfFound(Get(uiId, imgId), graphic::SetRaycastTarget, b);
}

void XUIImage::SetSpriteName(int uiId, int imgId, std::string_view spName) {
  Image* image = Get(uiId, imgId);
  // An empty name is ignored, and NeedsLoad avoids loading again when the image does not need it.
  if (image && !spName.empty() && NeedsLoad<ImageNode>(*image, image->GetSprite(), spName)) {
    ImageNode::Load<ImageNode>(image, spName);
  }
}

void XUIImage::SetSpriteName(int uiId, int imgId, std::string_view spName, bool useSpriteSize) {
  if (const Image* image = Get(uiId, imgId)) {
    XUITools::SetTransformImage(image->GetTransform(), spName, useSpriteSize);
  }
}

void XUIImage::SetMultilingualImageName(int uiId, int imgId, std::string_view name) {
  IfFound(GetMultilingualImage(uiId, imgId), &MultilingualImage::SetMultilingualImageName, name);
}

// Shows a small picture as a named child of the image, creating the child the first time it is
// enabled. Turning off a badge that does not exist creates nothing. An existing child keeps its
// position, since pos is used only on creation.
void XUIImage::AddSpriteNameToChild(int uiId, int imgId, std::string_view childSpriteName,
                                    std::string_view spName, Vector3 pos, bool enable,
                                    float scaleFactor) {
  const Image* image = Get(uiId, imgId);
  if (!image || spName.empty()) {
    return;
  }
  const Rect rect = image->GetRectTransform().GetRect();
  // The width counts unless it is zero, and then the height does. A width of 100 with a factor of
  // 200 gives a scale of 0.5, which moves pos (10, 20, 0) to (5, 10, 0).
  const float scale = DivideOrZero(rect.width > 0 ? rect.width : rect.height, scaleFactor);
  Ref<Transform> child = image->GetTransform().Find(childSpriteName);
  if (!child && enable) {
    child = CreateBadge(*image, childSpriteName, pos * Vector3(scale, scale, 1));
  }
  if (Image* badge = Companion<Image>(child)) {
    LoadBadge(*badge, spName, scale);
    // The badge must not catch the pointer input meant for what lies beneath it.
    badge->raycastTarget = false;
    badge->SetEnabled(enable);
  }
}

void XUIImage::SetSpriteNameFromWebGL(int uiId, int imgId, std::string_view resName) {
  if (const Ref<Image> image = Get(uiId, imgId)) {
    WebGLTextureLoader::GetInstance().LoadFromWeb(resName, [image](Texture2D* texture) {
      // The image is checked again because it may be gone by the time the texture arrives, and the
      // texture may be null if there is none to show.
      if (image && texture) {
        ShowWhole(*image, *texture, Vector2(0));
      }
    });
  }
}

// Init sets up the new run before Play starts it. The returned component is null when the image is
// missing.
FrameAnimation* XUIImage::PlayFrameAnimation(int uiId, int imgId, std::string_view sprNameFormat,
                                             int from, int to, int fps, bool loop,
                                             Callback<void(int)> frameCall, uint64_t mask) {
  FrameAnimation* animation = EnsureCompanion<FrameAnimation>(Get(uiId, imgId));
  if (animation) {
    animation->Init(sprNameFormat, from, to, fps, loop, std::move(frameCall), mask);
    animation->Play();
  }
  return animation;
}

// Works like PlayFrameAnimation, but hands Init a step and a completion callback in place of the
// mask.
FrameAnimation* XUIImage::PlayFrameAnimationOnStep(int uiId, int imgId,
                                                   std::string_view sprNameFormat, int from, int to,
                                                   int fps, bool loop,
                                                   Callback<void(int)> frameCall, int step,
                                                   Action completeCall) {
  FrameAnimation* animation = EnsureCompanion<FrameAnimation>(Get(uiId, imgId));
  if (animation) {
    animation->Init(sprNameFormat, from, to, fps, loop, std::move(frameCall), step,
                    std::move(completeCall));
    animation->Play();
  }
  return animation;
}

void XUIImage::SetSize(int uiId, int imgId, float w, float h) {
  if (const Image* image = Get(uiId, imgId)) {
    image->GetRectTransform().SetSizeDelta({w, h});
  }
}

void XUIImage::SetNativeSize(int uiId, int imgId) {
  IfFound(Get(uiId, imgId), &Image::SetNativeSize);
}

void XUIImage::SetAnchoredPosition(int uiId, int imgId, float x, float y) {
  if (const Image* image = Get(uiId, imgId)) {
    image->GetRectTransform().SetAnchoredPosition({x, y});
  }
}

void XUIImage::SetScale(int uiId, int imgId, float scale) {
  SetLocalScale(uiId, imgId, scale, scale, 1);
}

void XUIImage::SetLocalScale(int uiId, int imgId, float x, float y, float z) {
  if (const Image* image = Get(uiId, imgId)) {
    image->GetTransform().SetLocalScale({x, y, z});
  }
}

float XUIImage::GetFillAmount(int uiId, int imgId) {
  const Image* image = Get(uiId, imgId);
  // An image that is not of the Filled type counts as full, and so does a missing one.
  return image && image->GetType() == ImageType::Filled ? image->GetFillAmount() : 1;
}

void XUIImage::SetFillAmount(int uiId, int imgId, float amount) {
  // The amount is clamped first, so 1.3 shows as 1 and -0.2 as 0.
  IfFound(Get(uiId, imgId), ShowFillAmount, Clamp01(amount));
}

void XUIImage::SetFillAmountAnimation(int uiId, int imgId, float startAmount, float endAmount,
                                      float duration) {
  IfFound(EnsureCompanion<FillImageAnimation>(Get(uiId, imgId)), &FillImageAnimation::FillAmount,
          startAmount, endAmount, duration);
}

void XUIImage::SetSpriteColor(int uiId, int imgId, std::string_view color) {
  // The parsed colour replaces the whole colour, alpha included, unlike the overload with three
  // floats, which goes through SetRgb.
  IfFound(Get(uiId, imgId), &Image::SetColor, ReadColor(color));
}

void XUIImage::SetSpriteColor(int uiId, int imgId, float r, float g, float b) {
  IfFound(Get(uiId, imgId), graphic::SetRgb, Color{r, g, b});
}

Vector3 XUIImage::GetSpriteColor(int uiId, int imgId) {
  const Color color = IfFound(Get(uiId, imgId), &Image::GetColor);
  return {color.r, color.g, color.b};
}

void XUIImage::SetImageGradientColor(int uiId, int imgId, std::string_view topColor,
                                     std::string_view bottomColor) {
  Image* image = Get(uiId, imgId);
  if (Gradient* gradient = Companion<Gradient>(image)) {
    gradient->topColor = ToColor32(ReadColor(topColor));
    gradient->bottomColor = ToColor32(ReadColor(bottomColor));
    // The gradient colours are plain fields, so the image has to be told to rebuild its vertices
    // before they show.
    image->SetVerticesDirty();
  }
}

void XUIImage::SetDark(int uiId, int imgId, bool toDark) {
  // Turning the dark look off sets white, not the tint the image had before.
  IfFound(Get(uiId, imgId), graphic::SetRgb, toDark ? DARK_TINT : Color::WHITE);
}

void XUIImage::SetGrayVC(int uiId, int imgId, bool toGray, float light) {
  IfFound(Get(uiId, imgId), graphic::MarkGray, toGray, GRAY_MARKER, light);
}

void XUIImage::SetGrayInChildren(int uiId, int imgId, bool gray, bool forceRefresh) {
  IfFound(Get(uiId, imgId), graphic::SetGrayInChildren, gray, forceRefresh);
}

void XUIImage::SetAlpha(int uiId, int imgId, float alpha) {
  IfFound(Get(uiId, imgId), &Image::SetAlpha, alpha);
}

float XUIImage::GetAlpha(int uiId, int imgId) {
  const Image* image = Get(uiId, imgId);
  // A missing image gives -1, which lies outside the usual range of 0 to 1 and so can be told from
  // a transparent one.
  return image ? image->GetColor().a : -1;
}

void XUIImage::TweenAlpha(int uiId, int imgId, float alpha, float time, int animType) {
  if (Image* image = Get(uiId, imgId)) {
    // The tween's target is emptied here, whereas StopTween looks for tweens by their image.
    UiTweens::Fade(*image, alpha, time)->SetTarget({}).SetEase(static_cast<Ease>(animType));
  }
}

void XUIImage::DoTweenAlpha(int uiId, int imgId, float from, float to, float time, int animType) {
  const Ref<Image> image = Get(uiId, imgId);
  if (!image) {
    return;
  }
  // Red, green and blue are captured once and written back at every step, so a colour set while
  // the tween runs is overwritten and only alpha moves.
  const Color start = image->GetColor().WithAlpha(from);
  const auto get = [image] { return image->GetColor().a; };
  const auto set = [image, start](float alpha) { image->SetColor(start.WithAlpha(alpha)); };
  // The image is passed along with the tween, which lets StopTween find it. The start alpha is
  // then applied at once, so the image shows it before the first step.
  Tweens::To<float>(image, get, set, to, time)->SetEase(static_cast<Ease>(animType));
  set(from);
}

void XUIImage::StopTween(int uiId, int imgId, bool complete) {
  Tweens::Kill(Get(uiId, imgId), complete);
}

void XUIImage::CopyMaterial(int uiId, int imgId) {
  IfFound(Get(uiId, imgId), TakeOwnMaterial);
}

void XUIImage::MaterialDuplicate(int uiId, int imgId) {
  // Unlike CopyMaterial, this copies only when CustomMaterial reports one for the image.
  if (Image* image = Get(uiId, imgId); graphic::CustomMaterial(image)) {
    TakeOwnMaterial(*image);
  }
}

void XUIImage::SetGrayValue(int uiId, int imgId, float val) {
  if (Image* image = Get(uiId, imgId)) {
    // Each call takes a fresh copy before writing "_Gray", so other images that share the material
    // keep their look.
    TakeOwnMaterial(*image)->SetFloat("_Gray", val);
  }
}

void XUIImage::DestroyMaterial(int uiId, int imgId) {
  // The material is reset only when OwnAssets::Destroy succeeds, so the image does not go on using
  // a destroyed one and a material that is not its own stays in place.
  if (Image* image = Get(uiId, imgId); image && OwnAssets::Destroy(*image, &image->GetMaterial())) {
    image->SetMaterial(nullptr);
  }
}

void XUIImage::SetUVOffset(int uiId, int imgId, float x, float y) {
  graphic::SetUVOffset(Get(uiId, imgId), {x, y});
}

void XUIImage::SetUVOffset(int uiId, int imgId, float x, float y, float z, float w, float degree) {
  graphic::SetUVOffset(Get(uiId, imgId), {x, y, z, w}, degree);
}

// Renders the main camera once into a temporary picture of screen size, blurs it and returns it as
// a new texture, or null without a main camera. The caller becomes responsible for that texture.
Ref<Texture2D> XUIImage::GetScreenEffectTexture() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) {
    return nullptr;
  }
  const TemporaryTexture picture(Screen::Width(), Screen::Height());
  camera->allowHDR = true;
  RenderOnce(*camera, *picture);
  // The camera is tested again in case it went away during the render.
  if (camera) {
    camera->allowHDR = false;
  }
  BlurDiagonally(*picture);
  // The pixels are copied out because the picture is temporary and cannot outlive this function.
  return Create<Texture2D>((*picture).ReadPixels((*picture).GetPixelRect()));
}

void XUIImage::SetScreenEffectToImage(int uiId, int imgId) {
  const Ref<Image> image = Get(uiId, imgId);
  // Without an image the costly capture is skipped altogether.
  if (const Ref<Texture2D> texture = image ? GetScreenEffectTexture() : nullptr) {
    ShowWhole(*image, *texture, Vector2(0.5f));
    // The texture was created for this image alone, so it is handed to OwnAssets as well as the
    // sprite that ShowWhole adds.
    OwnAssets::Add(*image, *texture);
  }
}

}  // namespace gannet
