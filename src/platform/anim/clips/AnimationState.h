#pragma once

#include "platform/anim/clips/PoseBlender.h"

namespace gannet {

enum class AnimationBlendMode { Blend, Additive };

// How one clip plays in one clip player, which shares it with whoever asks.
class AnimationState final : public Bindable {
public:
  AnimationState(AnimationClip& clip, std::string_view name) : mClip(&clip), mName(name) {}

  bool enabled = false;
  float weight = 0;  // any value; 0 or less shows nothing
  int layer = 0;
  AnimationBlendMode blendMode = AnimationBlendMode::Blend;
  float time = 0;  // keeps growing while it loops
  float speed = 1;
  WrapMode wrapMode = WrapMode::Default;

  const std::string& GetName() const { return mName; }
  Ref<AnimationClip> GetClip() const { return mClip; }
  float GetLength() const { return mClip ? mClip->GetLength() : 0; }
  float GetNormalizedTime() const { return DivideOrZero(time, GetLength()); }
  void SetNormalizedTime(float normalized) { time = normalized * GetLength(); }

  bool IsLooping() const { return Repeats(wrapMode); }
  bool PlaysOnce() const { return wrapMode == WrapMode::Default || wrapMode == WrapMode::Once; }

private:
  friend class Animation;

  void Stop();
  void FadeTo(float target, float seconds);
  void Advance(float deltaTime);
  bool HasEnded() const;

  // What each frame reads comes first, the name last.
  Ref<AnimationClip> mClip;
  float mFadeTarget = 0;
  float mFadeLeft = 0;  // seconds
  PoseBlender::Binding mBinding;
  std::string mName;
};

}  // namespace gannet
