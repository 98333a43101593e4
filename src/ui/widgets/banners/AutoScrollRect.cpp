/*
 * Scrolls lines of text through a rectangle. After a reset, the next Update starts a coroutine
 * that aligns the children to the starting edge, waits, and records their sizes; until it is
 * through, nothing moves. Then each Update shifts the lines that are too long and sends them back
 * to the far edge when they have run through. The lists of lines and sizes are filled together and
 * share their indexes.
 */
#include "ui/widgets/banners/AutoScrollRect.h"

#include "platform/scene/Time.h"
#include "platform/ui/text/Text.h"

namespace gannet {

void AutoScrollRect::RestComponentState() {
  // A measurement still under way would otherwise set flag later, on top of the new one.
  mMeasuring.Stop();
  flag = false;
  isInit = false;
}

void AutoScrollRect::Update() {
  if (!isInit) {
    isInit = true;
    mMeasuring = StartCoroutine(Measure());
  }
  if (!flag || !(speed > 0)) {
    return;
  }
  for (size_t i = 0; i < content.size(); ++i) {
    // A line destroyed since the measurement keeps its slot, so that the indexes of both lists
    // still agree.
    if (content[i]) {
      MoveLine(*content[i], boundList[i], speed * Time::DeltaTime());
    }
  }
}

// The waits give the layout time to settle, before and after the lines are aligned.
Task AutoScrollRect::Measure() {
  co_await Seconds{0.05f};
  AlignLines();
  co_await Seconds{0.1f};
  SizeLines();
  flag = true;
}

void AutoScrollRect::AlignLines() {
  const RectTransform& frame = GetRectTransform();
  min = frame.GetRect().Min();
  max = frame.GetRect().Max();
  // Index of the scrolling axis in a vector, 0 for x and 1 for y; 1 - along is the other axis, on
  // which the line takes the size of the frame.
  const int along = moveDir == MoverDir::horizontal ? 0 : 1;
  for (int i = 0; i < frame.GetChildCount(); ++i) {
    if (RectTransform* line = RectTransform::Of(&frame.GetChild(i))) {
      Vector2 size = line->GetSizeDelta();
      size[1 - along] = frame.GetSizeDelta()[1 - along];
      line->SetSizeDelta(size);
      Vector2 pivot = line->GetPivot();
      pivot[along] = along == 0 ? 0 : 1;
      line->SetPivot(pivot);
      Vector3 position = line->GetLocalPosition();
      position[along] = along == 0 ? min.x : max.y;
      line->SetLocalPosition(position);
    }
  }
}

void AutoScrollRect::SizeLines() {
  content.clear();
  boundList.clear();
  const Vector2 topLeft(0, 1);
  for (int i = 0; i < GetTransform().GetChildCount(); ++i) {
    if (RectTransform* line = RectTransform::Of(&GetTransform().GetChild(i))) {
      const Vector2 size = SizeOf(*line);
      content.push_back(line);
      boundList.push_back(size);
      // With anchors and pivot all at the top left, the anchored position is the distance from
      // that corner, and MoveLine counts on this.
      line->SetAnchors(topLeft, topLeft);
      line->SetPivot(topLeft);
      line->SetSizeDelta(size);
      line->SetAnchoredPosition({0, 0});
    }
  }
}

Vector2 AutoScrollRect::SizeOf(const RectTransform& line) const {
  const Vector2 frame = GetRectTransform().GetSizeDelta();
  const Ref<Text> text = line.GetComponent<Text>();
  if (!text) {
    return frame;
  }
  return moveDir == MoverDir::horizontal ? Vector2(text->PreferredWidth(), frame.y)
                                         : Vector2(frame.x, text->PreferredHeight());
}

void AutoScrollRect::MoveLine(RectTransform& line, Vector2 size, float distance) const {
  Vector2 at = line.GetAnchoredPosition();
  if (moveDir == MoverDir::horizontal) {
    // The offset counts as part of the line: in a width of 200 with an offset of 50, a line of 160
    // already moves.
    if (max.x - min.x < size.x + offset) {
      at.x -= distance;
      // With a rectangle from 0 to 200, a line of 300 and an offset of 50, x falls to -150 and
      // then jumps to 200. The vertical case mirrors this, since y grows upwards.
      at.x = at.x + size.x + offset < max.x ? max.x : at.x;
    }
  } else if (max.y - min.y < size.y + offset) {
    at.y += distance;
    at.y = at.y - size.y - offset > min.y ? min.y : at.y;
  }
  line.SetAnchoredPosition(at);
}

}  // namespace gannet
