#pragma once

#include "platform/anim/skeleton/SkeletonData.h"
#include "platform/types/Value.h"

namespace gannet {

// Reads the "bones", "slots" and "animations" of a skeleton's file (docs/animation.md). Raises for
// bad content, naming the bone, slot or animation.
SkeletonData ReadSkeleton(const Value& json);

}  // namespace gannet
