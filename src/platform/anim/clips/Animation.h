#pragma once

#include "platform/anim/clips/AnimationState.h"
#include "platform/scene/AnimatedBehaviour.h"

namespace gannet {

// The clip player: one named state for each of its clips, blended by layer and weight into its
// object and those below. A state that plays once shows its last pose, then disables itself and
// goes back to time 0. Deactivating the object stops everything.
class Animation final : public AnimatedBehaviour {
public:
  using StatePtr = std::shared_ptr<AnimationState>;

  static constexpr float DEFAULT_FADE_LENGTH = 0.3f;

  // The default clip starts when the player is enabled and nothing plays.
  bool playAutomatically = true;

  // The default clip, which gets a state too.
  Ref<AnimationClip> GetClip() const { return mClip; }
  void SetClip(AnimationClip* clip);

  // Each replaces a state of the same name. An empty name is the clip's own.
  void AddClip(AnimationClip& clip, std::string_view name = {});
  void AddClips(const std::vector<Ref<AnimationClip>>& clips);
  std::vector<Ref<AnimationClip>> GetClips() const;

  // For the states whose clips have no wrap mode of their own.
  WrapMode GetWrapMode() const { return mWrapMode; }
  void SetWrapMode(WrapMode mode);

  // Null when there is none.
  StatePtr GetState(std::string_view name) const;
  const std::vector<StatePtr>& States() const { return mStates; }

  // Both go on from the state's time and end the others of its layer. They give false, and do
  // nothing, for an unknown name.
  bool Play() { return mClip && Play(mClip->GetName()); }
  bool Play(std::string_view name);
  bool CrossFade(std::string_view name, float fadeLength = DEFAULT_FADE_LENGTH);

  // Stopping rewinds, and leaves the pose as it is.
  void Stop();
  void Stop(std::string_view name);

  bool IsPlaying() const;
  bool IsPlaying(std::string_view name) const;

  // Shows the enabled states now.
  void Sample();

private:
  void OnAttached() override { mBlender.emplace(GetGameObject()); }
  void OnEnable() override;
  void OnDisable() override;
  void Animate() override;
  bool GatherPose();
  void ListShownStates();

  // What each frame reads first.
  std::vector<StatePtr> mStates;
  std::vector<AnimationState*> mShown;  // highest layer first; valid until Lua can run
  std::optional<PoseBlender> mBlender;
  Ref<AnimationClip> mClip;
  WrapMode mWrapMode = WrapMode::Default;
};

}  // namespace gannet
