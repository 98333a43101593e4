#pragma once

#include "platform/anim/Ease.h"
#include "platform/types/Value.h"

namespace gannet {

enum class LoopType { Restart, Yoyo };

// Something that changes over a set time, and the handle to it. `Tweens` makes them and keeps them
// until they are killed; a new one plays from the next animation phase, and reads its start value
// only then. One whose object or target is destroyed ends without a call. Every operation on a
// killed tween, and every control of one inside a sequence, does nothing.
class Tween : public Bindable {
public:
  static constexpr int FOREVER = -1;

  Tween& SetEase(Ease ease);
  // The end value is added to the start value.
  Tween& SetRelative(bool relative = true);
  // Values are rounded to whole numbers.
  Tween& SetSnapping(bool snapping = true);
  Tween& SetDelay(float seconds);
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  // On by default: the tween is killed once it has completed.
  Tween& SetAutoKill(bool autoKill);
  Tween& SetIgnoreTimeScale(bool ignore);
  // What `Tweens::Kill` and its like find it by: an object or a text.
  Tween& SetTarget(const Value& target);
  Tween& SetId(const Value& id);
  // Each replaces the earlier callback. An exception from one is logged.
  Tween& OnUpdate(Action callback);
  Tween& OnComplete(Action callback);

  // Goes on from where it is, in the direction that it had.
  void Play();
  void PlayForward();
  void PlayBackwards();
  void Pause();
  // A negative `changeDelayTo` keeps the delay.
  void Restart(bool includeDelay = true, float changeDelayTo = -1);
  // Back to its start values, paused.
  void Rewind(bool includeDelay = true);
  // Jumps to the end, unless it loops for ever. A sequence skips its appended callbacks.
  void Complete(bool withCallbacks = true);
  void Kill(bool complete = false);

  // True until it is killed.
  bool IsActive() const { return mIsActive; }
  bool IsPlaying() const { return mIsPlaying; }
  bool IsComplete() const { return mIsComplete; }
  // Of one pass, and of all passes so far; the delay is no part of either.
  float Duration() const { return static_cast<float>(mDuration); }
  float Elapsed() const { return static_cast<float>(mPosition); }

protected:
  // Earlier than time 0, at which a tween without duration has already ended.
  static constexpr double BEFORE_START = -1;

  // Which callbacks a move runs: none, those of tweens, or also those that are steps of sequences.
  enum class Calls { None, OfTweens, All };

  Tween(Object* owner, float duration);

  // Reads the start values, once.
  virtual void Begin() {}
  // Shows the state at a time of one pass. It may run Lua.
  virtual void Show(double time, Calls calls) = 0;
  virtual void OnKilled() {}

  // The eased progress at a time of one pass.
  float ProgressAt(double time) const;
  bool IsRelative() const { return mIsRelative; }
  bool IsSnapping() const { return mIsSnapping; }

private:
  friend class Sequence;
  friend class Tweens;

  // Never negative and always finite.
  static float ToSeconds(float time);

  template <class T>
  Tween& Keep(T& field, const T& value);
  bool IsFree() const { return mIsActive && !mIsNested; }
  bool IsOrphaned() const;
  bool AnswersTo(const Value& targetOrId) const;
  double FullDuration() const;
  void Advance(float deltaTime);
  void Seek(double position, Calls calls);
  void ShowPosition(Calls calls);
  void EndPass(bool nextReturns, Calls calls);
  void Finish(Calls calls);
  void End();

  double mDuration;
  double mPosition = 0;
  double mPass = 0;
  float mDelay = 0;
  float mDelayLeft = 0;
  int mLoops = 1;
  LoopType mLoopType = LoopType::Restart;
  Ease mEase = Ease::Unset;
  bool mIsActive = true;
  bool mIsPlaying = true;
  bool mIsBackwards = false;
  bool mIsComplete = false;
  bool mIsNested = false;
  bool mIsRelative = false;
  bool mIsSnapping = false;
  bool mHasBegun = false;
  bool mIsAtStart = true;
  bool mAutoKill = true;
  bool mIgnoresTimeScale = false;
  Ref<Object> mOwner;
  Action mOnUpdate;
  Action mOnComplete;
  Value mTarget;
  Value mId;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace gannet
