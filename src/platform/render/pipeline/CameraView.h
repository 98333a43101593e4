#pragma once

#include <array>

#include "platform/base/Geometry.h"

namespace gannet {

class Camera;

// What one camera sees at the moment it draws.
struct CameraView {
  CameraView(Camera& camera, float aspect);

  // The view of overlay canvases, which has no camera: world units are screen pixels.
  explicit CameraView(Vector2 screenSize);

  bool SeesLayer(int layer) const;
  bool Sees(const Bounds& worldBounds) const;

  // Grows with the distance from the camera.
  float SortingDistance(const Vector3& point) const;

  Camera* camera = nullptr;
  Vector3 position;
  Vector3 forward = FORWARD;
  Matrix4x4 worldToView;
  Matrix4x4 projection;
  bool orthographic = true;
  int cullingMask = -1;

private:
  void FindPlanes();

  std::array<Vector4, 6> mPlanes;
};

}  // namespace gannet
