#pragma once

#include "platform/ui/controls/TrackControl.h"

namespace gannet {

// Shows and chooses a position from 0 to 1, with a handle that takes the share `size` of its track.
class Scrollbar : public TrackControl {
public:
  float GetValue() const { return mValue; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float GetSize() const { return mSize; }
  void SetSize(float size);

private:
  float HandleShare() const override { return mValue * (1 - mSize) + mSize / 2; }
  void MoveHandleTo(float share) override;
  void Step(float steps) override;
  void PlaceParts() override;

  float mValue = 0;
  float mSize = 0.2f;
};

}  // namespace gannet
