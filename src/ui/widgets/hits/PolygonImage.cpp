/*
 * Replaces the quad of a simple image with the polygon of its sprite, and limits pointer hits to
 * that polygon. ModifyMesh keeps the vertices and triangles it built, in the local space of the
 * rectangle. IsRaycastLocationValid brings the pointer into the same space and tests it against
 * each kept triangle.
 */
#include "ui/widgets/hits/PolygonImage.h"

#include "platform/base/Console.h"
#include "platform/render/textures/Sprite.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/canvas/RectTransformUtility.h"
#include "platform/ui/graphics/Image.h"

namespace gannet {

namespace {

constexpr size_t QUAD_INDICES = 6;

// In the z = 0 plane both cross products point along z, so the dot product is 1 on the same side
// and -1 on the other. For the edge (0,0) to (4,0) and the opposite corner (0,3), the point (1,1)
// gives z values 12 and 4, hence 1; (1,-1) gives 12 and -4, hence -1.
bool IsOnSameSide(Vector3 point, Vector3 edgeStart, Vector3 edgeEnd, Vector3 opposite) {
  const Vector3 edge = edgeEnd - edgeStart;
  return Dot(Normalized(Cross(edge, opposite - edgeStart)),
             Normalized(Cross(edge, point - edgeStart))) == 1;
}

bool Covers(const PolygonImage& polygon, Vector2 point) {
  const std::vector<int>& triangles = polygon.GetImageTriangles();
  const auto corner = [&](size_t i) { return polygon.GetImageVetices()[triangles[i]].position; };
  for (size_t i = 0; i + 3 <= triangles.size(); i += 3) {
    if (PolygonButton::InTriangle(Vector3(point, 0), corner(i), corner(i + 1), corner(i + 2))) {
      return true;
    }
  }
  return triangles.empty();
}

}  // namespace

void PolygonImage::ModifyMesh(VertexStream& vh) {
  // Cleared before the checks, so that an early return leaves no old polygon for the hit test.
  vertices.clear();
  triangles.clear();
  const Ref<Image> image = GetComponent<Image>();
  const Ref<Sprite> sprite = image ? image->GetOverrideSprite() : nullptr;
  if (!sprite || image->GetType() != ImageType::Simple || vh.VertexCount() != 4) {
    return;
  }
  const SpritePolygon& polygon = sprite->GetPolygon();
  // Two triangles are taken as a plain rectangle, which the quad already draws.
  if (polygon.triangles.empty() || polygon.triangles.size() == QUAD_INDICES) {
    return;
  }
  const Rect box = GetRectTransform().GetRect();
  const Rect uv = sprite->GetOuterUv();
  vh.Clear();
  for (const Vector2& pixel : polygon.vertices) {
    // One share places the vertex in both the box and the texture. Pixel 50 of a width of 200
    // gives 0.25: in a box from -100 with width 400 that is x = 0.
    const Vector2 share(InverseLerp(0, sprite->GetRect().width, pixel.x),
                        InverseLerp(0, sprite->GetRect().height, pixel.y));
    vertices.push_back(MakeUIVertex(box.Min() + share * box.Size(), ToColor32(image->GetColor()),
                                    uv.Min() + share * uv.Size()));
    vh.AddVertex(vertices.back());
  }
  triangles = polygon.triangles;
  // The indices fit both vh and vertices, because vh was cleared and both were filled in the same
  // order. The list must hold whole triangles.
  for (size_t i = 0; i < triangles.size(); i += 3) {
    vh.AddTriangle(triangles[i], triangles[i + 1], triangles[i + 2]);
  }
}

bool PolygonButton::IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) {
  try {
    Vector2 point;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(GetRectTransform(), screenPoint,
                                                             eventCamera, point);
    return Covers(*GetComponent<PolygonImage>(), point);
  } catch (const Exception& error) {
    Console::LogError(fmt::format("Using click PolygonImage Error {}", error.what()));
    // After an error the pointer counts as a hit, so the button still answers.
    return true;
  }
}

// Each edge is compared with the corner it leaves out, so the corners may run either way round.
bool PolygonButton::InTriangle(Vector3 target, Vector3 center, Vector3 left, Vector3 right) {
  return IsOnSameSide(target, center, left, right) && IsOnSameSide(target, left, right, center) &&
         IsOnSameSide(target, right, center, left);
}

}  // namespace gannet
