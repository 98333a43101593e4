/*
 * Draws canvases and checks the pixels, along with how many rebuilds a change costs. The tests
 * cover sorting, rectangular and stencil masks, groups, camera canvases and missing resources, and
 * then the cheap path that moves a graphic without a rebuild. Where rebuilds are counted, the
 * scene is drawn once first, so that the work of building it is not counted. The last test applies
 * random changes and compares the picture with that of a fresh copy, which shares no cached state
 * with the original.
 */
#include <random>

#include "platform/render/Camera.h"
#include "platform/render/materials/Material.h"
#include "platform/render/textures/Texture2D.h"
#include "platform/scene/Layers.h"
#include "platform/ui/CanvasFixture.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/CanvasUpdate.h"
#include "platform/ui/canvas/Mask.h"
#include "platform/ui/graphics/RawImage.h"

namespace gannet {
namespace {

class CanvasTest : public test::CanvasFixture {};

TEST_F(CanvasTest, DrawsInTreeOrderUnlessANestedCanvasOverridesIt) {
  const Ref<Image> red = AddBox(*canvas, Color::RED);
  const Ref<Image> blue = AddBox(*canvas, Color::BLUE);
  // The colour is read first, which brings the canvas up to date, and then IsDrawnOver() must
  // agree with it in both directions.
  const auto expectOnTop = [&](Image& front, Image& back, const char* color) {
    EXPECT_EQ(ColorsAt({{50, 50}}), color);
    EXPECT_TRUE(Canvas::IsDrawnOver(front, back));
    EXPECT_FALSE(Canvas::IsDrawnOver(back, front));
  };
  const Ref<Canvas> nested = red->GetGameObject().AddComponent<Canvas>();
  // The order has no effect until sorting is overridden, so blue, the later sibling, stays in
  // front at first.
  nested->SetSortingOrder(5);
  expectOnTop(*blue, *red, "00f");
  nested->SetOverrideSorting(true);
  expectOnTop(*red, *blue, "f00");
  nested->SetEnabled(false);
  EXPECT_EQ(ColorsAt({{50, 50}}), "00f");
  DestroyImmediate(nested);
  red->GetTransform().SetAsLastSibling();
  expectOnTop(*red, *blue, "f00");
}

TEST_F(CanvasTest, NoticesANewOrderBelowAPlainTransform) {
  Transform& holder = Create<GameObject>()->GetTransform();
  holder.SetParent(&canvas->GetTransform(), false);
  const Ref<Image> red = AddBox(holder, Color::RED);
  AddBox(holder, Color::BLUE);
  EXPECT_EQ(ColorsAt({{75, 75}}), "00f");
  red->GetTransform().SetAsLastSibling();
  EXPECT_EQ(ColorsAt({{75, 75}}), "f00");
}

TEST_F(CanvasTest, RectangularMasksIntersectAndEndAtAnOverridingCanvas) {
  const Ref<RectMask2D> outer = Add<RectMask2D>(*canvas, {0, 0, 60, 100});
  const Ref<RectMask2D> inner = Add<RectMask2D>(*outer, {0, 0, 100, 60});
  inner->SetPadding({10, 0, 0, 0});
  const Ref<Image> red = AddBox(*inner, Color::RED);
  // The visible part is x from 10 to 60 and y from 0 to 60, upper ends excluded. The points test a
  // corner inside, the padding, the outer mask's right edge and the inner one's top edge.
  const auto probe = [&] { return ColorsAt({{10, 59}, {9, 30}, {60, 30}, {30, 60}}); };
  EXPECT_EQ(probe(), "f00 000 000 000");
  outer->SetEnabled(false);
  EXPECT_EQ(probe(), "f00 000 f00 000");
  // A canvas with its own sorting leaves the masks above it, so even the padding at x = 9 turns
  // red.
  red->GetGameObject().AddComponent<Canvas>()->SetOverrideSorting(true);
  EXPECT_EQ(probe(), "f00 f00 f00 f00");
}

TEST_F(CanvasTest, StencilMasksNestAndLeaveNothingBehind) {
  const Ref<Image> outer = AddBox(*canvas, Color::BLUE, {0, 0, 60, 100});
  const Ref<Mask> shown = outer->GetGameObject().AddComponent<Mask>();
  const Ref<Image> inner = AddBox(*outer, Color::WHITE, {0, 0, 100, 60});
  // The inner mask still cuts its children but does not draw its own white, so blue shows at (10,
  // 30), where the red box has not begun.
  inner->GetGameObject().AddComponent<Mask>()->SetShowMaskGraphic(false);
  // A nested canvas without overridden sorting remains under the masks.
  AddBox(*inner, Color::RED, {20, 0, 80, 100})->GetGameObject().AddComponent<Canvas>();
  const Ref<Image> later = AddBox(*canvas, Color::WHITE, {90, 90, 10, 10});
  later->GetGameObject().AddComponent<Mask>();
  // Reaches over the whole canvas but may show only inside the small mask at the corner. Stencil
  // values left by the masks before it would spoil this.
  AddBox(*later, Color::GREEN, {-90, -90, 100, 100});
  const auto probe = [&] { return ColorsAt({{30, 30}, {10, 30}, {30, 80}, {80, 30}, {95, 95}}); };
  EXPECT_EQ(probe(), "f00 00f 00f 000 0f0");
  shown->SetEnabled(false);
  // Without the outer mask red reaches (80, 30), while the inner mask still ends it at y = 60.
  EXPECT_EQ(probe(), "f00 00f 00f f00 0f0");
}

TEST_F(CanvasTest, GroupsAndTintsMultiply) {
  const Ref<CanvasGroup> outer = Add<CanvasGroup>(*canvas);
  const Ref<Image> box = AddBox(*outer, Color::WHITE);
  const Ref<CanvasGroup> inner = box->GetGameObject().AddComponent<CanvasGroup>();
  outer->SetAlpha(0.6f);
  outer->SetInteractable(false);
  inner->SetAlpha(0.6f);
  // White at 0.6 * 0.6 = 0.36 over black is about 92 of 255, which gives the digit 5.
  EXPECT_EQ(ColorsAt({{50, 50}}), "555");
  EXPECT_FALSE(CanvasGroup::AllowsInteraction(box->GetTransform()));
  // Cuts off the outer group for alpha as well as for interaction, so the final red is 0.6 * 255 =
  // 153, digit 9.
  inner->SetIgnoreParentGroups(true);
  EXPECT_TRUE(CanvasGroup::AllowsInteraction(box->GetTransform()));
  box->CrossFadeColor(Color::RED, 0.5f, true, true);
  // Fifteen frames are a quarter of a second, half of the fade, so green has fallen from 1 to 0.5.
  runtime.Frames(15);
  EXPECT_NEAR(box->GetTint().g, 0.5f, 0.01f);
  runtime.Frames(20);
  EXPECT_EQ(ColorsAt({{50, 50}}), "900");
}

// The canvas is placed by its camera, and the camera hangs below the canvas. Following each other
// would make both drift, so the camera must still be at the holder's position after drawing.
TEST_F(CanvasTest, ACameraThatTheCanvasCarriesSeesItPixelForPixel) {
  Transform& holder = Create<GameObject>()->GetTransform();
  holder.SetPosition({1000, 1000, 0});
  canvas->GetTransform().SetParent(&holder, false);
  canvas->GetGameObject().SetLayer(Layers::UI);
  const Ref<Camera> camera = Create<GameObject>()->AddComponent<Camera>();
  camera->GetTransform().SetParent(&canvas->GetTransform(), false);
  camera->orthographic = true;
  camera->orthographicSize = 1;
  camera->nearClipPlane = -10;
  camera->farClipPlane = 10;
  camera->backgroundColor = Color::GREEN;
  canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(camera);
  AddBox(*canvas, Color::RED, {10, 20, 30, 40});
  EXPECT_EQ(ColorsAt({{10, 20}, {39, 59}, {9, 20}, {39, 60}}), "f00 f00 000 000");
  EXPECT_EQ(camera->GetTransform().GetPosition(), holder.GetPosition());
  // The box was given no layer of its own, yet it disappears with its canvas, and just the
  // camera's background remains.
  camera->cullingMask = Layers::Bit(Layers::DEFAULT);
  EXPECT_EQ(ColorsAt({{10, 20}}), "0f0");
}

// A material whose shader is not found draws magenta. Once the texture and the material are
// destroyed, the graphics fall back to plain white and to the box's own green.
TEST_F(CanvasTest, WhatIsMissingOrDestroyedStillShows) {
  const Ref<RawImage> picture = Add<RawImage>(*canvas, {0, 0, 50, 100});
  picture->SetTexture(Create<Texture2D>(1, 1));
  const Ref<Image> box = AddBox(*canvas, Color::GREEN, {50, 0, 50, 100});
  box->SetMaterial(Create<Material>(Shader::Find("No/Such/Shader")));
  EXPECT_EQ(ColorsAt({{25, 50}, {75, 50}}), "000 f0f");
  DestroyImmediate(picture->GetTexture());
  DestroyImmediate(&box->GetMaterial());
  EXPECT_EQ(ColorsAt({{25, 50}, {75, 50}}), "fff 0f0");
}

TEST_F(CanvasTest, AChangeRebuildsOnlyItsOwnMeshAndSection) {
  std::vector<Ref<Image>> boxes;
  for (int i = 0; i < 1000; ++i) {
    boxes.push_back(AddBox(*canvas, Color::RED, {0, 0, 2, 2}));
  }
  const auto rebuilds = [&] {
    const int64_t before = CanvasUpdate::RebuildCount();
    runtime.Frames(1);
    RenderPipeline::CountDrawCalls();
    return CanvasUpdate::RebuildCount() - before;
  };
  // Uses up the rebuilds caused by creating the boxes.
  rebuilds();
  // Setting the colour that is already there must not mark anything as changed.
  boxes[0]->SetColor(Color::RED);
  EXPECT_EQ(rebuilds(), 0);
  boxes[500]->SetColor(Color::BLUE);
  // One rebuild is for the box's mesh and one for its section; the other 999 boxes are left alone.
  EXPECT_EQ(rebuilds(), 2);
  // It makes one draw with its section, so it is placed anew where its vertices are.
  boxes[500]->GetRectTransform().SetAnchoredPosition({9, 9});
  EXPECT_EQ(rebuilds(), 0);
  EXPECT_EQ(ColorsAt({{9, 9}, {1, 1}, {11, 11}}), "00f f00 000");
}

// A moved graphic whose section makes one draw is placed anew where its vertices are, unless that
// changes what is drawn: then the section is rebuilt, as it is in a fresh copy.
TEST_F(CanvasTest, AMovedGraphicIsPlacedAnewOrItsSectionRebuilt) {
  const Ref<RectMask2D> mask = Add<RectMask2D>(*canvas, {0, 0, 50, 100});
  mask->GetGameObject().AddComponent<Canvas>();
  const Ref<Image> clipped = AddBox(*mask, Color::RED, {0, 0, 10, 10});
  const Ref<Image> faded = AddBox(*canvas, Color::BLUE, {0, 50, 10, 10});
  faded->GetGameObject().AddComponent<Canvas>();
  const Ref<CanvasGroup> group = faded->GetGameObject().AddComponent<CanvasGroup>();
  const Ref<Image> plain = AddBox(*canvas, Color::GREEN, {0, 80, 10, 10});
  // Moves a 10 pixel box so that its left edge is at x, checks its middle and the place where it
  // first stood, and returns the number of rebuilds. Anchored positions mean the middle of the
  // box, hence the added 5.
  const auto moved = [&](Image& image, float x, const char* colors) {
    const float y = image.GetRectTransform().GetAnchoredPosition().y;
    image.GetRectTransform().SetAnchoredPosition({x + 5, y});
    const int64_t before = CanvasUpdate::RebuildCount();
    const int seen = static_cast<int>(x) + 5;
    EXPECT_EQ(ColorsAt({{seen, static_cast<int>(y)}, {5, static_cast<int>(y)}}), colors) << x;
    return CanvasUpdate::RebuildCount() - before;
  };
  EXPECT_EQ(ColorsAt({{5, 5}, {5, 55}, {5, 85}}), "f00 00f 0f0");
  EXPECT_EQ(moved(*plain, 20, "0f0 000"), 0);
  EXPECT_EQ(moved(*clipped, 20, "f00 000"), 0);
  // Past the mask's edge at 50 nothing is left to draw, so the section changes; coming back to 30
  // changes it again.
  EXPECT_EQ(moved(*clipped, 60, "000 000"), 1);
  EXPECT_EQ(moved(*clipped, 30, "f00 000"), 1);
  group->SetAlpha(0);
  // This rebuild is owed to the new alpha; after the one for alpha 1, a mere move is free again.
  EXPECT_EQ(moved(*faded, 20, "000 000"), 1);
  group->SetAlpha(1);
  EXPECT_EQ(moved(*faded, 30, "00f 000"), 1);
  EXPECT_EQ(moved(*faded, 40, "00f 000"), 0);
}

// In a section of two textures a moved graphic is placed anew while every draw keeps its batch; a
// move over a graphic of the other texture reorders the batches, and so rebuilds the section.
TEST_F(CanvasTest, AMoveThatChangesTheBatchesRebuildsTheSection) {
  const Ref<Image> first = AddBox(*canvas, Color::RED, {0, 0, 10, 10});
  const Ref<RawImage> picture = Add<RawImage>(*canvas, {50, 0, 10, 10});
  const Ref<Texture2D> green = Create<Texture2D>(1, 1);
  green->SetPixel(0, 0, Color::GREEN);
  green->Apply();
  picture->SetTexture(green);
  const Ref<Image> moving = AddBox(*canvas, Color::BLUE, {0, 50, 10, 10});
  const auto moved = [&](Vector2 to, std::initializer_list<Vector2Int> points, const char* colors) {
    moving->GetRectTransform().SetAnchoredPosition(to + 5.0f);
    const int64_t before = CanvasUpdate::RebuildCount();
    EXPECT_EQ(ColorsAt(points), colors) << to.x << ", " << to.y;
    return CanvasUpdate::RebuildCount() - before;
  };
  EXPECT_EQ(ColorsAt({{5, 5}, {55, 5}, {5, 55}}), "f00 0f0 00f");
  EXPECT_EQ(moved({20, 50}, {{25, 55}, {5, 55}}, "00f 000"), 0);
  // Red and blue both have no texture of their own, so they can share a batch even side by side.
  EXPECT_EQ(moved({20, 0}, {{25, 5}, {5, 5}}, "00f f00"), 0);
  // Over the picture it is drawn after it, in a batch of its own.
  EXPECT_EQ(moved({55, 0}, {{52, 5}, {58, 5}, {62, 5}}, "0f0 00f 00f"), 1);
  // Still over the picture, so the order of the batches stands and no rebuild is needed.
  EXPECT_EQ(moved({52, 0}, {{51, 5}, {55, 5}}, "0f0 00f"), 0);
  // Away from the picture blue can join red's batch again, which changes the batches once more.
  EXPECT_EQ(moved({0, 80}, {{5, 85}, {55, 5}, {5, 5}}, "00f 0f0 f00"), 1);
}

// A graphic follows every move, its own or one of a parent between it and the canvas, in each frame
// after the last, whether or not anything read its place in the world meanwhile.
TEST_F(CanvasTest, AGraphicFollowsEveryMoveOfItsOwnOrOfAParent) {
  const Ref<Image> plain = AddBox(*canvas, Color::GREEN, {0, 0, 10, 10});
  const Ref<RectTransform> holder = Add<RectTransform>(*canvas, {0, 50, 10, 10});
  AddBox(*holder, Color::RED, {0, 0, 10, 10});
  // The step to 60 lands on the second point, and the step back to 0 must clear it, so a graphic
  // that lags a frame behind fails.
  for (const int x : {20, 40, 60, 0}) {
    plain->GetRectTransform().SetAnchoredPosition({x + 5.0f, 5});
    EXPECT_EQ(ColorsAt({{x + 5, 5}, {65, 5}}), x == 60 ? "0f0 0f0" : "0f0 000") << x;
  }
  for (const int x : {20, 40, 60, 0}) {
    holder->SetAnchoredPosition({x + 5.0f, 55});
    EXPECT_EQ(ColorsAt({{x + 5, 55}, {65, 55}}), x == 60 ? "f00 f00" : "f00 000") << x;
  }
}

// The one graphic that watches an object hears of its moves itself; one put in the place of another
// hears of them as well.
TEST_F(CanvasTest, AGraphicInThePlaceOfAnotherFollowsTheMoves) {
  const Ref<Image> first = AddBox(*canvas, Color::GREEN, {0, 0, 10, 10});
  RectTransform& rect = first->GetRectTransform();
  EXPECT_EQ(ColorsAt({{5, 5}}), "0f0");
  // Destroys just the component; the object and its rectangle stay, so the reference remains
  // valid.
  DestroyImmediate(first);
  const Ref<Image> second = rect.GetGameObject().AddComponent<Image>();
  second->SetColor(Color::RED);
  for (const int x : {20, 40}) {
    rect.SetAnchoredPosition({x + 5.0f, 5});
    EXPECT_EQ(ColorsAt({{x + 5, 5}, {5, 5}}), "f00 000") << x;
  }
}

// Adds the component, or destroys it at once if it is there, so repeated calls go through both
// transitions.
template <class T>
void Toggle(GameObject& object) {
  if (const Ref<T> component = object.GetComponent<T>()) {
    DestroyImmediate(component);
  } else {
    object.AddComponent<T>();
  }
}

// Applies one of the listed changes to the box. Values come from small sets, such as 0, 0.5 and 1
// for a colour channel, so that boxes often meet in equal states. The generator is passed by
// reference to carry its sequence on from call to call.
void ChangeAtRandom(Image& box, Image& other, std::minstd_rand& random) {
  const auto upTo = [&random](unsigned end) { return static_cast<float>(random() % end); };
  GameObject& object = box.GetGameObject();
  const std::function<void()> changes[] = {
      [&] {
        box.SetColor({upTo(3) / 2, upTo(3) / 2, upTo(3) / 2, 1});
      },
      [&] {
        box.GetRectTransform().SetAnchoredPosition({upTo(50), upTo(50)});
      },
      [&] {
        box.GetRectTransform().SetSizeDelta({10 + 2 * upTo(30), 10 + 2 * upTo(30)});
      },
      [&] { box.GetTransform().SetAsLastSibling(); },
      [&] { box.SetEnabled(upTo(3) > 0); },
      [&] { box.SetMaskable(upTo(3) > 0); },
      [&] { object.SetActive(upTo(4) > 0); },
      [&] { object.GetOrAddComponent<CanvasGroup>()->SetAlpha(0.5f + upTo(2) / 2); },
      [&] { Toggle<CanvasGroup>(object); },
      [&] { Toggle<Mask>(object); },
      [&] { Toggle<RectMask2D>(object); },
      [&] { Toggle<Canvas>(object); },
      [&] { object.GetOrAddComponent<Canvas>()->SetOverrideSorting(upTo(3) == 0); },
      [&] {
        // Parenting a box below its own descendant would throw, so in that case it goes to the
        // root of its tree instead.
        const bool cycle = other.GetTransform().IsChildOf(box.GetTransform());
        box.GetTransform().SetParent(cycle ? &box.GetTransform().GetRoot() : &other.GetTransform(),
                                     false);
      },
  };
  changes[random() % std::size(changes)]();
}

// A dirty mark that some change forgets shows as a difference from a copy, which starts afresh.
TEST_F(CanvasTest, AfterAnyChangesThePictureIsThatOfAFreshCopy) {
  // The fixed seed makes a failing round repeatable.
  std::minstd_rand random(5);
  std::vector<Ref<Image>> boxes;
  for (int i = 0; i < 12; ++i) {
    boxes.push_back(AddBox(*canvas, Color::WHITE, {20, 20, 40, 40}));
  }
  for (int round = 0; round < 250; ++round) {
    for (int i = 0; i < 4; ++i) {
      Image& box = *boxes[random() % boxes.size()];
      ChangeAtRandom(box, *boxes[random() % boxes.size()], random);
    }
    const std::vector<uint8_t> changed = Draw();
    const Ref<GameObject> copy = Instantiate(canvas->GetGameObject());
    for (const Ref<Canvas>& inCopy : copy->GetComponentsInChildren<Canvas>(true)) {
      // Lifts the copy over the original, whose black background it hides. Inactive canvases are
      // included, and all move by the same 1000, so their order among themselves is unchanged.
      inCopy->SetSortingOrder(inCopy->GetSortingOrder() + 1000);
    }
    // Compared as a truth value, so a failure names the round instead of printing 40,000 bytes.
    ASSERT_TRUE(Draw() == changed) << "round " << round;
    // Must be gone before the next round, or it would cover the original in the next picture.
    DestroyImmediate(copy);
  }
}

}  // namespace
}  // namespace gannet
