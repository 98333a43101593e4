#pragma once

#include <span>

#include "platform/render/meshes/Mesh.h"
#include "platform/render/renderers/Renderer.h"

namespace gannet {

// A ribbon through points that turns to face each camera. Width, colour and the texture's u run
// from the first point to the last.
class RibbonRenderer : public Renderer {
public:
  static constexpr size_t MAX_POINTS = 1 << 16;

  float startWidth = 1;
  float endWidth = 1;
  float widthMultiplier = 1;
  Color startColor = Color::WHITE;
  Color endColor = Color::WHITE;

protected:
  RibbonRenderer();
  // The box around the points, with room for the width.
  Bounds RibbonBounds(std::span<const Vector3> points, const Matrix4x4& toWorld) const;
  void SubmitRibbon(std::span<const Vector3> points, const Matrix4x4& toWorld,
                    const CameraView& view, DrawList& list);
  Bounds ComputeLocalBounds() const override;
  void OnDestroy() override;

private:
  Ref<Mesh> mRibbon;
};

// A ribbon through points that its user gives.
class LineRenderer final : public RibbonRenderer {
public:
  int GetPositionCount() const { return static_cast<int>(mPositions.size()); }
  // New points are at the origin.
  void SetPositionCount(int count) { mPositions.resize(CheckedCount(count, MAX_POINTS)); }
  Vector3 GetPosition(int index) const { return At(mPositions, index); }
  void SetPosition(int index, Vector3 position) { At(mPositions, index) = position; }
  const std::vector<Vector3>& GetPositions() const { return mPositions; }
  // Sets the count too.
  void SetPositions(const std::vector<Vector3>& positions);

  Bounds GetBounds() const override { return RibbonBounds(mPositions, PointsToWorld()); }

  bool useWorldSpace = true;

private:
  Matrix4x4 PointsToWorld() const;
  void Submit(const CameraView& view, DrawList& list) override;

  std::vector<Vector3> mPositions{Vector3(0), FORWARD};
};

// A ribbon along the way its object has come. It starts at the object.
class TrailRenderer final : public RibbonRenderer {
public:
  void Clear();
  int GetPositionCount() const { return static_cast<int>(mPoints.size()); }

  Bounds GetBounds() const override { return RibbonBounds(mPoints, Matrix4x4(1)); }

  float time = 5;  // seconds that a point lasts
  float minVertexDistance = 0.1f;
  bool emitting = true;

private:
  void LateUpdate() override;
  void DropOldPoints();
  void FollowObject();
  void Submit(const CameraView& view, DrawList& list) override;

  // Newest first.
  std::vector<Vector3> mPoints;
  std::vector<float> mBirths;
};

}  // namespace gannet
