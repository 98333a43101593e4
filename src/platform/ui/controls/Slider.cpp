/*
 * Keeps a number inside a range and places the fill and handle to match. A change of value or
 * range notes the old value, goes through SetValueWithoutNotify, which clamps and places the
 * parts, and then tells listeners if the result differs. Until Awake the number is stored
 * unclamped and no part is moved.
 */
#include "platform/ui/controls/Slider.h"

#include "platform/ui/graphics/Image.h"

namespace gannet {
namespace {

constexpr float KEY_STEP_SHARE = 0.1f;

}  // namespace

float Slider::GetValue() const {
  // Rounding comes first so that a fractional limit still holds: with a maximum of 2.6, a value of
  // 2.6 rounds to 3 and is clamped back to 2.6.
  return Clamp(mWholeNumbers ? Round(mValue) : mValue, mMinValue, mMaxValue);
}

void Slider::SetValue(float value) {
  const float before = GetValue();
  SetValueWithoutNotify(value);
  NotifyIfChanged(before);
}

// Until it wakes the slider keeps the number as given: a template may state the range after it.
void Slider::SetValueWithoutNotify(float value) {
  mValue = value;
  if (mAwake) {
    mValue = GetValue();
  }
  PlaceParts();
}

template <class T>
void Slider::ChangeRange(T& setting, T value) {
  const float before = GetValue();
  setting = value;
  // Storing the same number again clamps it to the new range: lowering the maximum from 10 to 5
  // turns 8 into 5, and listeners hear 5.
  SetValueWithoutNotify(mValue);
  NotifyIfChanged(before);
}

void Slider::SetMinValue(float value) {
  ChangeRange(mMinValue, std::isfinite(value) ? value : mMinValue);
}

void Slider::SetMaxValue(float value) {
  ChangeRange(mMaxValue, std::isfinite(value) ? value : mMaxValue);
}

void Slider::SetWholeNumbers(bool whole) {
  ChangeRange(mWholeNumbers, whole);
}

void Slider::SetFillRect(RectTransform* fill) {
  mFillRect = fill;
  PlaceParts();
}

void Slider::Awake() {
  TrackControl::Awake();
  mAwake = true;
  // This gives no notice and places nothing; TrackControl::OnEnable does the placing.
  mValue = GetValue();
}

Ref<RectTransform> Slider::Track() const {
  const Ref<RectTransform> track = TrackControl::Track();
  // A slider without a handle is still draggable, measured in the parent of its fill.
  return track || !mFillRect ? track : mFillRect->GetParent().As<RectTransform>();
}

void Slider::Step(float steps) {
  SetValue(GetValue() + steps * (mWholeNumbers ? 1 : (mMaxValue - mMinValue) * KEY_STEP_SHARE));
}

void Slider::PlaceParts() {
  if (!mAwake) {
    return;
  }
  const float share = GetNormalizedValue();
  const Ref<Image> image = mFillRect ? mFillRect->GetComponent<Image>() : nullptr;
  const bool isFilled = image && image->GetType() == ImageType::Filled;
  if (isFilled) {
    image->SetFillAmount(share);
  }
  // A filled image shows the share by its amount, so its rectangle spans the whole track;
  // narrowing that too would apply the share twice.
  Span(mFillRect, 0, isFilled ? 1 : share);
  Span(GetHandleRect(), share, share);
}

void Slider::NotifyIfChanged(float before) {
  if (GetValue() != before && MayNotify()) {
    onValueChanged.Invoke(GetValue());
  }
}

}  // namespace gannet
