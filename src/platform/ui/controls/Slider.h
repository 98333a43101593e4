#pragma once

#include "platform/ui/controls/TrackControl.h"

namespace gannet {

// Chooses a number between two limits. Its fill is stretched to the value, or, being a filled
// image, gets it as its amount.
class Slider : public TrackControl {
public:
  float GetValue() const;
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float GetNormalizedValue() const { return InverseLerp(mMinValue, mMaxValue, GetValue()); }
  void SetNormalizedValue(float share) { SetValue(Lerp(mMinValue, mMaxValue, share)); }

  // These bring the value back into the range, with notice.
  float GetMinValue() const { return mMinValue; }
  void SetMinValue(float value);
  float GetMaxValue() const { return mMaxValue; }
  void SetMaxValue(float value);
  bool IsWholeNumbers() const { return mWholeNumbers; }
  void SetWholeNumbers(bool whole);

  Ref<RectTransform> GetFillRect() const { return mFillRect; }
  void SetFillRect(RectTransform* fill);

protected:
  void Awake() override;

private:
  Ref<RectTransform> Track() const override;
  float HandleShare() const override { return GetNormalizedValue(); }
  void MoveHandleTo(float share) override { SetNormalizedValue(share); }
  void Step(float steps) override;
  void PlaceParts() override;

  void NotifyIfChanged(float before);
  template <class T>
  void ChangeRange(T& setting, T value);

  Ref<RectTransform> mFillRect;
  float mValue = 0;
  float mMinValue = 0;
  float mMaxValue = 1;
  bool mWholeNumbers = false;
  bool mAwake = false;
};

}  // namespace gannet
