/*
 * Lays tweens and callbacks out along one time line and shows them at any time of it. Adding a
 * tween takes it over and may lengthen the sequence; Begin sorts the steps, and Show seeks each
 * tween to its own time. A step's tween that is killed ends the sequence, which in turn ends the
 * others.
 */
#include "platform/anim/tween/Sequence.h"

#include <algorithm>
#include "platform/base/Console.h"

namespace gannet {
namespace {

// Sequences within sequences are played and freed by recursion.
constexpr int MAX_HEIGHT = 32;

}  // namespace

Sequence::Sequence() : Tween(nullptr, 0) {
  SetEase(Ease::Linear);
}

Sequence& Sequence::Append(Tween& tween) {
  // Kept without the tween's delay, so a joined tween counts its own delay from the same moment.
  if (const double start = mDuration; Insert(start, tween)) {
    mLastStart = start;
  }
  return *this;
}

Sequence& Sequence::Join(Tween& tween) {
  Insert(mLastStart, tween);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (IsOpen()) {
    mLastStart = mDuration;
    mDuration += ToSeconds(seconds);
  }
  return *this;
}

Sequence& Sequence::AppendCallback(Action callback) {
  if (IsOpen()) {
    mLastStart = mDuration;
    mSteps.push_back({mDuration, nullptr, std::move(callback)});
  }
  return *this;
}

bool Sequence::Insert(double start, Tween& tween) {
  if (!IsOpen() || !tween.IsFree() || &tween == this) {
    return false;
  }
  if (const auto* inner = dynamic_cast<const Sequence*>(&tween)) {
    if (inner->mHeight >= MAX_HEIGHT) {
      throw InvalidOperationException("sequences nest at most {} deep", MAX_HEIGHT);
    }
    mHeight = std::max(mHeight, inner->mHeight + 1);
  }
  tween.mLoops = std::max(tween.mLoops, 1);
  tween.mIsNested = true;
  tween.mIsPlaying = false;
  start += tween.mDelay;
  mSteps.push_back({start, Share(&tween), nullptr});
  mDuration = std::max(mDuration, start + tween.FullDuration());
  return true;
}

void Sequence::Begin() {
  // Stable, so steps with the same start keep the order in which they were added.
  std::ranges::stable_sort(mSteps, {}, &Step::start);
}

void Sequence::Show(double time, Calls calls) {
  if (mEase != Ease::Linear && time > 0 && time < mDuration) {
    // An ease that dips below 0 is held at 0, since a negative time means before the start.
    time = std::max(ProgressAt(time) * mDuration, 0.0);
  }
  // Where steps change one value in turn, the one nearest to the new time must write last.
  const bool forward = time >= std::exchange(mShownTime, time);
  // A callback that moves the sequence has shown every step at the new time.
  for (size_t i = 0; i < mSteps.size() && mIsActive && mShownTime == time; ++i) {
    ShowStep(mSteps[forward ? i : mSteps.size() - 1 - i], time, calls);
  }
}

void Sequence::ShowStep(Step& step, double time, Calls calls) {
  if (!step.tween) {
    // Going back before the start clears the flag, so the callback can run again on the next pass.
    const bool isDue = time >= step.start;
    if (!std::exchange(step.wasCalled, isDue) && isDue && calls == Calls::All) {
      LogExceptions(step.callback);
    }
    return;
  }
  const double length = step.tween->FullDuration();
  // For a step at 2 of length 1, time 2.5 seeks to 0.5, time 4 to 1 and time 1 to -1, which is
  // before its start.
  step.tween->Seek(time >= step.start + length ? length : time - step.start, calls);
  if (!step.tween->IsActive()) {
    End();
  }
}

void Sequence::OnKilled() {
  for (Step& step : mSteps) {
    step.callback = nullptr;
    if (step.tween) {
      step.tween->End();
    }
  }
}

}  // namespace gannet
