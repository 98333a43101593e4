/*
 * Makes a scene object with a flat hexagon mesh and gives it a material once the asynchronous load
 * ends. The mesh comes before the request, because the arriving material is set on the renderer
 * that `CreateMesh` stores. `curMatName` links the two steps: while it is empty, the loaded
 * material may still be applied.
 */
#include "maps/hex/HexMesh.h"

#include "maps/hex/Hexagons.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "resources/bundles/XAssetBundleManager.h"
#include "resources/bundles/XAssetReleaser.h"

namespace gannet {

void HexMesh::AddHexMesh(float x, float y, float z, float size, std::string_view name,
                         std::string_view matName) {
  // Replaces `HEX_CELL_SCALE` with full size, which closes the seam to the neighbours.
  CreateHexMesh(x, y, z, size, name, matName)->GetTransform().SetLocalScale(Vector3(1));
}

Ref<HexMesh> HexMesh::CreateHexMesh(float x, float y, float z, float size, std::string_view name,
                                    std::string_view matName) {
  const auto object = Create<GameObject>(name.empty() ? "HexMesh" : name);
  object->GetTransform().SetLocalPosition({x, y, z});
  object->GetTransform().SetLocalScale(Vector3(HEX_CELL_SCALE));
  const Ref<HexMesh> hexagon = object->AddComponent<HexMesh>();
  hexagon->CreateMesh(size, nullptr);
  hexagon->RequestMaterial(matName);
  return hexagon;
}

void HexMesh::RequestMaterial(std::string_view matName) {
  const auto arrived = [self = Ref<HexMesh>(this)](Object* asset, int handle) {
    // The hexagon may be destroyed while the load runs. Nothing would then hold the bundle, so its
    // handle is given back at once.
    if (!self) {
      XAssetBundleManager::Unload(handle);
      return;
    }
    XAssetReleaser::AutoRelease(handle, &self->GetGameObject());
    // A material set in the meantime wins over the requested one.
    if (self->curMatName.empty()) {
      self->ChangeMat(asset);
    }
  };
  XAssetBundleManager::LoadAssetAsync(matName, arrived, &TypeOf<Material>());
}

void HexMesh::CreateMesh(float size, Material* material) {
  std::vector<Vector3> positions(1);
  for (int i = 0; i < 6; ++i) {
    // Corners run from 30 degrees in steps of -60, after the centre at index 0; with size 1 the
    // first is (0.866, 0, 0.5). The shared triangles and texture coordinates rely on this order.
    const float angle = (0.5f - static_cast<float>(i)) * 2 * PI / 6;
    positions.emplace_back(std::cos(angle) * size, 0, std::sin(angle) * size);
  }
  const Ref<Mesh> mesh = Create<Mesh>();
  mesh->SetPositions(positions);
  mesh->SetTriangles(HEXAGON_TRIANGLES);
  mesh->SetUVs(0, HEXAGON_UVS);
  renderer = ShowMesh(GetGameObject(), *mesh);
  ChangeMat(material);
}

void HexMesh::ChangeMat(Object* asset) {
  // A null asset fails the cast as well, so `CreateMesh` with no material leaves `curMatName`
  // empty.
  if (auto* material = dynamic_cast<Material*>(asset)) {
    renderer->SetSharedMaterial(material);
    curMatName = material->GetName();
  }
}

void HexMesh::SetMeshRenderState(bool active) {
  if (renderer) {
    renderer->SetEnabled(active);
  }
}

}  // namespace gannet
