/*
 * Keeps a value and a handle size within 0 to 1, and places the handle so that the value runs over
 * the part of the track that the handle leaves free.
 */
#include "platform/ui/controls/Scrollbar.h"

namespace gannet {
namespace {

constexpr float KEY_STEP = 0.1f;

}  // namespace

void Scrollbar::SetValue(float value) {
  const float before = mValue;
  SetValueWithoutNotify(value);
  if (mValue != before && MayNotify()) {
    onValueChanged.Invoke(mValue);
  }
}

void Scrollbar::SetValueWithoutNotify(float value) {
  mValue = Clamp01(value);
  PlaceParts();
}

void Scrollbar::SetSize(float size) {
  mSize = Clamp01(size);
  PlaceParts();
}

void Scrollbar::MoveHandleTo(float share) {
  if (mSize < 1) {
    // The reverse of HandleShare: with a size of 0.2, a middle at 0.3 gives 0.25. A full-size
    // handle has no way to go and would divide by zero.
    SetValue((share - mSize / 2) / (1 - mSize));
  }
}

void Scrollbar::Step(float steps) {
  SetValue(mValue + steps * KEY_STEP);
}

void Scrollbar::PlaceParts() {
  if (GetGameObject().IsActiveInHierarchy()) {
    const float start = mValue * (1 - mSize);
    Span(GetHandleRect(), start, start + mSize);
  }
}

}  // namespace gannet
