/*
 * Turns a model's animations into clips and fits its root with a player for them. Channels become
 * tracks, and the tracks become a clip that is added first to the asset file and then to the
 * player. The file's settings come last, because the names in them are looked up among the
 * player's states.
 */
#include "platform/anim/clips/ModelClips.h"

#include "platform/anim/clips/Animation.h"
#include "platform/assets/AssetFile.h"

namespace gannet {
namespace {

const char* PropertyName(ModelChannel::Property property) {
  switch (property) {
    case ModelChannel::Property::Rotation:
      return "localRotation";
    case ModelChannel::Property::Scale:
      return "localScale";
    // Any property other than rotation and scale is taken as the position.
    default:
      return "localPosition";
  }
}

std::vector<ClipTrack> MakeTracks(const ModelAnimation& animation) {
  std::vector<ClipTrack> tracks;
  for (const ModelChannel& channel : animation.channels) {
    ClipTrack track{channel.path, PropertyName(channel.property), {}};
    using From = ModelChannel::Interpolation;
    track.keys.interpolation = channel.interpolation == From::Step    ? Interpolation::Step
                               : channel.interpolation == From::Cubic ? Interpolation::Cubic
                                                                      : Interpolation::Linear;
    // The times set the number of keys. With fewer values or tangents than times, at() throws and
    // nothing is read past the end.
    for (size_t i = 0; i < channel.times.size(); ++i) {
      if (channel.interpolation == From::Cubic) {
        track.keys.Add(channel.times[i], channel.values.at(i),
                       {channel.inTangents.at(i), channel.outTangents.at(i)});
      } else {
        track.keys.Add(channel.times[i], channel.values.at(i));
      }
    }
    tracks.push_back(std::move(track));
  }
  return tracks;
}

// The reference stays valid after the local pointer is gone because the player's list holds the
// state too, until a clip of the same name replaces it.
AnimationState& RequireState(const Animation& player, const Value& name) {
  const Animation::StatePtr state = player.GetState(name.AsText());
  if (!state) {
    throw FormatException("the model has no animation \"{}\"", name.AsText());
  }
  return *state;
}

}  // namespace

void AddModelClips(AssetFile& file, GameObject& root, std::span<const ModelAnimation> animations) {
  const Ref<Animation> player = root.AddComponent<Animation>();
  for (const ModelAnimation& animation : animations) {
    const Ref<AnimationClip> clip = Create<AnimationClip>();
    // Comes before AddClip, which takes the state's name from the clip's.
    file.Add(clip, file.Name() + '@' + animation.name);
    // Raises for a channel without times, as its track has no keys.
    clip->SetTracks(MakeTracks(animation));
    player->AddClip(*clip);
  }
  const Value settings = file.Settings();
  for (const Value& name : settings["loop"].AsList()) {
    AnimationState& state = RequireState(*player, name);
    // Both are set: the state copied its mode when it was made, and the clip's own mode is what
    // later states of it will copy.
    state.wrapMode = state.GetClip()->wrapMode = WrapMode::Loop;
  }
  if (const Value& name = settings["defaultClip"]; !name.IsNil()) {
    // The state exists already, so this only makes its clip the default. An unknown name raises in
    // RequireState.
    player->SetClip(RequireState(*player, name).GetClip());
  }
}

}  // namespace gannet
