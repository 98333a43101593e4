/*
 * Registers SkeletonGraphic as a class derived from MaskableGraphic and hands the result to
 * DescribeSkeletonHost to complete.
 */
#include "platform/ui/skeleton/Types.h"

#include "platform/anim/skeleton/DescribeSkeletonHost.h"
#include "platform/ui/skeleton/SkeletonGraphic.h"

namespace gannet {

void RegisterUiSkeletonTypes(TypeRegistry& types) {
  DescribeSkeletonHost(types.Class<SkeletonGraphic, MaskableGraphic>("Engine.SkeletonGraphic"));
}

}  // namespace gannet
