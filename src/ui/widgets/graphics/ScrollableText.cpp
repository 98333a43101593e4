/*
 * Scrolls a line of text that is wider than its box. OnPopulateMesh lays the line out, measures
 * it, updates the range and shifts the glyphs by mOffset; Update moves mOffset and marks the
 * vertices dirty, which brings the mesh back through OnPopulateMesh. Apart from that, a change of
 * place, size or clipping marks the clip stale, and a scheduled Rebuild works out the rectangle
 * and passes it to Text.
 */
#include "ui/widgets/graphics/ScrollableText.h"

#include "platform/scene/Time.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/Mask.h"
#include "platform/ui/canvas/RectTransformUtility.h"

namespace gannet {

namespace {

// Two corners of a rectangle in the space of the root canvas, or of the world without one.
Rect CanvasRectOf(const RectTransform& rect, const Canvas* canvas) {
  const Matrix4x4 toCanvas = RectTransformUtility::MatrixToAncestor(
      rect, canvas ? &canvas->GetRootCanvas().GetTransform() : nullptr);
  const RectTransform::Corners corners = rect.GetLocalCorners();
  return Rect::MinMax(MultiplyPoint(toCanvas, corners[0]), MultiplyPoint(toCanvas, corners[2]));
}

}  // namespace

// The box and the scrolling fields are not taken over.
void ScrollableText::CopyFromText(const Text& target) {
  SetText(std::string(target.GetText()));
  SetFont(target.GetFont());
  SetFontSize(target.GetFontSize());
  SetSupportRichText(target.IsSupportRichText());
  SetVerticalOverflow(target.GetVerticalOverflow());
  SetHorizontalOverflow(target.GetHorizontalOverflow());
  SetAlignment(target.GetAlignment());
  SetAlignByGeometry(target.IsAlignByGeometry());
  SetResizeTextForBestFit(target.IsResizeTextForBestFit());
  SetResizeTextMinSize(target.GetResizeTextMinSize());
  SetResizeTextMaxSize(target.GetResizeTextMaxSize());
  SetColor(target.GetColor());
  SetMaterial(&target.GetMaterial());
  raycastTarget = target.raycastTarget;
  raycastPadding = target.raycastPadding;
  SetMaskable(target.IsMaskable());
}

void ScrollableText::OnPopulateMesh(VertexStream& mesh) {
  TextGenerationSettings settings = GetGenerationSettings(GetRectTransform().GetRect().Size());
  if (!settings.font) {
    return;
  }
  mFitGenerator.Populate(GetText(), settings);
  // The first layout serves to find the best-fit size, and the second uses it with fitting and
  // wrapping off. The size found is scaled, so 27 at a factor of 2 becomes 13.5 and is rounded up
  // to 14.
  settings.fontSize = CeilToInt(DivideOrZero(
      static_cast<float>(mFitGenerator.FontSizeUsedForBestFit()), settings.scaleFactor));
  settings.resizeTextForBestFit = false;
  settings.horizontalOverflow = HorizontalWrapMode::Overflow;
  Generator().Populate(GetText(), settings);
  AddGlyphQuads(mesh, Generator().Vertices());

  nTextWidth =
      DivideOrZero(LayoutGenerator().GetPreferredWidth(GetText(), settings), settings.scaleFactor);
  UpdateScrollRange();
  // The shift comes after UpdateScrollRange, which may have reset mOffset.
  for (UIVertex& vertex : mesh.Vertices()) {
    vertex.position.x += mOffset;
  }
}

void ScrollableText::UpdateScrollRange() {
  const float width = GetRectTransform().GetRect().width;
  const bool wasScrolling = std::exchange(mNeedScroll, nTextWidth > width);
  if (!mNeedScroll) {
    mOffset = 0;
    return;
  }
  const float overflow = nTextWidth - width;
  const float margin = width * mMarginRange;
  // With a box of 100, a text of 160 and a margin share of 0.1, the overflow is 60 and the margin
  // 10. The offset then runs from -70 to 10 if beyondLeft is 0, and from -40 to 40 if it is half
  // the overflow.
  const float beyondLeft = HorizontalShare(GetAlignment()) == 0 ? 0 : overflow / 2;
  mStartOffset = beyondLeft - overflow - margin;
  mToOffset = beyondLeft + margin;
  // Each scrolling step rebuilds the mesh and comes through here, so the line may be sent to its
  // start only when scrolling begins; otherwise it would never leave it.
  if (!wasScrolling) {
    mOffset = mStartOffset;
    mIsForward = true;
    mNextScrollTime = Time::Now() + mResetInterval;
  }
}

void ScrollableText::Update() {
  if (!mNeedScroll || Time::Now() < mNextScrollTime) {
    return;
  }
  mOffset += Time::DeltaTime() * (mIsForward ? mSpeed : -mSpeed);
  if (mIsForward ? mOffset <= mToOffset : mOffset >= mStartOffset) {
    SetVerticesDirty();
  } else {
    ReachEnd();
  }
}

void ScrollableText::ReachEnd() {
  // Moving to and fro, the line stops at the end it has reached. Otherwise it is put at the
  // opposite end and keeps its direction.
  mOffset = mIsForward == mIsFroMove ? mToOffset : mStartOffset;
  if (mIsFroMove) {
    mIsForward = !mIsForward;
  }
  mNextScrollTime = Time::Now() + mResetInterval;
}

void ScrollableText::SetClipRect(Rect clipRect, bool validRect) {
  Text::SetClipRect(clipRect, validRect);
  // A rectangle from outside that differs from the last one of its own is replaced at once.
  // ApplyOwnClip calls the base's SetClipRect, so it does not come back here.
  if (clipRect != _lastClip) {
    ApplyOwnClip();
  }
}

void ScrollableText::RecalculateClipping() {
  Text::RecalculateClipping();
  InvalidateClip();
}

void ScrollableText::OnTransformChanged() {
  Text::OnTransformChanged();
  InvalidateClip();
}

void ScrollableText::OnRectTransformDimensionsChange() {
  Text::OnRectTransformDimensionsChange();
  InvalidateClip();
}

// The rectangle is worked out in the canvas update, so that it never trails a moving text.
void ScrollableText::InvalidateClip() {
  // However many changes arrive, one rebuild is scheduled until Rebuild clears the flag. While the
  // text is inactive the flag is left alone, so a later change can still schedule.
  if (IsActiveAndEnabled() && !std::exchange(mClipIsStale, true)) {
    CanvasUpdate::Schedule(*this, CanvasStep::AfterLayout);
  }
}

void ScrollableText::Rebuild(CanvasStep /*step*/) {
  mClipIsStale = false;
  GetTransform().LocalToWorld();  // the next move is announced only once this has been read
  ApplyOwnClip();
}

void ScrollableText::ApplyOwnClip() {
  const Ref<Canvas> canvas = GetCanvas();
  _lastClip = CanvasRectOf(GetRectTransform(), canvas);
  // A stencil mask is looked for only when no RectMask2D is found, and only the latter has padding
  // to take off.
  if (const RectMask2D* mask = RectMask2D::Over(GetTransform())) {
    _lastClip = _lastClip.Intersection(RectTransformUtility::Inset(
        CanvasRectOf(mask->GetRectTransform(), canvas), mask->GetPadding()));
  } else if (const Ref<Mask> stencil = GetComponentInParent<Mask>()) {
    _lastClip = _lastClip.Intersection(CanvasRectOf(stencil->GetRectTransform(), canvas));
  }
  Text::SetClipRect(_lastClip, true);
}

}  // namespace gannet
