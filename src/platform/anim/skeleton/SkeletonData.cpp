/*
 * Looks up bones and animations by exact name with a linear search, so the first of several equal
 * names wins and the cost grows with the list.
 */
#include "platform/anim/skeleton/SkeletonData.h"

#include <algorithm>

namespace gannet {

int SkeletonData::FindBone(std::string_view name) const {
  const auto bone = std::ranges::find(bones, name, &BoneData::name);
  return bone == bones.end() ? -1 : static_cast<int>(bone - bones.begin());
}

const SkeletonClip* SkeletonData::FindAnimation(std::string_view name) const {
  const auto clip = std::ranges::find(animations, name, &SkeletonClip::name);
  return clip == animations.end() ? nullptr : &*clip;
}

}  // namespace gannet
