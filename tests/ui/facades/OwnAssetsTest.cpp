/*
 * Checks that changing an image's grey value again and again does not pile up objects, and that a
 * copied image keeps its own value.
 */
#include <gtest/gtest.h>

#include "platform/render/materials/Material.h"
#include "platform/ui/graphics/Image.h"
#include "support/Runtime.h"
#include "ui/facades/XUIImage.h"

namespace gannet {

TEST(OwnAssets, GreyCopiesAreFreedOnceNoElementUsesThem) {
  test::Runtime runtime;
  const Ref<GameObject> panel = runtime.Spawn(R"({
      "components": [{"type": "Canvas"}, {"type": "XUI", "images": ["Icon"]}],
      "children": [{"name": "Icon", "components": [{"type": "Image"}]}]})");
  const int id = panel->GetComponent<XUI>()->GetId();
  XUIImage::SetGrayValue(id, 0, 1);
  // The twin is made while the grey value is 1, before the fades change the original.
  const int twin = XUIImage::InstantiateByTemp(id, 0);

  const auto liveAfterFade = [&] {
    for (int step = 0; step < 50; ++step) {
      XUIImage::SetGrayValue(id, 0, 0.5f);
      runtime.Frames(1);
    }
    return Object::LiveCount();
  };
  // The first fifty steps set the baseline. A material left behind by each step would make the
  // second count 50 higher.
  const size_t live = liveAfterFade();
  EXPECT_EQ(liveAfterFade(), live);
  // The original is at 0.5 by now, so a material shared with it would fail here.
  EXPECT_EQ(XUIImage::Get(id, twin)->GetMaterial().GetFloat("_Gray"), 1);
}

}  // namespace gannet
