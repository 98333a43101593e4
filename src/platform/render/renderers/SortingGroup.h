#pragma once

#include "platform/render/renderers/SortingLayer.h"
#include "platform/scene/Behaviour.h"

namespace gannet {

class SortingGroup;

// Remembers the nearest enabled sorting group at or above an object.
class SortingGroupCache {
public:
  SortingGroup* Find(const Transform* start);
  void Invalidate() { mVersion = 0; }

private:
  SortingGroup* mGroup = nullptr;
  uint64_t mVersion = 0;
};

// Sorts the transparent renderers at and below its object as one, and keeps their sprite masks to
// themselves. Groups nest.
class SortingGroup final : public Behaviour, public Sortable {
public:
  SortingGroup* GetOuterGroup() { return mOuter.Find(GetTransform().GetParent()); }

private:
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override { mOuter.Invalidate(); }

  SortingGroupCache mOuter;
};

}  // namespace gannet
