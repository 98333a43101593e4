/*
 * Turns bone placements and slot states into the coloured quads that a component draws. Apply
 * writes local placements and slot values, and UpdateWorld then derives world matrices and quads
 * from them, so positions, rotations and quads are those of the last UpdateWorld. The shared data
 * is only read; what changes lives in the bones and slots here.
 */
#include "platform/anim/skeleton/Skeleton.h"

#include "platform/base/Exception.h"

namespace gannet {
namespace {

// The columns are the scaled x axis, the scaled y axis and the position. With rotation 90 and
// scale (2, 1) the x axis becomes about (0, 2).
glm::mat3 ToMatrix(const Placement2D& placement) {
  const float cosine = std::cos(placement.rotation * DEG_TO_RAD);
  const float sine = std::sin(placement.rotation * DEG_TO_RAD);
  return {Vector3(cosine, sine, 0) * placement.scale.x,
          Vector3(-sine, cosine, 0) * placement.scale.y, Vector3(placement.position, 1)};
}

}  // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : mData(std::move(data)), mBones(mData->bones.size()), mSlots(mData->slots.size()) {
  mQuads.reserve(mSlots.size());
  mPreviousQuads.reserve(mSlots.size());
  SetToSetupPose();
}

void Skeleton::SetToSetupPose() {
  for (size_t i = 0; i < mBones.size(); ++i) {
    mBones[i].local = mData->bones[i].setup;
  }
  for (size_t i = 0; i < mSlots.size(); ++i) {
    mSlots[i] = {mData->slots[i].attachment, mData->slots[i].color};
  }
}

void Skeleton::Apply(const SkeletonClip& clip, float time) {
  for (const SkeletonClip::Track& track : clip.tracks) {
    ApplyTrack(track, track.keys.ValueAt(time));
  }
}

// Bone values build on the set-up pose, not on the current one, so a second track on the same
// channel replaces the first instead of adding to it.
void Skeleton::ApplyTrack(const SkeletonClip::Track& track, const Vector4& value) {
  const int index = track.index;
  switch (track.channel) {
    case SkeletonClip::Channel::Translate:
      mBones[index].local.position = mData->bones[index].setup.position + Vector2(value);
      break;
    case SkeletonClip::Channel::Rotate:
      mBones[index].local.rotation = mData->bones[index].setup.rotation + value.x;
      break;
    case SkeletonClip::Channel::Scale:
      mBones[index].local.scale = mData->bones[index].setup.scale * Vector2(value);
      break;
    case SkeletonClip::Channel::Tint:
      mSlots[index].color = {value.x, value.y, value.z, value.w};
      break;
    case SkeletonClip::Channel::Attachment:
      mSlots[index].attachment = Truncate(value.x);
      break;
  }
}

bool Skeleton::UpdateWorld() {
  // One pass is enough because a parent comes before its children, so its world matrix is already
  // new.
  for (size_t i = 0; i < mBones.size(); ++i) {
    const int parent = mData->bones[i].parent;
    const glm::mat3 local = ToMatrix(mBones[i].local);
    mBones[i].world = parent < 0 ? local : mBones[parent].world * local;
  }
  // Swapping keeps the last picture for the comparison below and reuses the memory of both lists.
  mQuads.swap(mPreviousQuads);
  mQuads.clear();
  for (size_t i = 0; i < mSlots.size(); ++i) {
    // An index of -1, or one past the list, leaves the slot without a quad.
    if (InRange(mData->slots[i].attachments, mSlots[i].attachment)) {
      mQuads.push_back(MakeQuad(mData->slots[i], mSlots[i]));
    }
  }
  return mQuads != mPreviousQuads;
}

Skeleton::Quad Skeleton::MakeQuad(const SlotData& data, const Slot& slot) const {
  const AttachmentData& attachment = data.attachments[slot.attachment];
  const glm::mat3 matrix = mBones[data.bone].world * ToMatrix(attachment.placement);
  const Vector2 centre(matrix[2]);
  // Half the width along the matrix's x axis: a region 20 pixels wide reaches 10 to each side
  // before scaling.
  const Vector2 right = Vector2(matrix[0]) * (attachment.region.width / 2);
  const Vector2 up = Vector2(matrix[1]) * (attachment.region.height / 2);
  return {{centre - right - up, centre - right + up, centre + right + up, centre + right - up},
          attachment.region,
          ToColor32(slot.color * color)};
}

Vector2 Skeleton::BonePosition(int bone) const {
  return Vector2(At(mBones, bone).world[2]);
}

float Skeleton::BoneRotation(int bone) const {
  const Vector3& axis = At(mBones, bone).world[0];
  return std::atan2(axis.y, axis.x) * RAD_TO_DEG;
}

}  // namespace gannet
