/*
 * Describes the animation types to a registry, by name and with flags that say where a member is
 * offered, and connects animation to the rest of the engine. RegisterAnimationTypes covers curves,
 * skeletons and timelines with the local Describe functions and hands the registry to the
 * sub-folders for tweens, clips and animators. InstallAnimation is a separate step that deals with
 * behaviour: the frame, the asset decoders and the model reader.
 */
#include "platform/anim/Types.h"

#include "platform/anim/AnimationCurve.h"
#include "platform/anim/clips/ModelClips.h"
#include "platform/anim/skeleton/BoneFollower.h"
#include "platform/anim/skeleton/DescribeSkeletonHost.h"
#include "platform/anim/skeleton/SkeletonAnimation.h"
#include "platform/anim/timeline/PlayableDirector.h"
#include "platform/anim/tween/Tweens.h"
#include "platform/assets/AssetDecoders.h"
#include "platform/scene/Frame.h"

namespace gannet {
namespace {

// Keyframe is described ahead of AnimationCurve, whose constructor and `keys` take lists of it.
void DescribeCurves(TypeRegistry& types) {
  types.Struct<Keyframe>("Engine.Keyframe")
      .Field("time", &Keyframe::time, Lua | Stored)
      .Field("value", &Keyframe::value, Lua | Stored)
      .Field("inTangent", &Keyframe::inTangent, Lua | Stored)
      .Field("outTangent", &Keyframe::outTangent, Lua | Stored);
  // `keys` is a property and not a field so that assigned lists pass through SetKeys: times 2, 1
  // read back as 1, 2. The getter returns a copy, so a change to the list it gave does not reach
  // the curve until the list is assigned again.
  types.Struct<AnimationCurve>("Engine.AnimationCurve")
      .New<std::vector<Keyframe>>()
      .Property(
          "keys", [](AnimationCurve& self) { return self.Keys(); }, &AnimationCurve::SetKeys,
          Lua | Stored)
      .Property("length", &AnimationCurve::Length)
      .Method("Evaluate", &AnimationCurve::Evaluate)
      .Static("Linear", &AnimationCurve::Linear)
      .Static("EaseInOut", &AnimationCurve::EaseInOut);
}

void DescribeSkeletons(TypeRegistry& types) {
  types.Class<SkeletonDataAsset, Asset>("Engine.SkeletonDataAsset");
  // The description of SkeletonAnimation goes straight on to DescribeSkeletonHost, so members to
  // add to it belong there or on the result of Class.
  DescribeSkeletonHost(types.Class<SkeletonAnimation, MeshRenderer>("Engine.SkeletonAnimation"));
  types.Class<BoneFollower, Behaviour>("Engine.BoneFollower")
      .Field("skeleton", &BoneFollower::skeleton, Lua | Stored)
      .Field("boneName", &BoneFollower::boneName, Lua | Stored)
      .Field("followBoneRotation", &BoneFollower::followBoneRotation, Lua | Stored);
}

// Clips and tracks carry Stored without Lua, as they are data of a timeline asset. The director
// carries the members flagged for Lua.
void DescribeTimelines(TypeRegistry& types) {
  using Director = PlayableDirector;
  types.Class<PlayableAsset, Bindable>("Engine.PlayableAsset").Hidden();
  types.Struct<TimelineClip>("Engine.TimelineClip")
      .Hidden()
      .Field("start", &TimelineClip::start, Stored)
      .Field("duration", &TimelineClip::duration, Stored)
      .Field("easeIn", &TimelineClip::easeIn, Stored)
      .Field("easeOut", &TimelineClip::easeOut, Stored)
      .Field("asset", &TimelineClip::asset, Stored);
  types.Class<TrackAsset, Bindable>("Engine.TrackAsset")
      .Hidden()
      .Field("clips", &TrackAsset::clips, Stored);
  // The duration comes from GetDuration and has no setter here, so it follows from the tracks and
  // is not stored beside them.
  types.Class<TimelineAsset, Asset>("Engine.TimelineAsset")
      .Field("tracks", &TimelineAsset::tracks, Stored)
      .Property("duration", &TimelineAsset::GetDuration);
  // Pairs each name with its enumerator by hand; a new mode needs an entry here to have a name.
  types.Enum<DirectorWrapMode>("Engine.DirectorWrapMode", {{"Hold", DirectorWrapMode::Hold},
                                                           {"Loop", DirectorWrapMode::Loop},
                                                           {"None", DirectorWrapMode::None}});
  // The settings are both Lua and Stored, but `time` is Lua alone, as it is a state of playing and
  // not a setting. Play, Pause and Stop also carry Listener, which Evaluate does not.
  types.Class<Director, Behaviour>("Engine.PlayableDirector")
      .Field("playableAsset", &Director::playableAsset, Lua | Stored)
      .Field("extrapolationMode", &Director::extrapolationMode, Lua | Stored)
      .Field("playOnAwake", &Director::playOnAwake, Lua | Stored)
      .Field("time", &Director::time, Lua)
      .Property("duration", &Director::GetDuration)
      .Property("isPlaying", &Director::IsPlaying)
      .Method("Play", &Director::Play, Lua | Listener)
      .Method("Pause", &Director::Pause, Lua | Listener)
      .Method("Stop", &Director::Stop, Lua | Listener)
      .Method("Evaluate", &Director::Evaluate);
}

}  // namespace

void RegisterAnimationTypes(TypeRegistry& types) {
  DescribeCurves(types);
  RegisterTweenTypes(types);
  RegisterClipTypes(types);
  RegisterAnimatorTypes(types);
  DescribeSkeletons(types);
  DescribeTimelines(types);
}

void InstallAnimation() {
  // Both times are read inside the lambda, so each run takes the values current at that moment.
  // Tweens receive the scaled and the unscaled step together.
  Frame::AddSystem(FramePhase::Animation,
                   [] { Tweens::AdvanceAll(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
  AssetDecoders::Add(".skeleton.json", &SkeletonDataAsset::Decode);
  // A plain assignment to a single hook: it replaces whatever function was set there before.
  ModelFile::animationsRead = &AddModelClips;
}

}  // namespace gannet
