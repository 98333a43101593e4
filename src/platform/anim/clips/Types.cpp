/*
 * Registers clips, their tracks, the player and its states with the type registry. The flags
 * divide the members: a clip's tracks are Stored alone, a state's fields are Lua alone, and the
 * player's settings are mostly both. Where setting a value must do more than assign, the entry
 * names a setter, so the registry takes the same path as C++ callers.
 */
#include "platform/anim/Types.h"

#include "platform/anim/clips/Animation.h"
#include "platform/types/TypeRegistry.h"

namespace gannet {
namespace {

void DescribeClip(TypeRegistry& types) {
  types.Enum<WrapMode>("Engine.WrapMode", {{"Default", WrapMode::Default},
                                           {"Once", WrapMode::Once},
                                           {"Loop", WrapMode::Loop},
                                           {"PingPong", WrapMode::PingPong},
                                           {"ClampForever", WrapMode::ClampForever}});
  types
      .Enum<Interpolation>("Engine.Interpolation", {{"Linear", Interpolation::Linear},
                                                    {"Step", Interpolation::Step},
                                                    {"Smooth", Interpolation::Smooth},
                                                    {"Cubic", Interpolation::Cubic}})
      .Hidden();
  // Interpolation and keys live in the track's KeyTrack, which is not registered here, so small
  // functions reach through to them. Keys pass as lists of floats.
  types.Struct<ClipTrack>("Engine.ClipTrack")
      .Hidden()
      .Field("path", &ClipTrack::path, Stored)
      .Field("property", &ClipTrack::property, Stored)
      .Property(
          "interpolation", [](ClipTrack& self) { return self.keys.interpolation; },
          [](ClipTrack& self, Interpolation value) { self.keys.interpolation = value; }, Stored)
      .Property(
          "keys", [](ClipTrack& self) { return self.keys.GetKeys(); },
          [](ClipTrack& self, const std::vector<std::vector<float>>& keys) {
            self.keys.SetKeys(keys);
          },
          Stored);
  // The getter of tracks returns a copy, so changing that list does not touch the clip. It has to
  // be set again through SetTracks, which also finds the last key's time and gives the blender a
  // new list to notice.
  types.Class<AnimationClip, Asset>("Engine.AnimationClip")
      .Property("name", &AnimationClip::GetName, &AnimationClip::SetName, Lua | Stored)
      .Field("wrapMode", &AnimationClip::wrapMode, Lua | Stored)
      .Property("length", &AnimationClip::GetLength, &AnimationClip::SetLength, Lua | Stored)
      .Property(
          "tracks", [](AnimationClip& self) { return *self.GetTracks(); },
          &AnimationClip::SetTracks, Stored);
}

void DescribePlayer(TypeRegistry& types) {
  using State = AnimationState;
  types.Enum<AnimationBlendMode>(
      "Engine.AnimationBlendMode",
      {{"Blend", AnimationBlendMode::Blend}, {"Additive", AnimationBlendMode::Additive}});
  // None of the state's members is flagged Stored. Name, clip and length have no setter, and
  // normalizedTime is worked out from time and length both ways.
  types.Class<State, Bindable>("Engine.AnimationState")
      .Field("enabled", &State::enabled, Lua)
      .Field("weight", &State::weight, Lua)
      .Field("layer", &State::layer, Lua)
      .Field("blendMode", &State::blendMode, Lua)
      .Field("time", &State::time, Lua)
      .Field("speed", &State::speed, Lua)
      .Field("wrapMode", &State::wrapMode, Lua)
      .Property("normalizedTime", &State::GetNormalizedTime, &State::SetNormalizedTime)
      .Property("name", &State::GetName)
      .Property("clip", &State::GetClip)
      .Property("length", &State::GetLength);
  // Pick chooses an overload by its parameters, since the bare address of Play, Stop or IsPlaying
  // would be ambiguous. Default arguments are not part of a member pointer's type, so Defaults
  // repeats them: CrossFade with a name alone fades for 0.3 seconds. Setting clips goes through
  // AddClips, which adds or replaces states and removes none. The overloads flagged Listener are
  // the Play that takes a name and the Stop that takes nothing.
  types.Class<Animation, Behaviour>("Engine.Animation")
      .Field("playAutomatically", &Animation::playAutomatically, Lua | Stored)
      .Property("wrapMode", &Animation::GetWrapMode, &Animation::SetWrapMode, Lua | Stored)
      .Property("clips", &Animation::GetClips, &Animation::AddClips, Stored)
      .Property("clip", &Animation::GetClip, &Animation::SetClip, Lua | Stored)
      .Property("isPlaying", Pick<>(&Animation::IsPlaying))
      .Method("AddClip", &Animation::AddClip)
      .Defaults("")
      .Method("GetState", &Animation::GetState)
      .Method("Play", Pick<>(&Animation::Play))
      .Method("Play", Pick<std::string_view>(&Animation::Play), Lua | Listener)
      .Method("CrossFade", &Animation::CrossFade)
      .Defaults(Animation::DEFAULT_FADE_LENGTH)
      .Method("Stop", Pick<>(&Animation::Stop), Lua | Listener)
      .Method("Stop", Pick<std::string_view>(&Animation::Stop))
      .Method("IsPlaying", Pick<std::string_view>(&Animation::IsPlaying))
      .Method("Sample", &Animation::Sample);
}

}  // namespace

void RegisterClipTypes(TypeRegistry& types) {
  DescribeClip(types);
  DescribePlayer(types);
}

}  // namespace gannet
