/*
 * Plays clips by name: it keeps one state for each name and, every frame, turns the enabled ones
 * into a pose. Animate advances the states, gathers their pose into the blender, stops those that
 * have ended and applies the pose last. Sample gathers and applies without moving time. Play,
 * CrossFade and Stop only change the states, which the next frame then picks up.
 */
#include "platform/anim/clips/Animation.h"

namespace gannet {

// Null clears the default clip and leaves the states alone. A state that already has the clip's
// name is kept, with its time, weight and settings.
void Animation::SetClip(AnimationClip* clip) {
  mClip = clip;
  if (clip != nullptr && !GetState(clip->GetName())) {
    AddClip(*clip);
  }
}

// Replacing puts a new object in the old one's place, so time, weight and layer start over.
// Whoever still holds the old state keeps one that this player no longer advances.
void Animation::AddClip(AnimationClip& clip, std::string_view name) {
  // A given name is cut at '@' too, just as GetState cuts what it looks for, so both spellings
  // find the state.
  name = AnimationClip::StateName(name.empty() ? clip.GetName() : name);
  const auto state = std::make_shared<AnimationState>(clip, name);
  state->wrapMode = clip.wrapMode == WrapMode::Default ? mWrapMode : clip.wrapMode;
  const auto same = std::ranges::find(mStates, name, &AnimationState::GetName);
  if (same == mStates.end()) {
    mStates.push_back(state);
  } else {
    *same = state;
  }
}

void Animation::AddClips(const std::vector<Ref<AnimationClip>>& clips) {
  for (const Ref<AnimationClip>& clip : clips) {
    if (clip) {
      AddClip(*clip);
    }
  }
}

// Gives one entry for each state, so a clip added under two names comes twice.
std::vector<Ref<AnimationClip>> Animation::GetClips() const {
  std::vector<Ref<AnimationClip>> clips;
  for (const StatePtr& state : mStates) {
    clips.push_back(state->GetClip());
  }
  return clips;
}

void Animation::SetWrapMode(WrapMode mode) {
  mWrapMode = mode;
  for (const StatePtr& state : mStates) {
    // The clip's mode decides, not the state's: a mode set on the state itself is overwritten if
    // its clip has Default.
    if (state->mClip && state->mClip->wrapMode == WrapMode::Default) {
      state->wrapMode = mode;
    }
  }
}

Animation::StatePtr Animation::GetState(std::string_view name) const {
  const auto state =
      std::ranges::find(mStates, AnimationClip::StateName(name), &AnimationState::GetName);
  return state == mStates.end() ? nullptr : *state;
}

bool Animation::Play(std::string_view name) {
  return CrossFade(name, 0);
}

bool Animation::CrossFade(std::string_view name, float fadeLength) {
  const StatePtr incoming = GetState(name);
  if (!incoming) {
    return false;
  }
  const bool fades = fadeLength > 0;
  for (const StatePtr& other : mStates) {
    if (other == incoming || other->layer != incoming->layer || !other->enabled) {
      continue;
    }
    if (fades) {
      // A state that fades to 0 stops itself in Advance, so nothing has to come back for it.
      other->FadeTo(0, fadeLength);
    } else {
      other->Stop();
    }
  }
  // A state that is already enabled fades on from its present weight, say 0.4, while a disabled
  // one starts from 0. Without a fade the weight is 1 at once.
  incoming->weight = !fades ? 1 : incoming->enabled ? incoming->weight : 0;
  // Needed without a fade too: 0 seconds cancels a fade-out under way, which would otherwise pull
  // the weight back to 0 and stop the state.
  incoming->FadeTo(1, fades ? fadeLength : 0);
  incoming->enabled = true;
  return true;
}

void Animation::Stop() {
  std::ranges::for_each(mStates, &AnimationState::Stop);
}

void Animation::Stop(std::string_view name) {
  if (const StatePtr state = GetState(name)) {
    state->Stop();
  }
}

bool Animation::IsPlaying() const {
  return std::ranges::any_of(mStates, &AnimationState::enabled);
}

bool Animation::IsPlaying(std::string_view name) const {
  const StatePtr state = GetState(name);
  return state && state->enabled;
}

void Animation::OnEnable() {
  AnimatedBehaviour::OnEnable();
  if (playAutomatically && !IsPlaying()) {
    Play();
  }
}

void Animation::OnDisable() {
  // Disabling the component alone keeps the states enabled at their times, so they go on when it
  // is enabled again.
  if (!GetGameObject().IsActiveInHierarchy()) {
    Stop();
  }
}

void Animation::Animate() {
  for (const StatePtr& state : mStates) {
    if (state->enabled) {
      state->Advance(Time::DeltaTime());
    }
  }
  if (!GatherPose()) {
    return;
  }
  // Before the pose is written, so that a script which that wakes can play the clip again.
  for (AnimationState* state : mShown) {
    if (state->HasEnded()) {
      // The pose is gathered by now, so the last one still shows although this sets the time to 0.
      state->Stop();
    }
  }
  mBlender->Apply();
}

void Animation::Sample() {
  // Lua that Apply runs can call this, and the blender must not gather while it applies.
  if (!mBlender->IsApplying() && GatherPose()) {
    mBlender->Apply();
  }
}

bool Animation::GatherPose() {
  ListShownStates();
  for (size_t i = 0; i < mShown.size(); ++i) {
    AnimationState& state = *mShown[i];
    const float time = state.mClip->WrapTime(state.time, state.wrapMode);
    if (state.blendMode == AnimationBlendMode::Additive) {
      mBlender->AddOnTop(*state.mClip, state.mBinding, time, state.weight);
    } else {
      mBlender->Blend(*state.mClip, state.mBinding, time, state.weight);
    }
    // Closes a layer after its last state. With states on layers 2, 2 and 0, that is after the
    // second and the third.
    if (i + 1 == mShown.size() || mShown[i + 1]->layer != state.layer) {
      mBlender->EndLayer();
    }
  }
  return !mShown.empty();
}

void Animation::ListShownStates() {
  mShown.clear();
  for (const StatePtr& state : mStates) {
    if (state->enabled && !state->mClip) {
      state->Stop();
    } else if (state->enabled) {
      // Keeps the list in falling order of layer, with equal layers in the order of mStates:
      // layers 0, 2, 0 for A, B, C give B, A, C. GatherPose relies on each layer being one
      // unbroken run.
      const auto place =
          std::ranges::upper_bound(mShown, state->layer, std::greater(), &AnimationState::layer);
      mShown.insert(place, state.get());
    }
  }
}

}  // namespace gannet
