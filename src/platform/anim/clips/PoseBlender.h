#pragma once

#include "platform/anim/AnimatedProperty.h"
#include "platform/anim/clips/AnimationClip.h"
#include "platform/base/LineAligned.h"
#include "platform/base/StringMap.h"

namespace gannet {

// Mixes weighted clips into the properties below one object, for the player that owns it.
//
// Layers are given from the highest down. Each takes as much of a property as its weights add up
// to, and leaves the rest to those below; what is finally gathered counts as the whole.
class PoseBlender {
public:
  // Which of the blender's properties each track of a clip drives. Filled at its first use.
  struct Binding {
    // A track whose property exists, with what its sampling needs, so that a frame reads no more
    // of the track than its keys.
    struct Bound {
      KeyTrack::Reader keys;  // of a track within `tracks`
      int channel;
      bool isEuler;
    };

    AnimationClip::Tracks tracks;
    LineAlignedVector<Bound> bound;
  };

  explicit PoseBlender(GameObject& root) : mRoot(&root) {}

  // Weights that are not above 0 add nothing.
  void Blend(const AnimationClip& clip, Binding& binding, float time, float weight);
  void EndLayer();

  // Adds how far the clip has come from its first pose on top of all layers.
  void AddOnTop(const AnimationClip& clip, Binding& binding, float time, float weight);

  // Writes what was gathered and starts afresh. It can run Lua, and nothing may be gathered then.
  void Apply();
  bool IsApplying() const { return mIsApplying; }

private:
  struct Sum {
    Vector4 value{0};
    float weight = 0;

    void Add(const Vector4& more, float moreWeight, bool isRotation);
  };

  struct Channel {
    AnimatedProperty property;
    Sum layer;
    Sum total;
  };

  template <class Function>
  void ForTracks(const AnimationClip& clip, Binding& binding, Function visit);
  int FindChannel(const ClipTrack& track);
  static Vector4 Sample(const Binding::Bound& track, float time, bool isRotation);
  static Vector4 Combine(const Vector4& base, const Vector4& addition, bool isRotation);

  Ref<GameObject> mRoot;
  LineAlignedVector<Channel> mChannels;
  bool mHasAdditions = false;
  bool mIsApplying = false;
  // For each channel, what additive clips add to when nothing else plays, and what they add. Apart,
  // since most frames need neither.
  std::vector<Vector4> mRests;
  std::vector<std::optional<Vector4>> mAdditions;
  StringMap<int> mChannelIndices;
};

}  // namespace gannet
