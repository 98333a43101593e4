/*
 * Describes meshes, renderers and particle systems to the type registry, under the names that Lua
 * and stored data use for them. Each class is given its base, and then its fields, properties and
 * methods as pointers to C++ members. The flags on a member say where it is offered: to Lua, to
 * storage or to both. Nothing here runs per frame; the registered getters and setters do the work
 * later, so a side effect in one of them happens wherever the member is read or written.
 */
#include "platform/render/Types.h"
#include "platform/render/meshes/MeshCombining.h"
#include "platform/render/meshes/Primitives.h"
#include "platform/render/particles/ParticleSystemRenderer.h"
#include "platform/render/renderers/LineRenderer.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/render/renderers/SkinnedMeshRenderer.h"
#include "platform/render/renderers/SpriteRenderer.h"
#include "platform/scene/Transform.h"
#include "platform/types/TypeRegistry.h"

namespace gannet {
namespace {

void DescribeMesh(TypeRegistry& types) {
  types.Struct<CombineInstance>("Engine.CombineInstance")
      .Field("mesh", &CombineInstance::mesh, Lua);
  // The uv lambdas fix the channel to 0, as a property has no place for an argument. Members with
  // a getter alone, such as vertexCount, can't be assigned. Defaults applies to the method just
  // before it, here CombineMeshes.
  types.Class<Mesh, Asset>("Engine.Mesh")
      .New<>()
      .Static("GetPrimitive", &FindPrimitiveMesh)
      .Property("vertices", &Mesh::GetPositions, &Mesh::SetPositions, Lua | Stored)
      .Property("normals", &Mesh::GetNormals, &Mesh::SetNormals, Lua | Stored)
      .Property("colors", &Mesh::GetColors, &Mesh::SetColors, Lua | Stored)
      .Property(
          "uv", [](Mesh& self) { return self.GetUVs(0); },
          [](Mesh& self, const std::vector<Vector2>& uvs) { self.SetUVs(0, uvs); }, Lua | Stored)
      .Property(
          "triangles", &Mesh::GetTriangles,
          [](Mesh& self, const std::vector<int>& triangles) {
            self.SetTriangles(triangles);
            self.SetIndices(std::vector<uint32_t>(triangles.begin(), triangles.end()));
          },
          Lua | Stored)
      .Property("bounds", &Mesh::GetBounds, &Mesh::SetBounds)
      .Property("vertexCount", &Mesh::GetVertexCount)
      .Property("subMeshCount", &Mesh::GetSubMeshCount)
      .Method("Clear", &Mesh::Clear)
      .Method("SetTriangles", &Mesh::SetTriangles)
      .Method("RecalculateBounds", &Mesh::RecalculateBounds)
      .Method("RecalculateNormals", &Mesh::RecalculateNormals)
      .Method("CombineMeshes", &CombineMeshes)
      .Defaults(true);
}

// Sortable is not registered as a type of its own, so its properties are added to each class that
// inherits it. The builder is returned so that the caller can go on with the chain. The pointers
// named through C are to members of Sortable, which Property has to accept for C.
template <class C>
ClassBuilder<C> DescribeSortable(ClassBuilder<C> builder) {
  // Both layer properties set the same value, but only the name is flagged as stored. An id is a
  // place in the list of layers: "Pop" is 4 now and would be 5 if a layer were inserted before it,
  // while its name would still find it. A name that is not in the list gives "Default".
  return builder.Property("sortingLayerID", &C::GetSortingLayerID, &C::SetSortingLayerID)
      .Property("sortingLayerName", &C::GetSortingLayerName, &C::SetSortingLayerName, Lua | Stored)
      .Property("sortingOrder", &C::GetSortingOrder, &C::SetSortingOrder, Lua | Stored);
}

// SetPropertyBlock and GetPropertyBlock are each registered twice under one name, for the whole
// renderer and for one slot. Pick chooses the C++ overload by its parameter types, since the bare
// member name would be ambiguous.
void DescribeRenderer(TypeRegistry& types) {
  using Block = MaterialPropertyBlock;
  using Masking = SpriteMaskInteraction;
  // An enumerator added in C++ needs its pair here as well, or it has no name in the registry.
  types.Enum<Masking>("Engine.SpriteMaskInteraction",
                      {{"None", Masking::None},
                       {"VisibleInsideMask", Masking::VisibleInsideMask},
                       {"VisibleOutsideMask", Masking::VisibleOutsideMask}});
  types.Enum<ShadowCastingMode>("Engine.ShadowCastingMode",
                                {{"Off", ShadowCastingMode::Off}, {"On", ShadowCastingMode::On}});
  // These are static functions without an object behind them, so no C++ class is given.
  types.Statics("Engine.SortingLayer")
      .Static("NameToID", &SortingLayer::NameToID)
      .Static("IDToName", &SortingLayer::IDToName);
  DescribeSortable(types.Class<SortingGroup, Behaviour>("Engine.SortingGroup"));
  // Renderer is abstract, so it is described without New. The getters of material and materials
  // put copies into the slots, while sharedMaterial and sharedMaterials leave them as they are;
  // the setters are the same. Only the shared pair is flagged as stored, and it should stay so: a
  // pass over the stored members that read material would make a copy for every renderer it met.
  DescribeSortable(types.Class<Renderer, Behaviour>("Engine.Renderer"))
      .Property("sharedMaterial", &Renderer::GetSharedMaterial, &Renderer::SetSharedMaterial,
                Lua | Stored)
      .Property("sharedMaterials", &Renderer::GetSharedMaterials, &Renderer::SetSharedMaterials,
                Lua | Stored)
      .Property("material", &Renderer::GetMaterial, &Renderer::SetSharedMaterial)
      .Property("materials", &Renderer::GetMaterials, &Renderer::SetSharedMaterials)
      .Property("bounds", &Renderer::GetBounds)
      .Property("localBounds", &Renderer::GetLocalBounds, &Renderer::SetLocalBounds)
      .Field("maskInteraction", &Renderer::maskInteraction, Lua | Stored)
      .Field("shadowCastingMode", &Renderer::shadowCastingMode, Lua | Stored)
      .Method("SetPropertyBlock", Pick<const Block*>(&Renderer::SetPropertyBlock))
      .Method("SetPropertyBlock", Pick<const Block*, int>(&Renderer::SetPropertyBlock))
      .Method("GetPropertyBlock", Pick<Block&>(&Renderer::GetPropertyBlock))
      .Method("GetPropertyBlock", Pick<Block&, int>(&Renderer::GetPropertyBlock));
}

void DescribeMeshAndSpriteRenderers(TypeRegistry& types) {
  // A plain field is enough, because MeshRenderer reads the mesh through the filter at each draw.
  types.Class<MeshFilter, Component>("Engine.MeshFilter")
      .Field("sharedMesh", &MeshFilter::sharedMesh, Lua | Stored);
  // It adds no members, but needs its entry to be known by name and to pass on those of Renderer.
  types.Class<MeshRenderer, Renderer>("Engine.MeshRenderer");
  // The order of bones matters: bone i is paired with the mesh's bind pose i.
  types.Class<SkinnedMeshRenderer, Renderer>("Engine.SkinnedMeshRenderer")
      .Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh, Lua | Stored)
      .Field("bones", &SkinnedMeshRenderer::bones, Lua | Stored);
  // Described once on the base, so that sprites and masks both have these. The quad is compared
  // again at each draw, so no setter has to report a change.
  types.Class<SpriteQuadRenderer, Renderer>("Engine.SpriteQuadRenderer")
      .Field("sprite", &SpriteQuadRenderer::sprite, Lua | Stored)
      .Field("flipX", &SpriteQuadRenderer::flipX, Lua | Stored)
      .Field("flipY", &SpriteQuadRenderer::flipY, Lua | Stored);
  // The tint belongs to this class alone, as a mask makes its quad in plain white.
  types.Class<SpriteRenderer, SpriteQuadRenderer>("Engine.SpriteRenderer")
      .Field("color", &SpriteRenderer::color, Lua | Stored);
  // Unlike a renderer's own layer, frontSortingLayerID is stored as a number. Changing the order
  // of the sorting layers therefore changes what a stored mask means.
  types.Class<SpriteMask, SpriteQuadRenderer>("Engine.SpriteMask")
      .Field("alphaCutoff", &SpriteMask::alphaCutoff, Lua | Stored)
      .Field("isCustomRangeActive", &SpriteMask::isCustomRangeActive, Lua | Stored)
      .Field("frontSortingLayerID", &SpriteMask::frontSortingLayerID, Lua | Stored)
      .Field("frontSortingOrder", &SpriteMask::frontSortingOrder, Lua | Stored);
}

void DescribeRibbons(TypeRegistry& types) {
  // What lines and trails have in common. These are plain fields that SubmitRibbon reads afresh
  // for each camera, so a change shows at the next draw.
  types.Class<RibbonRenderer, Renderer>("Engine.RibbonRenderer")
      .Field("startWidth", &RibbonRenderer::startWidth, Lua | Stored)
      .Field("endWidth", &RibbonRenderer::endWidth, Lua | Stored)
      .Field("widthMultiplier", &RibbonRenderer::widthMultiplier, Lua | Stored)
      .Field("startColor", &RibbonRenderer::startColor, Lua | Stored)
      .Field("endColor", &RibbonRenderer::endColor, Lua | Stored);
  // The points are stored as a whole through positions, which is not flagged for Lua; scripts have
  // the methods and positionCount instead. The count needs no storing, because SetPositions sets
  // it along with the points.
  types.Class<LineRenderer, RibbonRenderer>("Engine.LineRenderer")
      .Field("useWorldSpace", &LineRenderer::useWorldSpace, Lua | Stored)
      .Property("positions", &LineRenderer::GetPositions, &LineRenderer::SetPositions, Stored)
      .Property("positionCount", &LineRenderer::GetPositionCount, &LineRenderer::SetPositionCount)
      .Method("GetPosition", &LineRenderer::GetPosition)
      .Method("SetPosition", &LineRenderer::SetPosition)
      .Method("SetPositions", &LineRenderer::SetPositions);
  // Only the settings are stored, not the points, so a loaded trail starts empty and grows as its
  // object moves. The count has no setter, since LateUpdate alone adds and drops points.
  types.Class<TrailRenderer, RibbonRenderer>("Engine.TrailRenderer")
      .Field("time", &TrailRenderer::time, Lua | Stored)
      .Field("minVertexDistance", &TrailRenderer::minVertexDistance, Lua | Stored)
      .Field("emitting", &TrailRenderer::emitting, Lua | Stored)
      .Property("positionCount", &TrailRenderer::GetPositionCount)
      .Method("Clear", &TrailRenderer::Clear);
}

void DescribeParticles(TypeRegistry& types) {
  using Where = ParticleSimulationSpace;
  types.Enum<ParticleShape>("Engine.ParticleShape", {{"Point", ParticleShape::Point},
                                                     {"Sphere", ParticleShape::Sphere},
                                                     {"Cone", ParticleShape::Cone},
                                                     {"Box", ParticleShape::Box},
                                                     {"Mesh", ParticleShape::Mesh}});
  types.Enum<Where>("Engine.ParticleSimulationSpace",
                    {{"Local", Where::Local}, {"World", Where::World}});
  types.Struct<ParticleBurst>("Engine.ParticleBurst")
      .Field("time", &ParticleBurst::time, Lua | Stored)
      .Field("count", &ParticleBurst::count, Lua | Stored);
  types.Class<ParticleSystemRenderer, Renderer>("Engine.ParticleSystemRenderer");
  // The settings are stored fields, while the playing state and the particle count have getters
  // alone and are not stored. Each Defaults(true) belongs to the method above it and gives the
  // value of an argument left out, so a new method must not be put between the two. Emit has no
  // default.
  types.Class<ParticleSystem, Behaviour>("Engine.ParticleSystem")
      .Field("duration", &ParticleSystem::duration, Lua | Stored)
      .Field("loop", &ParticleSystem::loop, Lua | Stored)
      .Field("playOnAwake", &ParticleSystem::playOnAwake, Lua | Stored)
      .Field("simulationSpeed", &ParticleSystem::simulationSpeed, Lua | Stored)
      .Field("simulationSpace", &ParticleSystem::simulationSpace, Lua | Stored)
      .Field("maxParticles", &ParticleSystem::maxParticles, Lua | Stored)
      .Field("rateOverTime", &ParticleSystem::rateOverTime, Lua | Stored)
      .Field("bursts", &ParticleSystem::bursts, Lua | Stored)
      .Field("shape", &ParticleSystem::shape, Lua | Stored)
      .Field("shapeRadius", &ParticleSystem::shapeRadius, Lua | Stored)
      .Field("shapeAngle", &ParticleSystem::shapeAngle, Lua | Stored)
      .Field("shapeSize", &ParticleSystem::shapeSize, Lua | Stored)
      .Field("shapeMesh", &ParticleSystem::shapeMesh, Lua | Stored)
      .Field("startLifetime", &ParticleSystem::startLifetime, Lua | Stored)
      .Field("startSpeed", &ParticleSystem::startSpeed, Lua | Stored)
      .Field("startSize", &ParticleSystem::startSize, Lua | Stored)
      .Field("startSize3D", &ParticleSystem::startSize3D, Lua | Stored)
      .Field("startSizeXYZ", &ParticleSystem::startSizeXYZ, Lua | Stored)
      .Field("startRotation", &ParticleSystem::startRotation, Lua | Stored)
      .Field("startColor", &ParticleSystem::startColor, Lua | Stored)
      .Field("randomness", &ParticleSystem::randomness, Lua | Stored)
      .Field("gravityModifier", &ParticleSystem::gravityModifier, Lua | Stored)
      .Field("rotationSpeed", &ParticleSystem::rotationSpeed, Lua | Stored)
      .Field("endSize", &ParticleSystem::endSize, Lua | Stored)
      .Field("endColor", &ParticleSystem::endColor, Lua | Stored)
      .Property("isPlaying", &ParticleSystem::IsPlaying)
      .Property("isPaused", &ParticleSystem::IsPaused)
      .Property("isStopped", &ParticleSystem::IsStopped)
      .Property("particleCount", &ParticleSystem::GetParticleCount)
      .Method("Play", &ParticleSystem::Play)
      .Defaults(true)
      .Method("Pause", &ParticleSystem::Pause)
      .Defaults(true)
      .Method("Stop", &ParticleSystem::Stop)
      .Defaults(true)
      .Method("Clear", &ParticleSystem::Clear)
      .Defaults(true)
      .Method("Emit", &ParticleSystem::Emit);
}

}  // namespace

// The order puts each base described here before the types that name it: Renderer before the mesh,
// sprite, ribbon and particle renderers. Keep to that when adding a type.
void RegisterRendererTypes(TypeRegistry& types) {
  DescribeMesh(types);
  DescribeRenderer(types);
  DescribeMeshAndSpriteRenderers(types);
  DescribeRibbons(types);
  DescribeParticles(types);
}

}  // namespace gannet
