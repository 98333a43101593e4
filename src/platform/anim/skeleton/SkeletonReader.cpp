/*
 * Builds skeleton data from parsed JSON, turning names into indices as it goes. Bones are read
 * first, then slots, then animations, because each looks up names in what is already there. A name
 * that isn't found or a wrong count of numbers throws, and Within puts the bone, slot or animation
 * in front of the message. Nothing partial is returned after an error.
 */
#include "platform/anim/skeleton/SkeletonReader.h"

namespace gannet {
namespace {

using Channel = SkeletonClip::Channel;

// Gives the position of the first entry with that name and throws when there is none, so callers
// never store a -1 from here.
template <class Named>
int IndexOf(const std::vector<Named>& list, const Value& name, std::string_view kind) {
  const auto found = std::ranges::find(list, name.AsText(), &Named::name);
  if (found == list.end()) {
    throw FormatException("there is no {} \"{}\" here", kind, name.AsText());
  }
  return static_cast<int>(found - list.begin());
}

// Adds the name of what was being read to any error.
template <class Function>
auto Within(std::string_view kind, const Value& name, Function read) {
  // The message grows from the outside in: an unknown bone in "walk" reads as animation "walk":
  // there is no bone and so on.
  try {
    return read();
  } catch (const Exception& error) {
    throw FormatException("{} \"{}\": {}", kind, name.ToString(), error.what());
  }
}

Vector4 ReadNumbers(Args values, size_t count) {
  if (values.size() != count) {
    throw FormatException("{} numbers are needed, not {}", count, values.size());
  }
  // Components past `count` stay 0.
  Vector4 numbers(0);
  for (size_t i = 0; i < count; ++i) {
    numbers[static_cast<int>(i)] = values[i].AsFloat();
  }
  return numbers;
}

Color ReadColor(const Value& text) {
  // Only a missing colour means white; text that can't be parsed is an error.
  const std::optional<Color> color = text.IsNil() ? Color::WHITE : ParseColor(text.AsText());
  if (!color) {
    throw FormatException("\"{}\" is no colour", text.AsText());
  }
  return *color;
}

// What the file leaves out keeps its default: no offset, no rotation and a scale of 1.
Placement2D ReadPlacement(const Value& json) {
  Placement2D placement;
  if (!json["position"].IsNil()) {
    placement.position = ReadNumbers(json["position"].AsList(), 2);
  }
  if (!json["rotation"].IsNil()) {
    placement.rotation = json["rotation"].AsFloat();
  }
  if (!json["scale"].IsNil()) {
    placement.scale = ReadNumbers(json["scale"].AsList(), 2);
  }
  return placement;
}

int ReadAttachmentName(const SlotData& slot, const Value& name) {
  // An empty name is how a file says that the slot shows nothing.
  return name.AsText().empty() ? -1 : IndexOf(slot.attachments, name, "attachment");
}

BoneData ReadBone(const SkeletonData& data, const Value& json) {
  // The search covers only the bones read so far, which is what keeps a parent before its
  // children. A bone that names itself or a later one as its parent is refused, unless an earlier
  // bone has the same name.
  const int parent = json["parent"].IsNil() ? -1 : IndexOf(data.bones, json["parent"], "bone");
  return {json["name"].AsText(), parent, ReadPlacement(json)};
}

SlotData ReadSlot(const SkeletonData& data, const Value& json) {
  SlotData slot{json["name"].AsText(), IndexOf(data.bones, json["bone"], "bone"), {}};
  for (const Value& attachment : json["attachments"].AsList()) {
    const Vector4 region = ReadNumbers(attachment["region"].AsList(), 4);
    slot.attachments.push_back({attachment["name"].AsText(),
                                {region.x, region.y, region.z, region.w},
                                ReadPlacement(attachment)});
  }
  // A missing "attachment" picks the first one, while an empty name picks none. For a slot without
  // attachments the 0 is out of range, and nothing is drawn.
  slot.attachment = json["attachment"].IsNil() ? 0 : ReadAttachmentName(slot, json["attachment"]);
  slot.color = ReadColor(json["color"]);
  return slot;
}

Vector4 ReadKeyValue(const SkeletonData& data, const SkeletonClip::Track& track, Args values) {
  switch (track.channel) {
    case Channel::Tint:
      return ToNumbers(ReadColor(At(values, 0)));
    case Channel::Attachment:
      // The index travels as a float in the first component, and Skeleton::ApplyTrack truncates it
      // back.
      return Vector4(ReadAttachmentName(data.slots[track.index], At(values, 0)), 0, 0, 0);
    default:
      return ReadNumbers(values, track.channel == Channel::Rotate ? 1 : 2);
  }
}

// One entry of "tracks" may key several channels of its bone or slot.
void ReadTracks(const SkeletonData& data, const Value& json, SkeletonClip& clip) {
  static constexpr std::pair<std::string_view, Channel> CHANNELS[] = {
      {"translate", Channel::Translate},   {"rotate", Channel::Rotate},
      {"scale", Channel::Scale},           {"color", Channel::Tint},
      {"attachment", Channel::Attachment},
  };
  for (const auto& [name, channel] : CHANNELS) {
    // This comes before the name lookup, so an entry that keys only slot channels needs no "bone".
    if (json[name].AsList().empty()) {
      continue;
    }
    const bool ofSlot = channel == Channel::Tint || channel == Channel::Attachment;
    const int index = ofSlot ? IndexOf(data.slots, json["slot"], "slot")
                             : IndexOf(data.bones, json["bone"], "bone");
    SkeletonClip::Track track{channel, index, {}};
    // Attachment keys have to step: blending from index 1 to 3 would show picture 2 on the way.
    // "smooth" holds for the other channels of the entry.
    track.keys.interpolation = channel == Channel::Attachment ? Interpolation::Step
                               : json["smooth"].IsTruthy()    ? Interpolation::Smooth
                                                              : Interpolation::Linear;
    for (const Value& key : json[name].AsList()) {
      const float time = At(key.AsList(), 0).AsFloat();
      // The first element is the time and the rest is the value: [0.5, 10, 20] under "translate"
      // is an offset of (10, 20) at 0.5.
      track.keys.Add(time, ReadKeyValue(data, track, Args(key.AsList()).subspan(1)));
    }
    // The clip lasts as long as its longest track: tracks that end at 1 and 1.5 give 1.5.
    clip.duration = std::max(clip.duration, track.keys.EndTime());
    clip.tracks.push_back(std::move(track));
  }
}

SkeletonClip ReadClip(const SkeletonData& data, const Value& json) {
  SkeletonClip clip{json["name"].AsText(), 0, {}};
  for (const Value& tracks : json["tracks"].AsList()) {
    ReadTracks(data, tracks, clip);
  }
  return clip;
}

}  // namespace

SkeletonData ReadSkeleton(const Value& json) {
  SkeletonData data;
  for (const Value& bone : json["bones"].AsList()) {
    // The bone is appended only once it has been read, so it can't find itself in the list.
    data.bones.push_back(Within("bone", bone["name"], [&] { return ReadBone(data, bone); }));
  }
  for (const Value& slot : json["slots"].AsList()) {
    data.slots.push_back(Within("slot", slot["name"], [&] { return ReadSlot(data, slot); }));
  }
  for (const Value& clip : json["animations"].AsList()) {
    data.animations.push_back(
        Within("animation", clip["name"], [&] { return ReadClip(data, clip); }));
  }
  return data;
}

}  // namespace gannet
