/*
 * Moves its object to a named bone in LateUpdate. The host and the bone are looked up afresh each
 * time, so either may change; while one is missing, the object stays where it is.
 */
#include "platform/anim/skeleton/BoneFollower.h"

#include "platform/anim/skeleton/SkeletonHost.h"

namespace gannet {

void BoneFollower::LateUpdate() {
  // A skeleton that is set is the only place searched; the parents count only without one.
  const Ref<SkeletonHost> host =
      skeleton ? skeleton->GetComponent<SkeletonHost>() : GetComponentInParent<SkeletonHost>();
  const Skeleton* pose = host ? host->GetSkeleton() : nullptr;
  const int bone = pose ? pose->Data().FindBone(boneName) : -1;
  if (bone < 0) {
    return;
  }
  const Transform& space = host.As<Component>()->GetTransform();
  if (space.IsChildOf(GetTransform())) {
    // It would chase a bone that it moves itself.
    return;
  }
  // Scales pixels to the host's units, so 50 pixels at 0.01 are 0.5, which TransformPoint then
  // takes to the world.
  const Vector3 position(pose->BonePosition(bone) * host->UnitsPerPixel(), 0);
  const Quaternion rotation = space.GetRotation() * AngleAxis(pose->BoneRotation(bone), FORWARD);
  GetTransform().SetPosition(space.TransformPoint(position));
  if (followBoneRotation) {
    GetTransform().SetRotation(rotation);
  }
}

}  // namespace gannet
