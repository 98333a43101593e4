/*
 * Describes the colliders, ray queries and navigation mesh to the type registry under their
 * `Engine` names, and separately adds the trigger update to the frame. Settings of components are
 * marked both `Lua` and `Stored`, while the fields of a query's result are marked `Lua` alone.
 */
#include "platform/physics/Types.h"

#include "platform/physics/NavMesh.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Triggers.h"
#include "platform/scene/Frame.h"
#include "platform/scene/Transform.h"
#include "platform/types/TypeRegistry.h"

namespace gannet {
namespace {

void DescribeColliders(TypeRegistry& types) {
  // `bounds` has a getter and no setter, since it is worked out from the shape and the transform.
  types.Class<Collider, Behaviour>("Engine.Collider")
      .Field("isTrigger", &Collider::isTrigger, Lua | Stored)
      .Property("bounds", &Collider::GetBounds);
  types.Class<BoxCollider, Collider>("Engine.BoxCollider")
      .Field("center", &BoxCollider::center, Lua | Stored)
      .Field("size", &BoxCollider::size, Lua | Stored);
  types.Class<SphereCollider, Collider>("Engine.SphereCollider")
      .Field("center", &SphereCollider::center, Lua | Stored)
      .Field("radius", &SphereCollider::radius, Lua | Stored);
  // Reading goes through the getter, so a collider with no mesh of its own shows that of its mesh
  // filter.
  types.Class<MeshCollider, Collider>("Engine.MeshCollider")
      .Property("sharedMesh", &MeshCollider::GetSharedMesh, &MeshCollider::SetSharedMesh,
                Lua | Stored);
}

void DescribeQueries(TypeRegistry& types) {
  types.Struct<RaycastHit>("Engine.RaycastHit")
      .Field("collider", &RaycastHit::collider, Lua)
      .Field("point", &RaycastHit::point, Lua)
      .Field("normal", &RaycastHit::normal, Lua)
      .Field("distance", &RaycastHit::distance, Lua);
  // A function pointer does not carry its default arguments, so they are repeated here for the
  // last two parameters and must be kept equal to those in the declarations.
  types.Statics("Engine.Physics")
      .StaticField("queriesHitTriggers", &Physics::queriesHitTriggers)
      .Static("Raycast", &Physics::Raycast)
      .Defaults(Physics::ANY_DISTANCE, Physics::DEFAULT_RAYCAST_LAYERS)
      .Static("RaycastAll", &Physics::RaycastAll)
      .Defaults(Physics::ANY_DISTANCE, Physics::DEFAULT_RAYCAST_LAYERS);
  types.Class<NavMeshSurface, Behaviour>("Engine.NavMeshSurface")
      .Field("vertices", &NavMeshSurface::vertices, Lua | Stored)
      .Field("indices", &NavMeshSurface::indices, Lua | Stored)
      .Field("areas", &NavMeshSurface::areas, Lua | Stored);
  // The one default belongs to `areaMask`; the position and the distance have none.
  types.Statics("Engine.NavMesh")
      .Static("SamplePosition", &NavMesh::SamplePosition)
      .Defaults(NavMesh::ALL_AREAS);
}

}  // namespace

void RegisterPhysicsTypes(TypeRegistry& types) {
  DescribeColliders(types);
  DescribeQueries(types);
}

void InstallPhysics() {
  // `UpdateTriggers` compares with its own previous run, so contacts begin and end at the pace of
  // fixed steps, not of drawn frames.
  Frame::AddSystem(FramePhase::FixedUpdate, &UpdateTriggers);
}

}  // namespace gannet
