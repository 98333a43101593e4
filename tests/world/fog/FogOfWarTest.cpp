/*
 * These tests drive a fog grid of 32 by 32 cells through loading, selection and clicks, then read
 * back the mask texture, where a cell covers 4 by 4 pixels.
 */
#include <gtest/gtest.h>

#include "platform/scene/Transform.h"
#include "support/Runtime.h"
#include "world/fog/FogOfWarController.h"

namespace gannet::test {
namespace {

class FogOfWarTest : public testing::Test {
protected:
  FogOfWarTest() {
    fog->fogMaterial = Create<Material>();
    runtime.Frames(1);
  }

  Color32 Pixel(int x, int y) const {
    return fog->fogMaterial->GetTexture("_MaskTex").As<Texture2D>()->GetPixel32(x, y);
  }

  Runtime runtime;
  Ref<FogOfWarController> fog = Create<GameObject>()->AddComponent<FogOfWarController>();
};

TEST_F(FogOfWarTest, PaintsLoadedAndSelectedCells) {
  fog->InitMaskFromData(std::vector<uint8_t>(1023, 128));
  EXPECT_EQ(runtime.TakeErrors().size(), 1u);
  EXPECT_FALSE(fog->IsUnlocked(0, 0));

  fog->InitMaskFromData(std::vector<uint8_t>(1024, 128));
  fog->SetSelected(31, 31, true);
  // Column 32 is outside the grid and must be ignored. Wrapped into a flat index it would select
  // cell (0, 1), whose first pixel is (0, 4), checked below.
  fog->SetSelected(32, 0, true);
  EXPECT_EQ(Pixel(124, 127), (Color32{128, 255, 0, 255}));
  EXPECT_EQ(Pixel(123, 127), (Color32{128, 0, 0, 255}));
  EXPECT_EQ(Pixel(0, 4), (Color32{128, 0, 0, 255}));
}

TEST_F(FogOfWarTest, DissolvesTheCellNearestToAClickOnce) {
  fog->GetTransform().SetPosition({10, 0, 0});
  // Relative to the fog this is (2.5, 3.5), and both halves go to the even neighbour, giving cell
  // (2, 4).
  fog->OnClickCell({12.5f, 3.5f, 0});
  EXPECT_TRUE(fog->IsUnlocked(2, 4));
  runtime.Frames(2, 0.25f);
  // Half a second is half the dissolve: 0.5 * 255 = 127.5, cut to 127.
  EXPECT_EQ(Pixel(8, 16), (Color32{0, 0, 127, 255}));
  // A second start must not reset the progress, or blue would be 127 again below.
  fog->StartDissolve(2, 4);
  runtime.Frames(2, 0.25f);
  EXPECT_EQ(Pixel(8, 16), (Color32{255, 0, 0, 255}));
}

}  // namespace

}  // namespace gannet::test
