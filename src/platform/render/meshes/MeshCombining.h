#pragma once

#include "platform/render/meshes/Mesh.h"

namespace gannet {

// A mesh, and where it is to stand in a combined one.
struct CombineInstance {
  Ref<Mesh> mesh;
  Matrix4x4 transform;
};

// Replaces the target's content with all the parts, as one sub-mesh or as one for each part. Parts
// without a drawable mesh are skipped.
void CombineMeshes(Mesh& target, const std::vector<CombineInstance>& parts,
                   bool mergeSubMeshes = true);

}  // namespace gannet
