#pragma once

#include "platform/anim/clips/Animation.h"

namespace gannet {

// Plays the clips of a clip player on numbered layers, by priority, with fades and a queue. One
// request leads: fades and the queue follow that one, and those on lower layers just play beneath.
// A layer outside those of `InitMaxLayer` raises before anything has changed.
class AnimationBlender final : public Behaviour {
public:
  using StatePtr = Animation::StatePtr;

  enum class AniFadeType { None, FadeIn, FadeOut, FadeInOut };

  // One request.
  struct AnimationData {
    AniFadeType fadeType = AniFadeType::None;
    StatePtr state;
    int layer = 0;
    float fadeTime = 0;
    int priority = 0;
    int key = 0;
  };

  struct AnimationLayer {
    int key = 0;
    StatePtr _last;  // being faded out
    StatePtr _cur;
    std::optional<AnimationData> data;

    bool IsPlaying() const { return _cur && _cur->enabled; }
    bool Holds(std::string_view name) const { return _cur && _cur->GetName() == name; }
    void Stop() const;
  };

  static constexpr int MAX_LAYERS = 1024;

  void InitMaxLayer(int m);

  void PlayAnimation(std::string_view name, int layer = 0, int priority = 0, int key = 0,
                     float normalizedTime = 0);
  void PlayAnimationQueue(std::string_view name, int layer = 0, int priority = 0, int key = 0);
  void FadeIn(std::string_view name, int layer, float time, int priority = 0, int key = 0);
  void FadeInQueue(std::string_view name, int layer, float time, int priority = 0, int key = 0);

  // A fade-out starts from a weight equal to the clip's progress.
  void FadeOut(float time);
  void FadeOutByKey(float time, int key);
  void FadeOutByName(float time, std::string_view name);

  void Stop(int layer = 0);
  void StopByKey(int key = 0);
  void StopByKeyAndName(int key, std::string_view name);
  void StopByName(std::string_view name);

  bool HasAnimation(std::string_view name) const { return FindState(name) != nullptr; }
  // The lowest layer with the key decides.
  bool IsPlaying(int key = 0) const;
  bool IsPlaying(std::string_view name) const;
  int GetPlayingAnimationKey() const;
  std::optional<std::string> GetAnimationNameByKey(int key) const;
  std::optional<std::string> GetPlayingAnimationName() const;
  float GetPlayingAnimationLength() const;
  float GetAnimationTime(std::string_view name) const;
  void SetAnimationSpeed(std::string_view name, float speed);

  void UpdateFade(float t);

  Ref<Animation> GetAnimation() const { return _animation; }
  // Raises before `InitMaxLayer`.
  const std::vector<AnimationLayer>& GetLayerList() const;
  const std::optional<AnimationData>& GetCurrentData() const { return currentData; }

private:
  void Awake() override { FindAnimation(); }
  void Update() override;

  void FindAnimation() { _animation = GetComponentInChildren<Animation>(); }
  StatePtr FindState(std::string_view name) const;
  std::optional<AnimationData> MakeRequest(std::string_view name, AnimationData request) const;
  const AnimationData* PlayingLeader() const;
  const AnimationLayer* HighestPlaying() const;
  AnimationLayer* LeadingLayer();
  bool RepeatsLeadingLoop(const AnimationData& request) const;

  void Submit(const AnimationData& request, float normalizedTime);
  void Enqueue(const std::optional<AnimationData>& request);
  void _PlayAnimation(const AnimationData& data, float normalizedTime);
  void _PlayLowLayerAnimation(const AnimationData& data, float normalizedTime);
  void Occupy(const AnimationData& data, float normalizedTime);
  void TryStopLowLayerFade(int layer);
  template <class Predicate>
  void FadeOutHighest(float time, Predicate matches);
  template <class Predicate>
  void StopLayers(Predicate matches) const;
  void ForgetQueueOfKey(int key);

  // Each tells whether the fade is complete.
  bool UpdateFadeIn(float dt);
  bool UpdateFadeOut(float dt);
  bool IsFading() const { return normalFadeTime > 0 && fadeTime > 0; }

  // What an update reads comes first, close together.
  std::vector<AnimationData> mAniQueue;  // the next first; seldom more than a few
  float fadeTime = 0.2f;
  float normalFadeTime = 1;  // the fraction of the fade that is left
  AniFadeType fadeType = AniFadeType::None;
  std::optional<AnimationData> currentData;
  std::optional<std::vector<AnimationLayer>> mLayerList;
  Ref<Animation> _animation;
};

}  // namespace gannet
