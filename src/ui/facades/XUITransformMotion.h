#pragma once

#include "platform/anim/tween/Tween.h"
#include "platform/render/renderers/Renderer.h"

namespace gannet {

// The half of XUITransform that works over time: tweens, clips and skeletons. A tween's target is
// its element. Without the element, or the component that an operation needs, nothing happens.
class XUITransformMotion {
public:
  using Name = std::string_view;

  // With `isRelative` the given value is added to the start value.
  static void DoTweenPosition(int uiId, int transId, float x, float y, float z, float time,
                              bool isRelative);
  static void DoTweenLocalPosition(int uiId, int transId, float x, float y, float z, float time,
                                   bool isRelative);
  static TweenPtr DoTweenLocalPosition(int uiId, int transId, float x, float y, float z, float time,
                                       bool isRelative, Ease animType, Action onComplete);
  // It bends to the right for `bendDir` 1, else to the left.
  static TweenPtr DoTweenLocalPositionCurve(int uiId, int transId, float x, float y, float z,
                                            float time, int bendDir, float bendValue);
  static void DoTweenAnchoredPosition(int uiId, int transId, float x, float y, float time,
                                      bool isRelative, Ease animType);
  static void DoTweenAnchoredPositionWithCall(int uiId, int transId, float x, float y, float time,
                                              bool isRelative, Action onComplete, Ease animType);
  // Always absolute, and not to be stopped once its first frame has run.
  static void DoTweenAnchoredPositionWithBessier(int uiId, int transId, float x, float y,
                                                 float controlX, float controlY, float time,
                                                 bool isRelative);
  static TweenPtr DoTweenLocalRotation(int uiId, int transId, float x, float y, float z, float time,
                                       bool isRelative);
  static void DoTweenLocalScale(int uiId, int transId, float x, float y, float z, float time,
                                bool isRelative);
  static void DoTweenLocalScaleWithCall(int uiId, int transId, float x, float y, float z,
                                        float time, bool isRelative, Action onComplete,
                                        Ease animType);
  static void DoTweenWidth(int uiId, int transId, float from, float to, float time, int animType);
  // It pauses them.
  static void DoTweenStopAll(int uiId, int transId);
  static void DoTweenKillAll(int uiId, int transId, bool complete);

  // The tweens that the template has authored. Only playing and reversing heed `isAllowPlay`.
  static void PlayTweensOnTransform(int uiId, int transId, bool isRestart, bool containschild,
                                    float changeDelayTo);
  static void StopTweensOnTransform(int uiId, int transId, bool needReset);
  static void PlayTweensOnTransformById(int uiId, int transId, Name tweenId, bool isRestart);
  static void PlayTweensReverseOnTransform(int uiId, int transId, bool fromEnd, bool containschild);
  static void PlayTweensReverseOnTransformById(int uiId, int transId, Name tweenId, bool fromEnd);
  static void CompleteTweensOnTransform(int uiId, int transId, bool containschild);
  static void PauseTweensOnTransform(int uiId, int transId);
  static void ReloadTweensOnTransform(int uiId, int transId);

  static void SetAnimatorState(int uiId, int tranformId, bool b);
  static void SetAnimatorInteger(int uiId, int transid, Name pName, int value);
  static void PlayAnimator(int uiId, int transid, Name pName, int layer);
  // Sets a parameter: `type` 1 is a boolean, 2 a float, 3 an integer and 4 a trigger.
  static void PlayAnimator(int uiId, int transid, int type, Name name, const Value& val);
  static void StopAnimation(int uiId, int transid);
  // These show the clip's first frame within the call.
  static void PlayAnimation(int uiId, int transid, Name pName);
  static void PlayAnimation(int uiId, int transid, Name pName, float part);
  static void PlayAnimationWithScale(int uiId, int transid, Name pName, float scaleTime);

  // `component` is "SkeletonGraphic" or "SkeletonAnimation". Gives the animation's duration.
  static float SetLive2dPlayAnim(int uiId, int transid, Name animName, Name defalutAnim,
                                 bool inChildren, Name component, bool tryOther);
  static void SetSpineAnimation(int uiId, int transid, Name animName, bool loop, Name commonpent);
  static void SetSpineAnimation(Transform* trans, Name animName, bool loop, Name commonpent);
  static void SetSpineAnimationImmediate(int uiId, int transid, Name animName, bool loop);
  static void SetSpineMaskInteraction(int uiId, int transid, SpriteMaskInteraction type);
  static void SetSpineMaskInteraction(Transform* trans, SpriteMaskInteraction type);
  // It changes shared materials.
  static void SetSpineAnimationRenderColor(int uiId, int transid, Name propName, float r, float g,
                                           float b);
  static void SetSpineBoneFollowerEnable(int uiId, int transid, bool enable, bool followRot);
  static void PlaySpineAnimation(int uiId, int transid, const std::vector<std::string>& animList,
                                 const std::vector<bool>& loopList);
  static void PlaySpineAnimation(int uiId, int transid, int index, Name anim, bool loop);
  static void PlaySpineAnimationToEnd(int uiId, int transid,
                                      const std::vector<std::string>& animList);
  static void PlayGraphicSpineAnimation(int uiId, int transid, int index, Name anim, bool loop);
};

}  // namespace gannet
