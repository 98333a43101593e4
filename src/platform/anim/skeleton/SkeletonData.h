#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/KeyTrack.h"
#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

namespace gannet {

// Where a bone or a picture sits in the space of its parent bone. Lengths are in pixels.
struct Placement2D {
  Vector2 position{0};
  float rotation = 0;
  Vector2 scale{1};
};

struct BoneData {
  std::string name;
  int parent = -1;  // always an earlier bone
  Placement2D setup;
};

// A picture that a slot can show, centred on its placement.
struct AttachmentData {
  std::string name;
  Rect region;  // in pixels from the texture's top left corner
  Placement2D placement;
};

struct SlotData {
  std::string name;
  int bone = 0;
  std::vector<AttachmentData> attachments;
  int attachment = -1;  // shown in the set-up pose; -1 for none
  Color color = Color::WHITE;
};

// One named animation of a skeleton.
struct SkeletonClip {
  // Bone keys are relative to the set-up pose; slot keys replace it.
  enum class Channel { Translate, Rotate, Scale, Tint, Attachment };

  struct Track {
    Channel channel;
    int index;  // of the bone or the slot
    KeyTrack keys;
  };

  std::string name;
  float duration = 0;
  std::vector<Track> tracks;
};

// What all skeletons of one kind have in common. They share it, and it never changes once read.
struct SkeletonData {
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;  // back to front
  std::vector<SkeletonClip> animations;

  // -1 when there is none.
  int FindBone(std::string_view name) const;
  const SkeletonClip* FindAnimation(std::string_view name) const;
};

}  // namespace gannet
