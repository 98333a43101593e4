/*
 * Keeps one tween's position, direction, delay and loops, and turns them into calls of the
 * subclass. Advance moves it by a frame, while Rewind and Complete jump; all of them go through
 * Seek, which stops repeats and handles failures. ShowPosition then splits the position into a
 * pass and a time within it for Show, after a single call of Begin. End alone makes a tween
 * inactive, and lets go of its callbacks, target and id.
 */
#include "platform/anim/tween/Tween.h"

#include "platform/base/Console.h"
#include "platform/base/Scalar.h"

namespace gannet {

Tween::Tween(Object* owner, float duration) : mDuration(ToSeconds(duration)), mOwner(owner) {}

float Tween::ToSeconds(float time) {
  constexpr float LONGEST = 1e9f;
  return Clamp(time, 0, LONGEST);
}

Tween& Tween::SetEase(Ease ease) {
  mEase = ease;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  mIsRelative = relative;
  return *this;
}

Tween& Tween::SetSnapping(bool snapping) {
  mIsSnapping = snapping;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  mDelay = ToSeconds(seconds);
  // Once the tween has left its start, a new delay waits for the next rewind.
  mDelayLeft = mIsAtStart ? mDelay : 0;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (IsFree()) {
    mLoops = count < 0 ? FOREVER : std::max(count, 1);
    mLoopType = type;
  }
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  mAutoKill = autoKill;
  return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
  mIgnoresTimeScale = ignore;
  return *this;
}

Tween& Tween::SetTarget(const Value& target) {
  return Keep(mTarget, target);
}

Tween& Tween::SetId(const Value& id) {
  return Keep(mId, id);
}

Tween& Tween::OnUpdate(Action callback) {
  return Keep(mOnUpdate, callback);
}

Tween& Tween::OnComplete(Action callback) {
  return Keep(mOnComplete, callback);
}

// A killed tween holds nothing, so that a script's callback that refers to it can be collected.
template <class T>
Tween& Tween::Keep(T& field, const T& value) {
  if (mIsActive) {
    field = value;
  }
  return *this;
}

void Tween::Play() {
  if (IsFree()) {
    // There is nothing to play backwards from the start or forwards from the end.
    mIsPlaying = mIsBackwards ? !mIsAtStart : !mIsComplete;
  }
}

void Tween::PlayForward() {
  mIsBackwards = false;
  Play();
}

void Tween::PlayBackwards() {
  mIsBackwards = true;
  Play();
}

void Tween::Pause() {
  if (IsFree()) {
    mIsPlaying = false;
  }
}

void Tween::Restart(bool includeDelay, float changeDelayTo) {
  if (changeDelayTo >= 0) {
    SetDelay(changeDelayTo);
  }
  Rewind(includeDelay);
  Play();
}

void Tween::Rewind(bool includeDelay) {
  if (IsFree()) {
    mIsPlaying = false;
    mIsBackwards = false;
    mDelayLeft = includeDelay ? mDelay : 0;
    Seek(BEFORE_START, Calls::None);
  }
}

void Tween::Complete(bool withCallbacks) {
  if (IsFree() && std::isfinite(FullDuration())) {
    mDelayLeft = 0;
    Seek(FullDuration(), withCallbacks ? Calls::OfTweens : Calls::None);
  }
}

void Tween::Kill(bool complete) {
  const TweenPtr self = Share(this);
  if (complete) {
    Complete();
  }
  if (IsFree()) {
    End();
  }
}

float Tween::ProgressAt(double time) const {
  if (time >= mDuration) {
    return 1;
  }
  // A duration of 0 never reaches the division: time 0 has already given 1, and BEFORE_START gives
  // 0.
  return time <= 0 ? 0 : EvaluateEase(mEase, static_cast<float>(time / mDuration));
}

bool Tween::IsOrphaned() const {
  return mOwner.IsStale() || mTarget.GetObject().IsStale();
}

bool Tween::AnswersTo(const Value& targetOrId) const {
  return IsFree() && (mTarget.Equals(targetOrId) || mId.Equals(targetOrId));
}

double Tween::FullDuration() const {
  if (mLoops == FOREVER) {
    // An endless tween without length counts as 0 long, so it completes instead of running for
    // ever.
    return mDuration > 0 ? HUGE_VAL : 0;
  }
  return mDuration * mLoops;
}

void Tween::Advance(float deltaTime) {
  if (mIsBackwards) {
    // Set before Seek, so that a callback which pauses or plays the tween has the last word.
    mIsPlaying = mPosition > deltaTime;
    Seek(mIsPlaying ? mPosition - deltaTime : BEFORE_START, Calls::All);
    return;
  }
  // With 0.25 seconds of delay left, a frame of 0.75 uses up the delay and moves the tween by the
  // other 0.5.
  const float waited = std::min(mDelayLeft, deltaTime);
  mDelayLeft -= waited;
  if (mDelayLeft <= 0) {
    Seek(mPosition + (deltaTime - waited), Calls::All);
  }
}

void Tween::Seek(double position, Calls calls) {
  const double end = FullDuration();
  const bool completes = position >= end;
  if (IsOrphaned()) {
    End();
  }
  // Seeking again to an end where it already stands neither shows nor calls anything.
  if (!mIsActive || (position < 0 && mIsAtStart) || (completes && mIsComplete)) {
    return;
  }
  CheckStackDepth();
  // Callbacks may release other references to the tween, so this one keeps it alive until the end
  // of the call.
  const TweenPtr self = Share(this);
  mIsAtStart = position < 0;
  mIsComplete = completes;
  mPosition = Clamp(position, 0, end);
  if (!LogExceptions([&] { ShowPosition(calls); })) {
    End();
  }
  if (calls != Calls::None) {
    LogExceptions(mOnUpdate);
  }
  if (completes && mIsComplete && mIsActive) {
    Finish(calls);
  }
}

void Tween::ShowPosition(Calls calls) {
  if (!std::exchange(mHasBegun, true)) {
    Begin();
  }
  double pass = 0;
  double time = mIsAtStart ? BEFORE_START : mPosition;
  if (mLoops != 1 && mDuration > 0 && !mIsAtStart) {
    // With duration 2 and 3 loops, position 5 is pass 2 at time 1. At position 6 the division
    // would give a fourth pass, so a complete tween is held to pass 2 at time 2.
    pass = mIsComplete ? mLoops - 1 : std::floor(mPosition / mDuration);
    time = mIsComplete ? mDuration : Clamp(mPosition - pass * mDuration, 0, mDuration);
  }
  const bool returns = mLoopType == LoopType::Yoyo && std::fmod(pass, 2) != 0;
  if (pass > std::exchange(mPass, pass)) {
    EndPass(returns, calls);
  }
  if (mIsActive) {
    Show(returns ? mDuration - time : time, calls);
  }
}

// A sequence must see both ends of each pass, or steps there would be missed or run only once.
void Tween::EndPass(bool nextReturns, Calls calls) {
  // A yoyo loop turns round at one end, so only that end is shown: the far one before a returning
  // pass, the start before a forward one. A restarting loop shows both, going back to the start
  // without callbacks.
  if (nextReturns || mLoopType != LoopType::Yoyo) {
    Show(mDuration, calls);
  }
  if (!nextReturns && mIsActive && !IsOrphaned()) {
    Show(BEFORE_START, Calls::None);
  }
}

void Tween::Finish(Calls calls) {
  mIsPlaying = false;
  if (calls != Calls::None) {
    LogExceptions(mOnComplete);
  }
  // The callback may have started it again.
  if (mAutoKill && mIsComplete && IsFree()) {
    End();
  }
}

void Tween::End() {
  // Cleared first, so OnKilled runs once however often End is called.
  if (!std::exchange(mIsActive, false)) {
    return;
  }
  mIsPlaying = false;
  mOnUpdate = nullptr;
  mOnComplete = nullptr;
  mTarget = {};
  mId = {};
  OnKilled();
}

}  // namespace gannet
