/*
 * Turns the component's fields into one tween and passes the controls on to it. CreateTween kills
 * the old tween, lets MakePropertyTween bind the property, then applies the settings. GetTween
 * does this on first need, so most controls also work before Start, and do nothing once the tween
 * is killed. The controls by id do the same for the matching components of the object.
 */
#include "platform/anim/tween/TweenAnimation.h"

#include "platform/anim/AnimatedProperty.h"
#include "platform/anim/KeyTrack.h"
#include "platform/anim/tween/Tweens.h"
#include "platform/base/Console.h"

namespace gannet {

void TweenAnimation::Start() {
  GetTween();
}

TweenPtr TweenAnimation::GetTween() {
  if (!mWasCreated) {
    CreateTween();
  }
  return mTween && mTween->IsActive() ? mTween : nullptr;
}

void TweenAnimation::CreateTween() {
  Kill();
  // Set even if no tween comes of it, so that later controls do not try again and repeat the
  // warning.
  mWasCreated = true;
  mTween = isValid && !property.empty() ? MakePropertyTween() : nullptr;
  if (!mTween) {
    return;
  }
  mTween->SetEase(easeType).SetDelay(delay).SetLoops(loops, loopType).SetAutoKill(autoKill);
  mTween->SetIgnoreTimeScale(isIndependentUpdate).SetTarget(&GetGameObject());
  mTween->OnComplete(MethodCallback(this, &TweenAnimation::NotifyComplete));
  if (!id.empty()) {
    mTween->SetId(id);
  }
  if (!autoPlay) {
    // A new tween is already playing, so it has to be stopped here.
    mTween->Pause();
  }
}

TweenPtr TweenAnimation::MakePropertyTween() {
  const AnimatedProperty animated(GetGameObject(), property);
  if (!animated.GetOwner()) {
    Console::LogWarning(fmt::format("\"{}\" has no property \"{}\" to tween", GetName(), property));
    return nullptr;
  }
  const auto write = [animated](Vector4 value) { animated.Write(value); };
  const Vector4 given = ToNumbers(endValue);
  if (!isFrom) {
    // Reading is left to the tween, which starts from the value the property has when it begins,
    // after any delay.
    const auto read = [animated] { return animated.Read(); };
    TweenPtr tween = Tweens::To(animated.GetOwner(), read, write, given, duration);
    tween->SetRelative(isRelative);
    return tween;
  }
  const Vector4 end = animated.Read();
  // With the property at 10 and 4 given, it runs from 4 to 10, or from 14 to 10 if relative. The
  // end is read now, before the start value overwrites it.
  const Vector4 start = isRelative ? end + given : given;
  TweenPtr tween = Tweens::To(
      animated.GetOwner(), [start] { return start; }, write, end, duration);
  // At once, or the end value would show during the delay.
  write(start);
  return tween;
}

void TweenAnimation::Play() {
  if (const TweenPtr tween = GetTween()) {
    tween->Play();
  }
}

void TweenAnimation::PlayBackwards() {
  if (const TweenPtr tween = GetTween()) {
    tween->PlayBackwards();
  }
}

void TweenAnimation::Pause() {
  if (const TweenPtr tween = GetTween()) {
    tween->Pause();
  }
}

void TweenAnimation::Restart(float changeDelayTo) {
  if (const TweenPtr tween = GetTween()) {
    tween->Restart(true, changeDelayTo);
  }
}

void TweenAnimation::Rewind() {
  if (const TweenPtr tween = GetTween()) {
    tween->Rewind();
  }
}

void TweenAnimation::Complete() {
  if (const TweenPtr tween = GetTween()) {
    tween->Complete();
  }
}

void TweenAnimation::Kill() {
  // This leaves mWasCreated alone: a tween killed after it was made comes back only through
  // CreateTween, but a Kill before that does not keep Start from making one.
  if (const TweenPtr tween = std::exchange(mTween, nullptr)) {
    tween->Kill();
  }
}

std::vector<TweenPtr> TweenAnimation::TweensById(std::string_view tweenId) const {
  std::vector<TweenPtr> tweens;
  for (const Ref<TweenAnimation>& other : GetComponents<TweenAnimation>()) {
    // GetTween also makes the tweens of components that have not started yet. The caller gets a
    // finished list, so callbacks cannot disturb the search.
    if (TweenPtr tween = other && other->id == tweenId ? other->GetTween() : nullptr) {
      tweens.push_back(std::move(tween));
    }
  }
  return tweens;
}

void TweenAnimation::PlayById(std::string_view tweenId) {
  std::ranges::for_each(TweensById(tweenId), &Tween::Play);
}

void TweenAnimation::PlayBackwardsById(std::string_view tweenId) {
  std::ranges::for_each(TweensById(tweenId), &Tween::PlayBackwards);
}

void TweenAnimation::RestartById(std::string_view tweenId) {
  for (const TweenPtr& tween : TweensById(tweenId)) {
    tween->Restart();
  }
}

}  // namespace gannet
