/*
 * Gives canvas tests a black canvas of 100 by 100 pixels, helpers to place graphics on it, and a
 * way to read the drawn colours as short text. Tests add boxes, change them and compare ColorsAt()
 * with a string, and each call to it advances one frame first.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/host/Screen.h"
#include "platform/render/pipeline/RenderPipeline.h"
#include "platform/render/textures/RenderTexture.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Image.h"
#include "support/Runtime.h"

namespace gannet::test {

// A black overlay canvas on a small screen. Places are pixels from the parent's bottom left.
class CanvasFixture : public testing::Test {
protected:
  static constexpr int SIDE = 100;

  CanvasFixture() {
    Screen::Resize(SIDE, SIDE);
    canvas = Create<GameObject>("Canvas")->AddComponent<Canvas>();
    // Keeps the black background beneath canvases of the default order.
    canvas->SetSortingOrder(-100);
    canvas->GetGameObject().AddComponent<Image>()->SetColor(Color::BLACK);
  }

  // Any error logged and not taken fails the test, even when its colours are right.
  void TearDown() override { EXPECT_EQ(runtime.TakeErrors(), std::vector<std::string>()); }

  template <class T>
  static Ref<T> Add(Component& parent, const Rect& place = {0, 0, SIDE, SIDE}) {
    const Ref<RectTransform> rect = Create<GameObject>()->AddComponent<RectTransform>();
    rect->SetParent(&parent.GetTransform(), false);
    rect->SetAnchors(Vector2(0), Vector2(0));
    rect->SetOffsets(place.Min(), place.Max());
    // T may be RectTransform itself, which the object already has.
    return rect->GetGameObject().GetOrAddComponent<T>();
  }

  static Ref<Image> AddBox(Component& parent, Color color, const Rect& place = {0, 0, SIDE, SIDE}) {
    const Ref<Image> image = Add<Image>(parent, place);
    image->SetColor(color);
    return image;
  }

  std::vector<uint8_t> Draw() {
    runtime.Frames(1);
    // Running a frame alone does not draw the screen.
    RenderPipeline::CatchUp();
    return RenderPipeline::ScreenTexture().ReadPixels({0, 0, SIDE, SIDE}).pixels;
  }

  // A hexadecimal digit for each of red, green and blue at each point: "f00 00f".
  std::string ColorsAt(std::initializer_list<Vector2Int> points) {
    const std::vector<uint8_t> pixels = Draw();
    std::string colors;
    for (const Vector2Int& point : points) {
      const uint8_t* pixel = &pixels[4 * (point.y * SIDE + point.x)];
      colors += fmt::format(" {:x}{:x}{:x}", pixel[0] / 16, pixel[1] / 16, pixel[2] / 16);
    }
    return colors.substr(1);
  }

  Runtime runtime;
  Ref<Canvas> canvas;
};

}  // namespace gannet::test
