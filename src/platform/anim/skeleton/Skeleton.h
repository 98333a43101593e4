#pragma once

#include <array>
#include <glm/ext/matrix_float3x3.hpp>
#include <memory>
#include <vector>

#include "platform/anim/skeleton/SkeletonData.h"

namespace gannet {

// The pose of one 2D skeleton: where its bones are and what its slots show. Owned by the component
// that draws it. Lengths are in pixels from the skeleton's origin, with y up.
class Skeleton {
public:
  // One picture, by its corners: bottom left, top left, top right, bottom right.
  struct Quad {
    std::array<Vector2, 4> corners;
    Rect region;
    Color32 color;

    bool operator==(const Quad&) const = default;
  };

  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  // Tints every slot. No animation and no pose changes it.
  Color color = Color::WHITE;

  const SkeletonData& Data() const { return *mData; }

  void SetToSetupPose();
  // Changes only what the clip has keys for.
  void Apply(const SkeletonClip& clip, float time);

  // Brings the bones' world placements and `Quads` up to date. Tells whether the picture changed.
  bool UpdateWorld();
  Vector2 BonePosition(int bone) const;
  float BoneRotation(int bone) const;
  // Back to front.
  const std::vector<Quad>& Quads() const { return mQuads; }

private:
  struct Bone {
    Placement2D local;
    glm::mat3 world{1};
  };

  struct Slot {
    int attachment;
    Color color;
  };

  void ApplyTrack(const SkeletonClip::Track& track, const Vector4& value);
  Quad MakeQuad(const SlotData& data, const Slot& slot) const;

  std::shared_ptr<const SkeletonData> mData;
  std::vector<Bone> mBones;
  std::vector<Slot> mSlots;
  std::vector<Quad> mQuads;
  std::vector<Quad> mPreviousQuads;
};

}  // namespace gannet
