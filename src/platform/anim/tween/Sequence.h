#pragma once

#include "platform/anim/tween/Tween.h"

namespace gannet {

// Tweens and callbacks laid out in time and played as one. It owns its tweens, and ends with the
// first of them whose object is gone. Made by `Tweens::NewSequence`.
//
// Nothing can be added once it has begun or is itself part of a sequence. A tween that is killed or
// belongs to a sequence is not added, and one that loops for ever makes a single pass.
class Sequence final : public Tween {
public:
  Sequence();

  // After everything so far.
  Sequence& Append(Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Action callback);

  // Together with what was appended last.
  Sequence& Join(Tween& tween);

private:
  struct Step {
    double start;
    TweenPtr tween;
    Action callback;
    bool wasCalled = false;
  };

  bool IsOpen() const { return IsFree() && !mHasBegun; }
  bool Insert(double start, Tween& tween);
  void Begin() override;
  void Show(double time, Calls calls) override;
  void ShowStep(Step& step, double time, Calls calls);
  void OnKilled() override;

  std::vector<Step> mSteps;
  double mLastStart = 0;
  double mShownTime = BEFORE_START;
  int mHeight = 1;
};

}  // namespace gannet
