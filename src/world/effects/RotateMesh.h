#pragma once

#include "platform/render/particles/ParticleSystem.h"
#include "platform/render/renderers/MeshRenderer.h"

namespace gannet {

// Two crossed ribbons between two points, which can spin about the line between those. It owns the
// mesh, and lends it to the mesh filter of its object and to particle systems to emit from.
class effect_RotateMesh final : public Behaviour {
public:
  Vector3 startPos{0};
  Vector3 endPos{0};
  std::vector<Ref<ParticleSystem>> ps;
  bool mIsAutoRotate = true;
  int speed = 100;  // degrees a second
  float width = 1;  // half that of a ribbon

  void Init();
  void UpdateMesh(float dt);
  void ResetMesh();

private:
  void Start() override { Init(); }
  void Update() override { UpdateMesh(Time::DeltaTime()); }
  void OnDestroy() override { DestroyImmediate(mesh); }
  void BuildVertices();

  Ref<Mesh> mesh;
  Ref<MeshFilter> filter;
  std::vector<Vector3> vertexs = std::vector<Vector3>(12);
  const std::vector<int> tris{0, 1, 2, 0, 2, 3, 3, 2, 4,  3, 4,  5,
                              6, 7, 8, 6, 8, 9, 9, 8, 10, 9, 10, 11};
  const std::vector<Vector2> uvs{{0, 0}, {0, 1}, {0.5f, 1}, {0.5f, 0}, {1, 1}, {1, 0},
                                 {0, 0}, {0, 1}, {0.5f, 1}, {0.5f, 0}, {1, 1}, {1, 0}};
  Quaternion mCurRot;
};

}  // namespace gannet
