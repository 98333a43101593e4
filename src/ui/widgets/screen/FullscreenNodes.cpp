/*
 * Fits nodes to the screen when they start, by moving offsets or by scaling. Nothing here listens
 * for a new screen size, so a later change leaves these nodes as they are. The notch comes from
 * ScreenAdapter, which measures the screen on first use, so no setup call has to precede them.
 */
#include "ui/widgets/screen/FullscreenNodes.h"

#include "platform/host/Screen.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RawImage.h"
#include "ui/widgets/screen/DesignSize.h"
#include "ui/widgets/screen/ScreenAdapter.h"

namespace gannet {
namespace {

constexpr float OVERHANG = 50;

RectTransform& RectOf(const Component& component) {
  return Require(RectTransform::Of(&component.GetTransform()));
}

Vector2 Notch() {
  return {0, ScreenAdapter::NotchOffset()};
}

float ScreenProportion() {
  return Screen::Size().x / Screen::Size().y;
}

// Ignores the orientation: 720 by 1440 and 1440 by 720 both give 2.
float LongOverShort(Vector2 size) {
  return std::max(size.x, size.y) / std::min(size.x, size.y);
}

}  // namespace

void FullscreenNode::Start() {
  RectTransform& rect = RectOf(*this);
  rect.SetOffsetMax({rect.GetOffsetMax().x, ScreenAdapter::NotchOffset()});
}

void AlphaBackground::SetAlpha(float alpha) {
  if (const Ref<Image> image = GetComponent<Image>()) {
    image->SetAlpha(alpha);
  }
  if (const Ref<RawImage> image = GetComponent<RawImage>()) {
    image->SetAlpha(alpha);
  }
}

void AlphaBackground::Start() {
  RectOf(*this).SetOffsets(Vector2(-OVERHANG), Notch() + OVERHANG);
}

void FullscreenTopNode::TestSet() {
  RectTransform& rect = RectOf(*this);
  // Adds to the present offset, so each further call raises the top by another notch;
  // FullscreenNode sets the offset instead.
  rect.SetOffsetMax(rect.GetOffsetMax() + Notch());
}

void FullscreenOffsetNode::Start() {
  RectTransform& rect = RectOf(*this);
  rect.SetAnchoredPosition(rect.GetAnchoredPosition() + Notch() * offsetPer);
}

void FullscreenScale::Start() {
  const float proportion = ScreenProportion();
  // A proportion of 0.78125 is above the design's 0.5625 and gives 1000 by 1280; one of 0.45 gives
  // 720 by 1600. Neither side falls below the design size.
  const Vector2 size = proportion > DESIGN_PROPORTION
                           ? Vector2(DESIGN_HEIGHT * proportion, DESIGN_HEIGHT)
                           : Vector2(DESIGN_WIDTH, DESIGN_WIDTH / proportion);
  GetTransform().SetLocalScale({size, GetTransform().GetLocalScale().z});
}

void FullscreenSpine::Awake() {
  srcScale = GetTransform().GetLocalScale();
  srcRatio = LongOverShort({textureWidth, textureHeight});
}

void FullscreenSpine::Start() {
  // With the default texture size the source ratio is 2, so a 1080 by 2400 screen, at 2.22,
  // enlarges every axis by 1.11.
  if (const float ratio = LongOverShort(Screen::Size()); ratio > srcRatio) {
    GetTransform().SetLocalScale(srcScale * (ratio / srcRatio));
  }
  if (ignoreHair) {
    RectOf(*this).SetOffsetMax(Notch());
  }
}

void AdapterCanvas::Start() {
  RectTransform* rect = RectTransform::Of(&GetTransform());
  if (rect != nullptr && ScreenProportion() > DESIGN_PROPORTION) {
    // With both anchors in one point the size delta is the size itself; with anchors apart it
    // would be added to the distance between them.
    rect->SetAnchors(Vector2(0.5f), Vector2(0.5f));
    rect->SetSizeDelta({DESIGN_WIDTH, DESIGN_HEIGHT});
  }
}

}  // namespace gannet
