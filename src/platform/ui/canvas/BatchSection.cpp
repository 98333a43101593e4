#include "platform/ui/canvas/BatchSection.h"

#include <cstring>
#include <utility>

#include "platform/base/Console.h"
#include "platform/base/Scope.h"
#include "platform/render/materials/Material.h"
#include "platform/render/pipeline/DrawList.h"
#include "platform/render/textures/Texture2D.h"
#include "platform/scene/Frame.h"
#include "platform/ui/canvas/BatchPlanner.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/CanvasUpdate.h"
#include "platform/ui/canvas/RectTransformUtility.h"
#include "platform/ui/graphics/Graphic.h"

namespace gannet {
namespace {

using Role = BatchEntry::Role;

constexpr uint8_t MASK_BITS = static_cast<uint8_t>(~SPRITE_MASK_STENCIL_BIT);

// What leaves the canvas's plane may cover anything, depending on where it is seen from.
constexpr Rect EVERYWHERE{-1e9f, -1e9f, 2e9f, 2e9f};

// The stencil buffer counts the masks that cover a pixel.
StencilState StencilFor(Role role, uint8_t maskDepth) {
  const auto whereEqual = [](int count, StencilOp operation) {
    return StencilState{CompareFunction::Equal, operation, static_cast<uint8_t>(count), MASK_BITS,
                        MASK_BITS};
  };
  switch (role) {
    case Role::Plain:
      return maskDepth == 0 ? StencilState() : whereEqual(maskDepth, StencilOp::Keep);
    case Role::Unmask:
      return whereEqual(maskDepth + 1, StencilOp::Decrement);
    default:
      return whereEqual(maskDepth, StencilOp::Increment);
  }
}

// Moves `count` positions, which `from(i)` reads and `to(i, position)` writes, and gives the box
// that they then fill, or nothing when a position is not finite.
template <class From, class To>
std::optional<Bounds> MovePositions(size_t count, const From& from, const To& to,
                                    const Matrix4x4& matrix) {
  const Vector3 right = matrix[0], up = matrix[1], forward = matrix[2], origin = matrix[3];
  // Most graphics are only moved against the canvas.
  const bool isShift =
      right == Vector3(1, 0, 0) && up == Vector3(0, 1, 0) && forward == Vector3(0, 0, 1);
  Vector3 min(INFINITY), max(-INFINITY), sum(0);
  for (size_t i = 0; i < count; ++i) {
    const Vector3 local = from(i);
    const Vector3 at =
        isShift ? local + origin : right * local.x + up * local.y + forward * local.z + origin;
    to(i, at);
    min = glm::min(min, at);
    max = glm::max(max, at);
    sum += at;
  }
  return IsFinite(sum) && IsFinite(max - min) ? std::optional(Bounds::MinMax(min, max))
                                              : std::nullopt;
}

// The colour by which the image shaders of the UI take a vertex as asking for grey: (7, light, 0)
// or (1, light, 0), in bytes.
bool HasGreyVertices(std::span<const Vertex> vertices) {
  return std::ranges::any_of(vertices, [](const Vertex& vertex) {
    return vertex.color.b == 0 && (vertex.color.r == 7 || vertex.color.r == 1);
  });
}

void TintVertices(std::span<Vertex> vertices, const Color& tint) {
  if (tint == Color::WHITE) {
    return;
  }
  // Neighbours mostly have one colour, so the last product is kept.
  Color32 plain{0, 0, 0, 0};
  Color32 tinted = plain;
  for (Vertex& vertex : vertices) {
    if (vertex.color != plain) {
      plain = vertex.color;
      tinted = ToColor32(ToColor(plain) * tint);
    }
    vertex.color = tinted;
  }
}

}  // namespace

// The memory that all sections share while they are rebuilt. What a section of quads needs is kept
// for the next; a section of long texts may need many times that, which is given back.
struct BatchSection::Workspace {
  static constexpr size_t KEPT_VERTICES = 4 * MAX_ENTRIES;
  static constexpr size_t KEPT_INDICES = 6 * MAX_ENTRIES;

