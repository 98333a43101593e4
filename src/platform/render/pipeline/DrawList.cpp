/*
 * Gathers items with their sorting places, then turns them into a final sequence of draws, opaque
 * ones first. Reset starts a list, Begin sets the place shared by the items and masks added after
 * it, and Finish sorts and emits. While emitting, sprite masks are stamped into and erased from
 * the stencil as needed, and neighbouring small meshes are joined into one. Entries, masks and
 * groups refer to each other by index, so the vectors may grow while the list is filled.
 */
#include "platform/render/pipeline/DrawList.h"

#include "platform/render/SharedAsset.h"
#include "platform/render/materials/Material.h"
#include "platform/render/pipeline/CameraView.h"
#include "platform/render/renderers/SortingGroup.h"
#include "platform/scene/Transform.h"

namespace gannet {
namespace {

bool HasTriangles(const DrawItem& item) {
  const size_t count = item.mesh && item.mesh->IsDrawable() ? item.mesh->Indices().size() : 0;
  return item.indexCount > 0 && item.firstIndex < count &&
         item.indexCount <= count - item.firstIndex;
}

StencilState MaskStencil(CompareFunction compare, StencilOp operation) {
  // Limited to the sprite mask's own bit, so other uses of the stencil buffer keep theirs.
  return {compare, operation, SPRITE_MASK_STENCIL_BIT, SPRITE_MASK_STENCIL_BIT,
          SPRITE_MASK_STENCIL_BIT};
}

bool CanMerge(const DrawItem& item) {
  // Property sheets and clip rectangles apply to a whole draw and cannot differ between the parts
  // of a merged mesh.
  return item.mergeable && !item.properties && !item.slotProperties && !item.clipRect;
}

bool LooksAlike(const DrawItem& a, const DrawItem& b) {
  return a.material == b.material && a.texture == b.texture && a.stencil == b.stencil &&
         a.colorWrite == b.colorWrite && a.alphaClip == b.alphaClip;
}

}  // namespace

void DrawList::Reset(const CameraView& view) {
  mView = &view;
  mItems.clear();
  mEntries.clear();
  mMasks.clear();
  mGroups.clear();
  mGroupIndices.clear();
  mDraws.clear();
  mOpaqueCount = 0;
  mStamped.reset();
  mMergedParts.Clear();
  // Comes last because it reads the view and the item count set above. Items added without a Begin
  // of their own get this default place.
  Begin({});
}

void DrawList::Begin(const DrawOrder& order) {
  mCurrent =
      MakePlace(order.sortingLayerID, order.sortingOrder, order.position, GroupIndex(order.group));
  mKeepSequence = order.keepSequence;
}

void DrawList::Add(const DrawItem& item) {
  if (!HasTriangles(item)) {
    return;
  }
  // The item count before insertion is the index the new item is about to get.
  Entry& entry = mEntries.emplace_back(Entry{mCurrent, mItems.size()});
  DrawItem& added = mItems.emplace_back(item);
  if (added.material == nullptr) {
    added.material = &Material::Error();
  }
  // For a canvas the material's queue is ignored; as its items also share a distance, their
  // sequence decides.
  entry.place.queue = mKeepSequence ? TRANSPARENT_QUEUE : added.material->GetRenderQueue();
  entry.place.sequence = entry.item;
}

void DrawList::AddMask(const DrawItem& item, Rank front) {
  if (HasTriangles(item) && item.material != nullptr) {
    // A mask gets no entry, so it is not sorted or drawn by itself; SwitchMasks draws it when an
    // item needs it.
    mMasks.push_back({{mCurrent, mItems.size()}, front});
    mItems.push_back(item);
  }
}

void DrawList::Finish() {
  const auto transparent = std::ranges::partition(
      mEntries, [](const Entry& entry) { return entry.place.queue <= LAST_OPAQUE_QUEUE; });
  const std::span opaque(mEntries.begin(), transparent.begin());
  std::ranges::sort(opaque, {}, [](const Entry& entry) {
    const Place& place = entry.place;
    // Near items come first, so the depth test can reject hidden pixels of later ones. The
    // sequence is unique, which makes the result definite although neither the partition nor the
    // sort is stable.
    return std::tie(place.layer, place.order, place.queue, place.distance, place.sequence);
  });
  std::ranges::sort(transparent, [this](const Entry& first, const Entry& second) {
    return ComesBefore(first.place, second.place);
  });

  for (const Entry& entry : opaque) {
    Emit(entry);
  }
  // Erases the remaining stamps before the opaque count is taken, so the erasing draws belong to
  // the opaque part and the transparent part starts without stamps.
  SwitchMasks(std::nullopt);
  mOpaqueCount = mDraws.size();
  for (const Entry& entry : transparent) {
    Emit(entry);
  }
  SwitchMasks(std::nullopt);
  if (!mMergedParts.indices.empty()) {
    // Traded rather than copied, which would read and write every merged vertex once more.
    mMerged->Exchange(mMergedParts.vertices, mMergedParts.indices,
                      VertexChannels::COLOR | VertexChannels::UV0);
    mMergedParts.Clear();
  }
}

int DrawList::CountDrawCalls() const {
  int count = 0;
  for (const DrawItem& item : mDraws) {
    count += item.material->GetShader().GetPassCount();
  }
  return count;
}

int DrawList::GroupIndex(SortingGroup* group) {
  if (group == nullptr) {
    return NO_GROUP;
  }
  const auto find = [&] {
    return std::ranges::lower_bound(mGroupIndices, group, {},
                                    &std::pair<SortingGroup*, int>::first);
  };
  if (const auto known = find(); known != mGroupIndices.end() && known->first == group) {
    return known->second;
  }
  // The outer group is registered first because MakePlace reads its depth. This may insert into
  // mGroupIndices, so the position is searched again below instead of being reused.
  const int outer = GroupIndex(group->GetOuterGroup());
  const int index = static_cast<int>(mGroups.size());
  mGroups.push_back(MakePlace(group->GetSortingLayerID(), group->GetSortingOrder(),
                              group->GetTransform().GetPosition(), outer));
  mGroupIndices.emplace(find(), group, index);
  return index;
}

DrawList::Place DrawList::MakePlace(int layer, int order, const Vector3& position,
                                    int group) const {
  return {.layer = layer,
          .order = order,
          .queue = TRANSPARENT_QUEUE,
          .distance = mView->SortingDistance(position),
          .sequence = mItems.size(),
          .group = group,
          .depth = group == NO_GROUP ? 0 : mGroups[group].depth + 1};
}

bool DrawList::ComesBefore(const Place& first, const Place& second) const {
  const Place* a = &first;
  const Place* b = &second;
  // Climbs from the deeper place until both are in the same group, so a group competes with
  // outsiders as one unit. An item in a group of order 5 is compared with a loose item of order 3
  // by the group's 5, and comes later whatever its own order.
  while (a->group != b->group) {
    const Place*& deeper = a->depth >= b->depth ? a : b;
    deeper = &mGroups[deeper->group];
  }
  // The distances are crossed: the farther one comes first.
  return std::tie(a->layer, a->order, a->queue, b->distance, a->sequence) <
         std::tie(b->layer, b->order, b->queue, a->distance, b->sequence);
}

bool DrawList::IsInside(int group, int outer) const {
  // An outer value of NO_GROUP is always reached, so a mask outside all groups applies to items in
  // any group.
  while (group != outer && group != NO_GROUP) {
    group = mGroups[group].group;
  }
  return group == outer;
}

void DrawList::Emit(const Entry& entry) {
  DrawItem& item = mItems[entry.item];
  if (item.maskInteraction != SpriteMaskInteraction::None) {
    SwitchMasks(MasksOf(entry.place));
    const bool inside = item.maskInteraction == SpriteMaskInteraction::VisibleInsideMask;
    item.stencil =
        MaskStencil(inside ? CompareFunction::Equal : CompareFunction::NotEqual, StencilOp::Keep);
  }
  if (!Merge(item)) {
    mDraws.push_back(item);
  }
}

// Finds the lowest front that still covers the place, so items covered by the same masks get equal
// sets and need no new stamps. With fronts at orders 5 and 10 in one layer, an item at 7 gets 10
// and one at 3 gets 5, which selects both masks.
DrawList::MaskSet DrawList::MasksOf(const Place& place) const {
  MaskSet masks{place.group, FRONTMOST};
  for (const Mask& mask : mMasks) {
    if (mask.front >= Rank(place.layer, place.order)) {
      masks.front = std::min(masks.front, mask.front);
    }
  }
  return masks;
}

void DrawList::SwitchMasks(std::optional<MaskSet> masks) {
  const auto stamp = [this](std::optional<MaskSet> masked, StencilOp operation) {
    for (const Mask& mask : mMasks) {
      if (masked && mask.front >= masked->front && IsInside(masked->group, mask.place.group)) {
        DrawItem& item = mDraws.emplace_back(mItems[mask.item]);
        item.colorWrite = false;
        item.stencil = MaskStencil(CompareFunction::Always, operation);
      }
    }
  };
  if (masks != mStamped) {
    // The old stamps go first: erasing afterwards would also remove the bits of masks that belong
    // to both sets.
    stamp(mStamped, StencilOp::Zero);
    stamp(masks, StencilOp::Replace);
    mStamped = masks;
  }
}

bool DrawList::Merge(const DrawItem& item) {
  // A draw count equal to mOpaqueCount means the current part has no draw to join yet, which also
  // keeps the first transparent item out of the last opaque draw. Stopping at half the vertex
  // limit leaves room for the small meshes still to be added.
  if (mDraws.size() == mOpaqueCount || !CanMerge(item) || !CanMerge(mDraws.back()) ||
      !LooksAlike(item, mDraws.back()) || mMergedParts.vertices.size() > Mesh::MAX_VERTICES / 2) {
    return false;
  }
  DrawItem& last = mDraws.back();
  if (Mesh& merged = SharedAsset(mMerged, "Merged"); last.mesh != &merged) {
    // The first merge moves the previous draw into the shared mesh. If 600 indices are there
    // already and both meshes have 6, the draw starts at 600 and ends up with 12. Only the last
    // draw grows, so its range stays contiguous.
    last.firstIndex = mMergedParts.indices.size();
    mMergedParts.AddMesh(*last.mesh, last.objectToWorld);
    last.mesh = &merged;
    last.objectToWorld = Matrix4x4(1);
  }
  mMergedParts.AddMesh(*item.mesh, item.objectToWorld);
  last.indexCount = mMergedParts.indices.size() - last.firstIndex;
  return true;
}

}  // namespace gannet
