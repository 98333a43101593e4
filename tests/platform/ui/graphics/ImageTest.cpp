/*
 * Draws an image on a canvas and compares the colours of a few pixels, and asks where the image
 * answers a pointer. The fixture's sprite of 10 by 10 fills 100 by 50, so each way of laying it
 * out puts the red frame somewhere else. The probes are chosen to tell these places apart.
 */
#include "platform/render/textures/Sprite.h"
#include "platform/ui/CanvasFixture.h"
#include "platform/ui/graphics/Outline.h"

namespace gannet {
namespace {

class ImageTest : public test::CanvasFixture {
protected:
  // Ten pixels square in the right half of its texture: a red frame of two around a clear middle.
  ImageTest() {
    const Ref<Texture2D> texture = Create<Texture2D>(20, 10);
    texture->filterMode = FilterMode::Point;
    for (int y = 0; y < 10; ++y) {
      for (int x = 0; x < 10; ++x) {
        // The blue half lies outside the sprite, so blue in the image would mean that the wrong
        // part of the texture was read.
        texture->SetPixel(x, y, Color::BLUE);
        texture->SetPixel(10 + x, y,
                          std::min({x, y, 9 - x, 9 - y}) < 2 ? Color::RED : Color::CLEAR);
      }
    }
    texture->Apply();
    image = Add<Image>(*canvas, {0, 0, 100, 50});
    image->SetSprite(Create<Sprite>(*texture, Rect{10, 0, 10, 10}, Vector2(0.5f), 100, Vector4(2)));
  }

  Ref<Image> image;
};

TEST_F(ImageTest, StretchesKeepsItsAspectOrKeepsItsBorders) {
  // Stretched tenfold, the frame is 20 wide and covers 1 and 10. With its aspect kept, the image
  // is 50 wide from 25 on, and its frame covers 30. Sliced, the border stays 2 wide and covers
  // just 1.
  const auto probe = [&] { return ColorsAt({{1, 25}, {10, 25}, {30, 25}}); };
  EXPECT_EQ(probe(), "f00 f00 000");
  image->SetPreserveAspect(true);
  EXPECT_EQ(probe(), "000 000 f00");
  image->SetType(ImageType::Sliced);
  EXPECT_EQ(probe(), "f00 000 000");
  EXPECT_EQ(image->PreferredWidth(), 4);
  canvas->SetReferencePixelsPerUnit(200);
  // 10 pixels at 100 to the unit, on a canvas of 200 to the unit, make 20.
  image->SetNativeSize();
  EXPECT_EQ(image->GetRectTransform().GetRect().Size(), Vector2(20));
}

TEST_F(ImageTest, PointersPassThroughWhereItIsClear) {
  image->SetType(ImageType::Sliced);
  runtime.Frames(1);
  EXPECT_TRUE(image->Raycast({10, 25}, nullptr));
  image->alphaHitTestMinimumThreshold = 0.5f;
  EXPECT_FALSE(image->Raycast({10, 25}, nullptr));
  EXPECT_TRUE(image->Raycast({1, 25}, nullptr));
}

TEST_F(ImageTest, AnOutlineLiesBehindItWhileEnabled) {
  const Ref<Image> box = AddBox(*canvas, Color::GREEN, {20, 70, 10, 10});
  const Ref<Outline> outline = box->GetGameObject().AddComponent<Outline>();
  outline->SetEffectColor(Color::BLUE);
  outline->SetEffectDistance({3, 3});
  // The box spans 20 to 30 and 70 to 80, and the outline reaches 3 further: 17 and 32 are inside
  // it, 33 is the first pixel beyond.
  const auto probe = [&] { return ColorsAt({{20, 70}, {17, 67}, {32, 82}, {33, 75}}); };
  EXPECT_EQ(probe(), "0f0 00f 00f 000");
  outline->SetEnabled(false);
  EXPECT_EQ(probe(), "0f0 000 000 000");
}

}  // namespace
}  // namespace gannet
