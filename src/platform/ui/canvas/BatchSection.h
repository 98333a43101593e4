#pragma once

#include <optional>

#include "platform/render/pipeline/DrawItem.h"
#include "platform/types/Object.h"
#include "platform/ui/canvas/BatchPlanner.h"

namespace gannet {

class CanvasGroup;
class DrawList;
class Graphic;
class Transform;

// One drawing of a graphic, with what the tree above the graphic decides about it.
struct BatchEntry {
  enum class Role : uint8_t { Plain, ShownMask, HiddenMask, Unmask };

  Ref<Graphic> graphic;
  Ref<CanvasGroup> group;
  Role role = Role::Plain;
  uint8_t maskDepth = 0;  // how many stencil masks are around it

  bool operator==(const BatchEntry& other) const {
    return graphic.Identity() == other.graphic.Identity() &&
           group.Identity() == other.group.Identity() && role == other.role &&
           maskDepth == other.maskDepth;
  }
};

// A run of a canvas's graphics, merged into one mesh, which it owns, in the space of the root
// canvas. A change in one graphic rebuilds its section and no other.
class BatchSection {
public:
  // The larger they are, the fewer draws a canvas needs and the more a single change costs.
  static constexpr size_t MAX_ENTRIES = 256;

  void SetEntries(std::span<const BatchEntry> entries);

  // A graphic has a new mesh, material, texture, tint or clip.
  void Invalidate() { mStale = true; }

  // A graphic may have moved against the root, or its groups' alpha may have changed.
  void InvalidatePlacement() { mPlacementStale = true; }

  // `channels` has the bits of VertexChannels.
  void Refresh(const Transform& root, unsigned channels);
  void Submit(const Matrix4x4& rootToWorld, DrawList& list) const;
  void DestroyMesh();

private:
  struct Placement {
    Matrix4x4 toRoot;
    float alpha = 1;

    bool operator==(const Placement&) const = default;
  };

  // Entries with equal states can share a draw.
  struct DrawState {
    Ref<Material> material;
    Ref<Texture> texture;
    std::optional<Rect> clipRect;
    BatchEntry::Role role = BatchEntry::Role::Plain;
    uint8_t maskDepth = 0;

    bool Matches(const DrawState& other) const;
  };

  struct Batch {
    DrawState state;
    size_t firstIndex = 0;
    size_t indexCount = 0;
    bool hasGreyVertices = false;  // the image shaders need their grey in it
  };

  // Where an entry's vertices are in the mesh; none when it is not drawn.
  struct Span {
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
  };

  struct Workspace;

  bool UpdatePlacements(const Transform& root);
  bool Replace();
  void Rebuild();
  void AddEntry(const BatchEntry& entry, const Placement& placement, Workspace& work) const;
  void AssembleBatches(Workspace& work);
  bool KeepsItsBatches() const;

  std::vector<BatchEntry> mEntries;
  std::vector<Placement> mPlacements;
  std::vector<Span> mSpans;
  std::vector<uint32_t> mMoved;  // the entries whose placements the last update changed
  std::vector<Batch> mBatches;
  // Only for more than one draw state: the planner's draws of the last build, one for each entry
  // that was drawn, in order. Which batch a draw joins depends on what it overlaps.
  std::vector<BatchPlanner::Draw> mDraws;
  Ref<Mesh> mMesh;
  unsigned mChannels = 0;
  bool mStale = true;
  bool mPlacementStale = true;
  bool mOneState = false;  // all its entries share a draw state, so they make one batch anywhere
  bool mFadedSinceBuild = false;  // a group's alpha has changed for an entry since the last build
};

}  // namespace gannet
