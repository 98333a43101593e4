#include "platform/render/renderers/SortingGroup.h"

#include "platform/scene/Transform.h"

namespace gannet {
namespace {

// Grows whenever a group comes or goes, which may change what any cache has found.
uint64_t sGroupsVersion = 1;

}  // namespace

SortingGroup* SortingGroupCache::Find(const Transform* start) {
  if (mVersion != sGroupsVersion) {
    mVersion = sGroupsVersion;
    mGroup = nullptr;
    for (const Transform* node = start; node && !mGroup; node = node->GetParent()) {
      SortingGroup* group = node->GetComponent<SortingGroup>();
      mGroup = group && group->IsActiveAndEnabled() ? group : nullptr;
    }
  }
  return mGroup;
}

void SortingGroup::OnEnable() {
  ++sGroupsVersion;
}

void SortingGroup::OnDisable() {
  ++sGroupsVersion;
}

}  // namespace gannet
