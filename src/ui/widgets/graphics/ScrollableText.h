#pragma once

#include "platform/ui/canvas/CanvasUpdate.h"
#include "platform/ui/text/Text.h"

namespace gannet {

// A text of one line, which moves to and fro inside its box while it is too long for it.
class ScrollableText final : public Text, public ICanvasElement {
public:
  float mMarginRange = 0.1f;  // at each end, as a share of the box's width
  float mSpeed = 10;
  float mResetInterval = 1;  // the pause at each end
  bool mIsForward = true;    // the line is moving to the right
  bool mIsFroMove = true;    // when off, it jumps back after each pass

  void CopyFromText(const Text& target);

  // Its own box, narrowed by the nearest mask, takes the place of any other rectangle.
  void SetClipRect(Rect clipRect, bool validRect) override;
  void RecalculateClipping() override;

private:
  void OnPopulateMesh(VertexStream& mesh) override;
  void OnTransformChanged() override;
  void OnRectTransformDimensionsChange() override;
  void Rebuild(CanvasStep step) override;
  void Update() override;

  void UpdateScrollRange();
  void ReachEnd();
  void InvalidateClip();
  void ApplyOwnClip();

  TextGenerator mFitGenerator;  // so that a scrolling step finds both layouts unchanged
  float mOffset = 0;
  bool mNeedScroll = false;
  float nTextWidth = 0;
  float mStartOffset = 0;
  float mToOffset = 0;
  float mNextScrollTime = 0;
  bool mClipIsStale = false;
  Rect _lastClip;
};

}  // namespace gannet
