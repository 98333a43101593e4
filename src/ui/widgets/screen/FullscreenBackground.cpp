/*
 * Grows a node through its offsets until a picture of a given ratio covers the panel around it.
 * Start uses the stated texture size, or the picture's own when that is too small, and hands the
 * ratio to FullscreenFitByRatio. That extends either the height or the width and writes the result
 * through Fit, which adds the notch; FitRawImage joins the same path with its texture's ratio.
 */
#include "ui/widgets/screen/FullscreenBackground.h"

#include "platform/render/textures/Texture.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RawImage.h"
#include "ui/core/panels/XUI.h"
#include "ui/widgets/screen/ScreenAdapter.h"

namespace gannet {
namespace {

constexpr float SMALLEST_STATED_SIZE = 100;

}  // namespace

void FullscreenBackground::FullscreenFitByRatio(RectTransform* rect, float ratio,
                                                bool anchorBottom) {
  if (rect == nullptr) {
    return;
  }
  const Ref<XUI> ui = rect->GetComponentInParent<XUI>(true);
  const RectTransform* panel = ui ? RectTransform::Of(&ui->GetTransform()) : nullptr;
  const Vector2 size = (panel ? *panel : *rect).GetRect().Size();
  const float aspect = size.x / size.y;
  if (aspect > ratio) {
    // A panel of 1000 by 500 with a ratio of 1 needs 500 more height, all of it at the top when
    // anchored at the bottom, else 250 at each end.
    const float growth = size.y * (aspect / ratio) - size.y;
    const float below = anchorBottom ? 0 : growth / 2;
    Fit(rect, {0, -below}, {0, growth - below});
  } else {
    // A panel of 720 by 1280 with a 1280 by 720 picture needs a width of about 2276, so each side
    // moves out by about 778.
    const float growth = size.x * (ratio / aspect) - size.x;
    Fit(rect, {-growth / 2, 0}, {growth / 2, 0});
  }
}

void FullscreenBackground::Fit(RectTransform* rect, Vector2 offsetMin, Vector2 offsetMax) {
  if (rect != nullptr) {
    rect->SetOffsets(offsetMin, offsetMax + Vector2(0, ScreenAdapter::NotchOffset()));
  }
}

void FullscreenBackground::FitRawImage(RawImage* image) {
  if (image != nullptr && image->GetTexture()) {
    const Vector2 size = image->GetTexture()->GetSize();
    FullscreenFitByRatio(&image->GetRectTransform(), size.x / size.y, true);
  }
}

void FullscreenBackground::Start() {
  if (textureWidth < SMALLEST_STATED_SIZE || textureHeight < SMALLEST_STATED_SIZE) {
    TakeSizeFromPicture();
  }
  FullscreenFitByRatio(RectTransform::Of(&GetTransform()), textureWidth / textureHeight, true);
}

void FullscreenBackground::TakeSizeFromPicture() {
  const Ref<RawImage> rawImage = GetComponent<RawImage>();
  Ref<Texture> texture = rawImage ? rawImage->GetTexture() : nullptr;
  if (const Ref<Image> image = GetComponent<Image>(); image && !texture) {
    texture = image->GetMainTexture();
  }
  // With no texture found, both fields keep their values and Start still fits by them.
  if (texture) {
    textureWidth = texture->GetSize().x;
    textureHeight = texture->GetSize().y;
  }
}

}  // namespace gannet
