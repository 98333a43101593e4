/*
 * Starts, drives and ends tweens on a UI element that is named by two ids. Each call looks the
 * element up anew, and nothing is kept here between calls. A new tween usually comes from `Start`,
 * which makes it and sets it up in one go. Tweens that a template has authored live in components
 * instead: `ForAuthored` visits these one after another, while the calls by id go through a single
 * component beside the element.
 */
#include "platform/anim/tween/Sequence.h"
#include "platform/anim/tween/TweenAnimation.h"
#include "platform/anim/tween/Tweens.h"
#include "platform/ui/tweens/UiTweens.h"
#include "ui/facades/XUITransform.h"

namespace gannet {
namespace {

// A pointer to the lookup, so `Element(uiId, transId)` searches at the moment of the call. The
// result can be null, and whoever takes it has to allow for that.
constexpr auto Element = &XUITransform::CheckTransform;

// Makes a tween towards `end` with `make` and sets it up before returning. With `isRelative` an
// `end` of 10 is a distance: from 40 the tween runs to 50, otherwise to 10. An empty tween skips
// the set-up and is returned as it is, so a caller that hands the result on can hand on null.
template <class Make, class End>
TweenPtr Start(RectTransform* element, Make make, End end, float time, bool isRelative,
               Ease ease = Ease::Unset, Action onComplete = {}) {
  const TweenPtr tween = IfFound(element, make, end, time);
  if (tween) {
    tween->SetRelative(isRelative).SetEase(ease).OnComplete(std::move(onComplete));
  }
  return tween;
}

// Moves the element along a quadratic Bézier curve by tweening t from 0 to 1. At t = 0.5 the
// weights are 0.25, 0.5 and 0.25, so start (0, 0), control (50, 100) and end (100, 0) give (50,
// 50): the curve is drawn towards the control point without touching it. The linear ease keeps t
// in step with time.
void FollowCurve(RectTransform& element, Vector2 start, Vector2 control, Vector2 end, float time) {
  // Captures the points by value, because the tween goes on calling this after `FollowCurve` has
  // returned.
  const auto place = [=, held = Ref(&element)](float t) {
    held->SetLocalPosition(
        {(1 - t) * (1 - t) * start + 2 * (1 - t) * t * control + t * t * end, 0});
  };
  Tweens::To<float>(
      &element, [] { return 0.0f; }, place, 1, time)
      ->SetEase(Ease::Linear);
}

// A completion call may destroy the components that are still to come.
template <class Step>
void ForAuthored(const RectTransform* element, bool withChildren, const Step& step) {
  if (element == nullptr) {
    return;
  }
  // The list is gathered once, before the first step, and the test inside the loop is repeated for
  // each entry because an earlier step can have emptied it.
  for (const Ref<TweenAnimation>& authored :
       withChildren ? element->GetComponentsInChildren<TweenAnimation>(true)
                    : element->GetComponents<TweenAnimation>()) {
    if (authored) {
      step(*authored);
    }
  }
}

}  // namespace

void XUITransformMotion::DoTweenPosition(int uiId, int transId, float x, float y, float z,
                                         float time, bool isRelative) {
  Start(Element(uiId, transId), Tweens::Move, Vector3(x, y, z), time, isRelative);
}

void XUITransformMotion::DoTweenLocalPosition(int uiId, int transId, float x, float y, float z,
                                              float time, bool isRelative) {
  DoTweenLocalPosition(uiId, transId, x, y, z, time, isRelative, Ease::Unset, nullptr);
}

TweenPtr XUITransformMotion::DoTweenLocalPosition(int uiId, int transId, float x, float y, float z,
                                                  float time, bool isRelative, Ease animType,
                                                  Action onComplete) {
  return Start(Element(uiId, transId), Tweens::LocalMove, Vector3(x, y, z), time, isRelative,
               animType, std::move(onComplete));
}

// Sends the element through two points, at one and two thirds of the way, that are both pushed
// sideways by `bendValue`. From (0, 0, 0) to (90, 0, 0) with `bendDir` 1 and `bendValue` 10 the
// path is (30, -10, 0), (60, -10, 0), (90, 0, 0). The end is absolute.
TweenPtr XUITransformMotion::DoTweenLocalPositionCurve(int uiId, int transId, float x, float y,
                                                       float z, float time, int bendDir,
                                                       float bendValue) {
  RectTransform* element = Element(uiId, transId);
  if (element == nullptr) {
    return nullptr;
  }
  const Vector3 start = element->GetLocalPosition();
  const Vector3 end(x, y, z);
  const Vector3 way = end - start;
  // (y, -x) is the way turned clockwise by a quarter, which is its right-hand side; a negative
  // factor flips it to the left. Only x and y count, so a difference in z does not tilt the bend.
  const Vector3 bend =
      Normalized(Vector3(way.y, -way.x, 0)) * (bendDir == 1 ? bendValue : -bendValue);
  const TweenPtr tween =
      Tweens::LocalPath(*element, {start + way / 3.0f + bend, end - way / 3.0f + bend, end}, time);
  tween->SetEase(Ease::Linear);
  return tween;
}

void XUITransformMotion::DoTweenAnchoredPosition(int uiId, int transId, float x, float y,
                                                 float time, bool isRelative, Ease animType) {
  DoTweenAnchoredPositionWithCall(uiId, transId, x, y, time, isRelative, nullptr, animType);
}

void XUITransformMotion::DoTweenAnchoredPositionWithCall(int uiId, int transId, float x, float y,
                                                         float time, bool isRelative,
                                                         Action onComplete, Ease animType) {
  Start(Element(uiId, transId), UiTweens::AnchoredMove, Vector2(x, y), time, isRelative, animType,
        std::move(onComplete));
}

void XUITransformMotion::DoTweenAnchoredPositionWithBessier(int uiId, int transId, float x, float y,
                                                            float controlX, float controlY,
                                                            float time, bool isRelative) {
  if (const Ref<RectTransform> element = Element(uiId, transId)) {
    // The start is read now, at the call, although the curve itself begins only when the sequence
    // reaches the callback. The captured `Ref` is what the callback uses to get at the element
    // then.
    const Action follow = [=, start = element->GetAnchoredPosition()] {
      FollowCurve(*element, start, {controlX, controlY}, {x, y}, time);
    };
    // `isRelative` lands on a sequence that holds nothing but the callback. `x` and `y` reach the
    // curve unchanged, which is why they stay absolute.
    Tweens::NewSequence()->AppendCallback(follow).SetTarget(element).SetRelative(isRelative);
  }
}

TweenPtr XUITransformMotion::DoTweenLocalRotation(int uiId, int transId, float x, float y, float z,
                                                  float time, bool isRelative) {
  return Start(Element(uiId, transId), Tweens::LocalRotate, Vector3(x, y, z), time, isRelative);
}

void XUITransformMotion::DoTweenLocalScale(int uiId, int transId, float x, float y, float z,
                                           float time, bool isRelative) {
  DoTweenLocalScaleWithCall(uiId, transId, x, y, z, time, isRelative, nullptr, Ease::Unset);
}

void XUITransformMotion::DoTweenLocalScaleWithCall(int uiId, int transId, float x, float y, float z,
                                                   float time, bool isRelative, Action onComplete,
                                                   Ease animType) {
  Start(Element(uiId, transId), Tweens::Scale, Vector3(x, y, z), time, isRelative, animType,
        std::move(onComplete));
}

// Tweens the width alone by giving the size tween the present height as its end. From 0 to 200 at
// height 40, the size becomes (0, 40) within the call and then runs to (200, 40).
void XUITransformMotion::DoTweenWidth(int uiId, int transId, float from, float to, float time,
                                      int animType) {
  if (RectTransform* element = Element(uiId, transId)) {
    const float height = element->GetSizeDelta().y;
    // Has to come before the tween, which would otherwise set out from the width that the element
    // happens to have.
    element->SetSizeDelta({from, height});
    // A negative `animType` counts as 0, so -1 gives the same ease as 0.
    Start(element, UiTweens::SizeDelta, Vector2(to, height), time, false,
          Ease(std::max(animType, 0)));
  }
}

void XUITransformMotion::DoTweenStopAll(int uiId, int transId) {
  Tweens::Pause(Element(uiId, transId));
}

void XUITransformMotion::DoTweenKillAll(int uiId, int transId, bool complete) {
  Tweens::Kill(Element(uiId, transId), complete);
}

// `changeDelayTo` matters only together with `isRestart`; a plain play leaves it unused.
void XUITransformMotion::PlayTweensOnTransform(int uiId, int transId, bool isRestart,
                                               bool containschild, float changeDelayTo) {
  ForAuthored(Element(uiId, transId), containschild, [&](TweenAnimation& authored) {
    if (authored.isAllowPlay) {
      isRestart ? authored.Restart(changeDelayTo) : authored.Play();
    }
  });
}

// Acts on the element's own components and leaves those of its children alone, as there is no flag
// to include them.
void XUITransformMotion::StopTweensOnTransform(int uiId, int transId, bool needReset) {
  ForAuthored(Element(uiId, transId), false,
              [&](TweenAnimation& authored) { needReset ? authored.Rewind() : authored.Pause(); });
}

void XUITransformMotion::PlayTweensOnTransformById(int uiId, int transId, Name tweenId,
                                                   bool isRestart) {
  // Picks the member function first and then calls it on one component; `tweenId`, not a loop over
  // the components, selects what plays.
  IfFound(Companion<TweenAnimation>(Element(uiId, transId)),
          isRestart ? &TweenAnimation::RestartById : &TweenAnimation::PlayById, tweenId);
}

void XUITransformMotion::PlayTweensReverseOnTransform(int uiId, int transId, bool fromEnd,
                                                      bool containschild) {
  ForAuthored(Element(uiId, transId), containschild, [&](TweenAnimation& authored) {
    if (authored.isAllowPlay) {
      // Completing first makes the way back start from the end. Without `fromEnd` it starts from
      // wherever the tween stands, so one that is 30% through only runs back over that 30%.
      if (fromEnd) {
        authored.Complete();
      }
      authored.PlayBackwards();
    }
  });
}

void XUITransformMotion::PlayTweensReverseOnTransformById(int uiId, int transId, Name tweenId,
                                                          bool fromEnd) {
  if (TweenAnimation* authored = Companion<TweenAnimation>(Element(uiId, transId))) {
    if (fromEnd) {
      // Goes by the id alone, without the element, and has to precede the backward play for the
      // same reason as above.
      Tweens::Complete(tweenId, false);
    }
    authored->PlayBackwardsById(tweenId);
  }
}

void XUITransformMotion::CompleteTweensOnTransform(int uiId, int transId, bool containschild) {
  // Completing can run completion calls, which is the case that the test in `ForAuthored` is there
  // for.
  ForAuthored(Element(uiId, transId), containschild, std::mem_fn(&TweenAnimation::Complete));
}

void XUITransformMotion::PauseTweensOnTransform(int uiId, int transId) {
  // Reaches one component, whereas `StopTweensOnTransform` without a reset pauses each one on the
  // element.
  IfFound(Companion<TweenAnimation>(Element(uiId, transId)), &TweenAnimation::Pause);
}

void XUITransformMotion::ReloadTweensOnTransform(int uiId, int transId) {
  ForAuthored(Element(uiId, transId), false, std::mem_fn(&TweenAnimation::CreateTween));
}

}  // namespace gannet