  // For each of `draws`: its triangles, and where its vertices are in `vertices`.
  struct Piece {
    std::span<const uint32_t> indices;
    uint32_t firstVertex;
    bool hasGreyVertices;
  };

  int StateIndex(const DrawState& state) {
    const auto found = std::ranges::find_if(states, [&](auto& old) { return old.Matches(state); });
    const auto index = static_cast<int>(found - states.begin());
    if (found == states.end()) {
      states.push_back(state);
    }
    return index;
  }

  void Clear() {
    vertices.clear();
    indices.clear();
    if (vertices.capacity() > KEPT_VERTICES || indices.capacity() > KEPT_INDICES) {
      vertices.shrink_to_fit();
      indices.shrink_to_fit();
    }
    states.clear();
    draws.clear();
    pieces.clear();
  }

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<DrawState> states;
  std::vector<BatchPlanner::Draw> draws;
  std::vector<Piece> pieces;
  BatchPlanner planner;
};

bool BatchSection::DrawState::Matches(const DrawState& other) const {
  return texture.Identity() == other.texture.Identity() &&
         material.Identity() == other.material.Identity() && clipRect == other.clipRect &&
         role == other.role && maskDepth == other.maskDepth;
}

void BatchSection::SetEntries(std::span<const BatchEntry> entries) {
  if (!std::ranges::equal(entries, mEntries)) {
    mEntries.assign(entries.begin(), entries.end());
    mStale = mPlacementStale = true;
  }
}

void BatchSection::Refresh(const Transform& root, unsigned channels) {
  const bool isCurrent = !mStale && channels == mChannels && mMesh;
  if (std::exchange(mPlacementStale, false) && UpdatePlacements(root) &&
      !(isCurrent && Replace())) {
    mStale = true;
  }
  if (mStale || channels != mChannels || !mMesh) {
    mStale = false;
    mChannels = channels;
    Rebuild();
  }
}

void BatchSection::Submit(const Matrix4x4& rootToWorld, DrawList& list) const {
  DrawItem item;
  item.mesh = mMesh;
  item.objectToWorld = rootToWorld;
  for (const auto& [state, firstIndex, indexCount, hasGreyVertices] : mBatches) {
    item.firstIndex = firstIndex;
    item.indexCount = indexCount;
    item.material = state.material ? state.material.Get() : &Material::DefaultUI();
    item.texture = state.texture ? state.texture.Get() : &Texture2D::White();
    item.clipRect = state.clipRect;
    item.alphaClip = state.role != Role::Plain;
    item.colorWrite = state.role == Role::Plain || state.role == Role::ShownMask;
    item.stencil = StencilFor(state.role, state.maskDepth);
    item.mayHaveGreyVertices = hasGreyVertices;
    list.Add(item);
  }
}

void BatchSection::DestroyMesh() {
  DestroyImmediate(mMesh);
  mBatches.clear();
}

bool BatchSection::UpdatePlacements(const Transform& root) {
  mPlacements.resize(mEntries.size());
  mMoved.clear();
  const CanvasGroup* group = nullptr;
  float alpha = 1;
  for (size_t i = 0; i < mEntries.size(); ++i) {
    const BatchEntry& entry = mEntries[i];
    if (!entry.graphic) {
      continue;
    }
    if (entry.group.Get() != group) {
      group = entry.group;
      alpha = group != nullptr ? group->InheritedAlpha() : 1;
    }
    const Transform& transform = entry.graphic->GetTransform();
    // The next move is announced only once this has been done. A graphic that snaps to pixels
    // hears of every move in the world, its root's too.
    if (entry.graphic->mSnaps) {
      transform.LocalToWorld();
    } else {
      transform.ListenForMoveAgainst(root);
    }
    const Matrix4x4 toRoot = RectTransformUtility::MatrixToAncestor(transform, &root);
    Placement& placement = mPlacements[i];
    // Bit for bit: a placement that is not a number stays as it was.
    if (std::memcmp(&placement.toRoot, &toRoot, sizeof(toRoot)) != 0 || placement.alpha != alpha) {
      mMoved.push_back(static_cast<uint32_t>(i));
      mFadedSinceBuild |= placement.alpha != alpha;
      placement = {toRoot, alpha};
    }
  }
  return !mMoved.empty();
}

// Moved graphics are placed anew where their vertices are, when each stays drawn and every draw
// keeps its batch: the triangles and the batches stay as they are. Only the positions change, since
// the graphics' meshes and tints are those of the last build.
bool BatchSection::Replace() {
  if (mFadedSinceBuild) {
    return false;
  }
  const std::span<std::byte> vertices = mMesh->EditPacked();
  const auto stride = static_cast<size_t>(mMesh->PackedStride());
  // The planner's draw of each moved entry, found by counting the drawn entries before it.
  size_t draw = 0;
  size_t counted = 0;
  for (const uint32_t i : mMoved) {
    const BatchEntry& entry = mEntries[i];
    const Span span = mSpans[i];
    if (!entry.graphic || span.vertexCount == 0 ||
        entry.graphic->mMesh.VertexCount() != span.vertexCount) {
      return false;
    }
    if ((size_t{span.firstVertex} + span.vertexCount) * stride > vertices.size()) {
      return false;
    }
    const Graphic& graphic = *entry.graphic;
    std::byte* const first = &vertices[span.firstVertex * stride];
    const GraphicMesh::Positions from = graphic.mMesh.AllPositions();
    const std::optional<Bounds> box = MovePositions(
        span.vertexCount,
        [from](size_t k) {
          float xyz[3];
          std::memcpy(xyz, from.first + k * from.stride, sizeof(xyz));
          return Vector3(xyz[0], xyz[1], xyz[2]);
        },
        [first, stride](size_t k, const Vector3& at) {
          std::memcpy(first + k * stride, &at, sizeof(at));
        },
        mPlacements[i].toRoot);
    if (!box) {
      return false;
    }
    const std::optional<Rect>& clip = graphic.mClipRect;
    const Rect flat = Rect::MinMax(box->Min(), box->Max());
    const Rect seen = clip ? flat.Intersection(*clip) : flat;
    if (clip && !(seen.width > 0 && seen.height > 0)) {
      return false;
    }
    if (!mOneState) {
      for (; counted < i; ++counted) {
        draw += mSpans[counted].vertexCount > 0 ? 1 : 0;
      }
      if (draw >= mDraws.size()) {
        return false;
      }
      const bool inPlane = box->size.z == 0 && box->center.z == 0;
      mDraws[draw].bounds = inPlane ? seen : EVERYWHERE;
    }
  }
  return mOneState || KeepsItsBatches();
}

// The draws, with their new bounds, are planned again; each must join the batch it had.
bool BatchSection::KeepsItsBatches() const {
  Workspace& work = Immortal<Workspace>();
  const ScopeExit tidy([&work] { work.draws.clear(); });
  work.draws.assign(mDraws.begin(), mDraws.end());
  const int batches = work.planner.Plan(work.draws);
  return std::cmp_equal(batches, mBatches.size()) &&
         std::ranges::equal(work.draws, mDraws, {}, &BatchPlanner::Draw::batch,
                            &BatchPlanner::Draw::batch);
}

void BatchSection::Rebuild() {
  CanvasUpdate::CountRebuild();
  Workspace& work = Immortal<Workspace>();
  const ScopeExit tidy([&work] { work.Clear(); });
  mSpans.assign(mEntries.size(), {});
  for (size_t i = 0; i < mEntries.size(); ++i) {
    if (mEntries[i].graphic) {
      const size_t draws = work.draws.size();
      AddEntry(mEntries[i], mPlacements[i], work);
      if (work.draws.size() > draws) {
        const uint32_t first = work.pieces.back().firstVertex;
        mSpans[i] = {first, static_cast<uint32_t>(work.vertices.size() - first)};
      }
    }
  }
  mOneState = work.states.size() <= 1;
  mFadedSinceBuild = false;
  AssembleBatches(work);
  if (mOneState) {
    mDraws.clear();
    mDraws.shrink_to_fit();
  } else {
    mDraws.assign(work.draws.begin(), work.draws.end());
  }
  if (!mMesh) {
    mMesh = Create<Mesh>();
  }
  // Moves are written straight to the device's copy, so none is kept here.
  mMesh->AssignPacked(work.vertices, work.indices, mChannels, true);
}

void BatchSection::AddEntry(const BatchEntry& entry, const Placement& placement,
                            Workspace& work) const {
  const Graphic& graphic = *entry.graphic;
  const GraphicMesh& mesh = graphic.mMesh;
  const Color tint = graphic.mTint.WithAlpha(graphic.mTint.a * placement.alpha);
  if (mesh.Indices().empty() || (entry.role == Role::Plain && !(tint.a > 0))) {
    return;
  }
  const size_t first = work.vertices.size();
  if (first + mesh.VertexCount() > Mesh::MAX_VERTICES) {
    Frame::Post([] { Console::LogError("a canvas has too many vertices; some are not drawn"); });
    return;
  }
  mesh.AppendTo(work.vertices);
  const std::span<Vertex> vertices = std::span(work.vertices).subspan(first);
  const std::optional<Bounds> box = MovePositions(
      vertices.size(), [vertices](size_t k) { return vertices[k].position; },
      [vertices](size_t k, const Vector3& at) { vertices[k].position = at; }, placement.toRoot);
  const Rect flat = box ? Rect::MinMax(box->Min(), box->Max()) : Rect();
  const std::optional<Rect>& clip = graphic.mClipRect;
  const Rect seen = clip ? flat.Intersection(*clip) : flat;
  if (!box || (clip && !(seen.width > 0 && seen.height > 0))) {
    work.vertices.resize(first);
    return;
  }
  // Only what writes colour is tinted, so a hidden mask keeps its shape under any fade.
  if (entry.role == Role::Plain || entry.role == Role::ShownMask) {
    TintVertices(vertices, tint);
  }
  const bool inPlane = box->size.z == 0 && box->center.z == 0;
  const int state =
      work.StateIndex({graphic.mMaterial, graphic.mTexture, clip, entry.role, entry.maskDepth});
  work.draws.push_back({inPlane ? seen : EVERYWHERE, state});
  work.pieces.push_back({mesh.Indices(), static_cast<uint32_t>(first), HasGreyVertices(vertices)});
}

void BatchSection::AssembleBatches(Workspace& work) {
  mBatches.clear();
  mBatches.resize(work.planner.Plan(work.draws));
  for (size_t i = 0; i < work.draws.size(); ++i) {
    Batch& batch = mBatches[work.draws[i].batch];
    if (batch.indexCount == 0) {
      batch.state = work.states[work.draws[i].state];
    }
    batch.indexCount += work.pieces[i].indices.size();
    batch.hasGreyVertices |= work.pieces[i].hasGreyVertices;
  }
  size_t total = 0;
  for (Batch& batch : mBatches) {
    batch.firstIndex = total;
    total += std::exchange(batch.indexCount, 0);
  }
  work.indices.resize(total);
  for (size_t i = 0; i < work.draws.size(); ++i) {
    Batch& batch = mBatches[work.draws[i].batch];
    for (const uint32_t index : work.pieces[i].indices) {
      work.indices[batch.firstIndex + batch.indexCount++] = work.pieces[i].firstVertex + index;
    }
  }
}

}  // namespace gannet
