#pragma once

#include <vector>

#include "platform/render/meshes/MeshBuilder.h"
#include "platform/render/pipeline/DrawItem.h"

namespace gannet {

struct CameraView;

// The draws of one camera: collected, sorted and merged without touching the device. It keeps its
// memory from one use to the next.
class DrawList {
public:
  // A sorting layer and an order within it.
  using Rank = std::pair<int, int>;
  static constexpr Rank FRONTMOST{INT32_MAX, INT32_MAX};

  // The view must outlive the collecting.
  void Reset(const CameraView& view);

  // Places the items that are added next.
  void Begin(const DrawOrder& order);

  // An item with nothing to draw is dropped; one without a material is drawn magenta.
  void Add(const DrawItem& item);

  // The shape of a sprite mask, which applies to what is sorted up to `front`.
  void AddMask(const DrawItem& item, Rank front);

  void Finish();

  // After `Finish`, in drawing order.
  std::span<const DrawItem> Opaque() const { return std::span(mDraws).first(mOpaqueCount); }
  std::span<const DrawItem> Transparent() const { return std::span(mDraws).subspan(mOpaqueCount); }
  int CountDrawCalls() const;

private:
  static constexpr int NO_GROUP = -1;

  // An item or a sorting group, among the others of its group.
  struct Place {
    int layer;
    int order;
    int queue;
    float distance;
    size_t sequence;
    int group;
    int depth;  // how many groups are around it
  };

  struct Entry {
    Place place;
    size_t item;
  };

  struct Mask : Entry {
    Rank front;
  };

  // The masks around a group that reach at least this far forward.
  struct MaskSet {
    int group;
    Rank front;

    bool operator==(const MaskSet&) const = default;
  };

  MaskSet MasksOf(const Place& place) const;
  int GroupIndex(SortingGroup* group);
  Place MakePlace(int layer, int order, const Vector3& position, int group) const;
  bool ComesBefore(const Place& first, const Place& second) const;
  bool IsInside(int group, int outer) const;
  void Emit(const Entry& entry);
  void SwitchMasks(std::optional<MaskSet> masks);
  bool Merge(const DrawItem& item);

  const CameraView* mView = nullptr;
  Place mCurrent{};
  bool mKeepSequence = false;

  std::vector<DrawItem> mItems;
  std::vector<Entry> mEntries;
  std::vector<Mask> mMasks;
  std::vector<Place> mGroups;
  std::vector<std::pair<SortingGroup*, int>> mGroupIndices;  // sorted

  std::vector<DrawItem> mDraws;
  size_t mOpaqueCount = 0;
  std::optional<MaskSet> mStamped;  // what is in the stencil buffer

  Ref<Mesh> mMerged;
  MeshBuilder mMergedParts;
};

}  // namespace gannet
