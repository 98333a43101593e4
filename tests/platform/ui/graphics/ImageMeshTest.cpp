/*
 * Builds sliced, tiled and filled meshes and asks for the UV at chosen points, so the checks do
 * not depend on how a mesh is cut up. Frame supplies one bordered shape in different sizes, and
 * ExpectUv does the lookup. A point that no part of the mesh covers has no UV.
 */
#include "platform/ui/graphics/ImageMesh.h"

#include <gtest/gtest.h>

#include "platform/ui/graphics/VertexStream.h"

namespace gannet {
namespace {

void ExpectUv(const VertexStream& mesh, Vector2 point, Vector2 uv) {
  // A point outside the mesh becomes (-1, -1), too far from any expected value to pass.
  EXPECT_LT(Distance(mesh.UvAt(point).value_or(Vector2(-1)), uv), 1e-4f)
      << "at " << point.x << ", " << point.y;
}

ImageShape Frame(float width, float height) {
  ImageShape shape;
  shape.rect = {0, 0, width, height};
  shape.size = {40, 40};
  shape.border = {10, 10, 10, 10};
  return shape;
}

TEST(ImageMeshTest, SlicesKeepTheirCornersUntilTheRectangleIsTooSmall) {
  VertexStream mesh;
  AddSlicedImage(mesh, Frame(200, 100));
  // 5/40 = 0.125 and 35/40 = 0.875: the corner is not stretched.
  ExpectUv(mesh, {5, 95}, {0.125f, 0.875f});
  ExpectUv(mesh, {100, 50}, {0.5f, 0.5f});

  mesh.Clear();
  // Two borders of 10 shrink to 5 each here, so 2.5 is halfway into the left one.
  ImageShape narrow = Frame(10, 100);
  AddSlicedImage(mesh, narrow);
  ExpectUv(mesh, {2.5f, 5}, {0.125f, 0.125f});
  EXPECT_FALSE(mesh.UvAt({11, 5}));

  mesh.Clear();
  ImageShape hollow = Frame(200, 100);
  hollow.fillCenter = false;
  AddSlicedImage(mesh, hollow);
  EXPECT_FALSE(mesh.UvAt({100, 50}));
  EXPECT_TRUE(mesh.UvAt({100, 5}));
}

TEST(ImageMeshTest, TilesRepeatTheMiddleAndAreBoundedInNumber) {
  VertexStream mesh;
  AddTiledImage(mesh, Frame(70, 40));
  // The middle, 20 wide, repeats from 10 to 60. Both 15 and 55 lie 5 into a tile: 15/40 = 0.375.
  ExpectUv(mesh, {15, 20}, {0.375f, 0.5f});
  ExpectUv(mesh, {55, 20}, {0.375f, 0.5f});
  ExpectUv(mesh, {65, 20}, {0.875f, 0.5f});

  mesh.Clear();
  AddTiledImage(mesh, Frame(1e9f, 1e9f));
  EXPECT_LT(mesh.VertexCount(), 100000);
  EXPECT_TRUE(mesh.UvAt({9e8f, 9e8f}));
}

TEST(ImageMeshTest, FillsGrowFromTheirOrigin) {
  // The points lie on either side of the fill's edge: 0.3 of 100 ends at 30, between 29 and 31.
  const struct {
    ImageFill fill;
    Vector2 shown;
    Vector2 hidden;
  } cases[] = {
      {{FillMethod::Horizontal, 0, 0.3f}, {29, 50}, {31, 50}},
      {{FillMethod::Vertical, 1, 0.3f}, {50, 71}, {50, 69}},
      {{FillMethod::Radial90, 0, 0.5f, true}, {10, 90}, {90, 10}},
      {{FillMethod::Radial90, 1, 0.5f, false}, {10, 10}, {90, 90}},
      {{FillMethod::Radial180, 0, 0.5f, true}, {2, 98}, {52, 98}},
      {{FillMethod::Radial180, 1, 0.5f, true}, {98, 98}, {98, 48}},
      {{FillMethod::Radial360, 2, 0.25f, true}, {99, 98}, {99, 48}},
      {{FillMethod::Radial360, 0, 0.75f, false}, {1, 98}, {1, 48}},
  };
  for (const auto& [fill, shown, hidden] : cases) {
    VertexStream mesh;
    AddFilledImage(mesh, Frame(100, 100), fill);
    ExpectUv(mesh, shown, shown / 100.0f);
    EXPECT_FALSE(mesh.UvAt(hidden)) << "at " << hidden.x << ", " << hidden.y;
  }
}

}  // namespace
}  // namespace gannet
