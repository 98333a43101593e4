#pragma once

#include "platform/scene/Behaviour.h"

namespace gannet {

class Material;
class MeshRenderer;

// One textured hexagon on the ground, with a collider. Its mesh goes with the unused assets.
class HexMesh : public Behaviour {
public:
  // Each makes a scene object and asks for the material by resource name. The object holds that
  // bundle from then on. The second form leaves a seam between neighbours.
  static void AddHexMesh(float x, float y, float z, float size, std::string_view name,
                         std::string_view matName);
  static Ref<HexMesh> CreateHexMesh(float x, float y, float z, float size, std::string_view name,
                                    std::string_view matName);

  void CreateMesh(float size, Material* material);

  // Anything but a material is ignored.
  void ChangeMat(Object* asset);
  void SetMeshRenderState(bool active);

  Ref<MeshRenderer> renderer;
  std::string curMatName;

private:
  void RequestMaterial(std::string_view matName);
};

}  // namespace gannet
