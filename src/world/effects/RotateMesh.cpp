/*
 * Builds a mesh of two crossed ribbons and spins it by recomputing its vertices. Init creates the
 * mesh, fills it and shares it with the filter and particle systems; UpdateMesh then turns the
 * stored rotation and rewrites the positions in that same mesh.
 */
#include "world/effects/RotateMesh.h"

namespace gannet {

void effect_RotateMesh::Init() {
  DestroyImmediate(mesh);
  mesh = Create<Mesh>();
  // The direction taken as angles: next to no turn, so the ribbons start along local Y and Z.
  mCurRot = FromEuler(Normalized(endPos - startPos));
  BuildVertices();
  mesh->SetTriangles(tris);
  mesh->SetUVs(0, uvs);
  filter = GetComponent<MeshFilter>();
  if (filter) {
    filter->sharedMesh = mesh;
  }
  for (const Ref<ParticleSystem>& system : ps) {
    if (system) {
      system->shapeMesh = mesh;
    }
  }
}

void effect_RotateMesh::UpdateMesh(float dt) {
  if (mIsAutoRotate && mesh) {
    const float degrees = static_cast<float>(speed) * dt;
    // At speed 100, a step of 0.02 seconds adds 2 degrees. Normalising each time stops rounding
    // errors from building up in the rotation.
    mCurRot = Normalized(mCurRot * AngleAxis(degrees, Normalized(endPos - startPos)));
    BuildVertices();
    mesh->RecalculateBounds();
  }
}

void effect_RotateMesh::ResetMesh() {
  if (mesh) {
    startPos = Vector3(0);
    endPos = Vector3(1);
    const Bounds bounds = mesh->GetBounds();
    BuildVertices();
    mesh->SetBounds(bounds);
  }
}

void effect_RotateMesh::BuildVertices() {
  const Vector3 middle = (startPos + endPos) / 2.0f;
  auto next = vertexs.begin();
  for (const Vector3& side : {mCurRot * (UP * width), mCurRot * (FORWARD * width)}) {
    // The order must match the index and UV tables: two corners at the start, two in the middle,
    // two at the end. The second ribbon fills vertices 6 to 11.
    const Vector3 ribbon[] = {startPos + side, startPos - side, middle - side,
                              middle + side,   endPos - side,   endPos + side};
    next = std::ranges::copy(ribbon, next).out;
  }
  mesh->SetPositions(vertexs);
}

}  // namespace gannet
