#pragma once

#include "platform/anim/tween/Tween.h"
#include "platform/base/Math.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Event.h"

namespace gannet {

// A tween of one property of its own object, authored in a template. It makes the tween when it
// starts, or when it is first asked for it, and kills it when it is destroyed. The tween's target
// is the scene object. The operations concern this component's tween alone, except those by id,
// which reach every component of the object that has the id.
class TweenAnimation final : public Behaviour {
public:
  std::string property;  // see AnimatedProperty; none makes no tween
  std::vector<float> endValue;
  float duration = 1;
  float delay = 0;
  Ease easeType = Ease::Unset;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool isRelative = false;
  bool isFrom = false;  // it runs from `endValue` to the value that the property has
  bool isIndependentUpdate = false;
  bool autoPlay = true;
  bool autoKill = false;
  bool isValid = true;      // one that is not makes no tween
  bool isAllowPlay = true;  // for callers to consult
  std::string id;
  Event<> onComplete;

  // Null when there is none, or it has been killed.
  TweenPtr GetTween();
  // Kills the tween and makes it anew from the fields.
  void CreateTween();

  void Play();
  void PlayBackwards();
  void Pause();
  // With its delay, which a `changeDelayTo` of 0 or more replaces.
  void Restart(float changeDelayTo = -1);
  void Rewind();
  void Complete();
  void Kill();

  void PlayById(std::string_view tweenId);
  void PlayBackwardsById(std::string_view tweenId);
  void RestartById(std::string_view tweenId);

private:
  void Start() override;
  void OnDestroy() override { Kill(); }
  TweenPtr MakePropertyTween();
  std::vector<TweenPtr> TweensById(std::string_view tweenId) const;
  void NotifyComplete() { onComplete.Invoke(); }

  TweenPtr mTween;
  bool mWasCreated = false;
};

}  // namespace gannet
