/*
 * These tests lay out text and radar graphics under one shared canvas and compare the resulting
 * vertices with positions, sizes and colours worked out by hand. A test adds a graphic through the
 * fixture, sets its text or values, then calls MeshOf, which runs the pending canvas update before
 * copying the mesh. A quad takes four vertices, starting at the top left and going clockwise, so
 * glyph n starts at index 4n. Font sizes chosen by best fit are read from the text's generator
 * after the same update.
 */
#include <gtest/gtest.h>

#include "platform/ui/canvas/Canvas.h"
#include "support/Runtime.h"
#include "ui/text/effects/ShapedGraphics.h"
#include "ui/text/effects/ShrinkText.h"
#include "ui/text/effects/TextOutline.h"
#include "ui/text/markup/ImageText.h"
#include "ui/text/markup/SkillText.h"
#include "ui/text/markup/chatText.h"

namespace gannet {
namespace {

class TextMeshes : public testing::Test {
protected:
  template <class T>
  Ref<T> Add(Vector2 size = {600, 200}) {
    const Ref<T> graphic = Create<GameObject>()->AddComponent<T>();
    graphic->GetTransform().SetParent(&mCanvas->GetTransform(), false);
    graphic->GetRectTransform().SetSizeDelta(size);
    return graphic;
  }

  // A shrinking text that fits its text by sizes from `largest` down to `smallest`.
  Ref<ShrinkText> AddBestFit(Vector2 size, int smallest, int largest, bool richText = true) {
    const Ref<ShrinkText> text = Add<ShrinkText>(size);
    text->SetSupportRichText(richText);
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(smallest);
    text->SetResizeTextMaxSize(largest);
    return text;
  }

  // The update must run first, or the mesh would not reflect the latest setters. The vertices are
  // copied out, so a result can still be compared after the graphic is rebuilt.
  static std::vector<UIVertex> MeshOf(const Graphic& graphic) {
    CanvasUpdate::Run();
    const VertexStream mesh = graphic.GetMesh();
    return {mesh.Vertices().begin(), mesh.Vertices().end()};
  }

  // Declared before the canvas, because members are built in declaration order and the canvas
  // object is created while the runtime already exists.
  test::Runtime mRuntime;
  Ref<Canvas> mCanvas = Create<GameObject>()->AddComponent<Canvas>();
};

TEST_F(TextMeshes, AnUnderlineHangsBelowTheDescenderAndOutlinesComeFirst) {
  const Ref<chatText> text = Add<chatText>();
  text->SetFontSize(30);
  text->SetLinkOnClickFunc(1, nullptr, 0, true, "#ff0000");
  text->SetShowText("x <Link=ag/>");
  const std::vector<UIVertex> mesh = MeshOf(*text);

  // Quads in drawing order: eight outline copies for each of the two link glyphs, the three
  // visible glyphs (the space has none), eight copies of the underline, then the underline itself.
  // That is 28 quads, or 112 vertices.
  ASSERT_EQ(mesh.size(), (2 * 8 + 3 + 8 + 1) * 4u);
  // Skips the 16 outline quads and the x.
  const UIVertex* a = &mesh[(2 * 8 + 1) * 4];
  const UIVertex* g = a + 4;
  const UIVertex* line = &mesh[mesh.size() - 4];
  EXPECT_EQ(mesh[0].position, a->position + Vector3(0, 3, 0));
  EXPECT_EQ(mesh[0].color, (Color32{255, 0, 0, 255}));
  // The line starts at the left edge of a but takes its top from the bottom of g, whose descender
  // reaches lower.
  EXPECT_EQ(line[0].position, Vector3(a[3].position.x, g[3].position.y, 0));
  EXPECT_EQ(line[2].position, g[2].position - Vector3(0, 6, 0));
}

TEST_F(TextMeshes, AnImageRunLeavesTheMeshUntilTheTextIsShownUnparsed) {
  mRuntime.StartGame();
  const Ref<ImageText> text = Add<ImageText>();
  text->SetShowText("a<Image=x>b");
  // Only a and b leave quads here, while the raw string below draws all nine of its characters.
  EXPECT_EQ(MeshOf(*text).size(), 2 * 4u);
  text->SetTextStr("<Image=x>");
  EXPECT_EQ(MeshOf(*text).size(), 9 * 4u);
}

TEST_F(TextMeshes, ASkillTextFitsDownToOneAboveItsMinimum) {
  struct Case {
    int min, max;
    float height;
    int size;
  };
  // With room to spare the maximum wins. A height of 2 fits no size, yet the search stops at 11
  // rather than 10. When both limits are 20 there is nothing to search, and the result is the
  // minimum itself.
  for (const Case& c : {Case{10, 40, 200, 40}, Case{10, 40, 2, 11}, Case{20, 20, 200, 20}}) {
    const Ref<SkillText> text = Add<SkillText>({600, c.height});
    text->SetResizeTextMinSize(c.min);
    text->SetResizeTextMaxSize(c.max);
    text->SetShowText("<color=red>frost</color>");
    CanvasUpdate::Run();
    EXPECT_EQ(text->Generator().FontSizeUsedForBestFit(), c.size);
  }
}

TEST_F(TextMeshes, AShrinkTextFitsByTheLengthOfItsRewrittenText) {
  const Ref<ShrinkText> text = AddBestFit({82, 40}, 20, 30);
  text->SetText("田田<quad image=a size=30.00000 width=1/>");
  const std::vector<UIVertex> mesh = MeshOf(*text);

  // Three squares share a width of 82, and 82 / 3 = 27.3, so 27 is the largest whole size that
  // fits. The quad asked for 30 and must be rewritten to 27 as well, which also shortens the tag's
  // text.
  EXPECT_EQ(text->Generator().FontSizeUsedForBestFit(), 27);
  ASSERT_EQ(mesh.size(), 12u);
  EXPECT_EQ(mesh[9].position.x - mesh[8].position.x, 27);

  std::string output;
  // The factor is not applied to each tag alike: 40 becomes 20, but the 20 stays instead of
  // dropping to 10. The return value is the largest size in the input, not in the output.
  EXPECT_EQ(text->FixQuadSize("<quad image=a size=40 width=2/><quad image=b size=20 width=1/>", -1,
                              0.5f, output),
            40);
  EXPECT_EQ(output, "<quad image=a size=20 width=2/><quad image=b size=20 width=1/>");
}

// Its glyphs are capped at the largest size, so its quads must be too.
TEST_F(TextMeshes, AShrinkTextFitsFromTheLargestGlyphSize) {
  std::vector<std::vector<UIVertex>> meshes;
  // Both limits must lead to the same mesh, so a maximum beyond the glyph limit may not change the
  // outcome of the search.
  for (const int largest : {MAX_GLYPH_SIZE, 1000}) {
    const Ref<ShrinkText> text = AddBestFit({100, 100}, 1, largest);
    text->SetText("田<quad image=a size=600 width=1/>");
    meshes.push_back(MeshOf(*text));
    EXPECT_LT(text->Generator().FontSizeUsedForBestFit(), 100);
  }
  ASSERT_EQ(meshes[0].size(), 8u);
  EXPECT_EQ(meshes[1], meshes[0]);
}

TEST_F(TextMeshes, AShrinkTextWithoutRichTextLeavesLiteralQuadTags) {
  const Ref<ShrinkText> text = AddBestFit({300, 60}, 10, 30, false);
  text->SetText("<quad image=a size=100 width=1/>");
  const std::vector<UIVertex> mesh = MeshOf(*text);

  // Parsed as a tag, this would be a single quad; as literal text it is 29 visible characters that
  // have to shrink to fit the box.
  EXPECT_LT(text->Generator().FontSizeUsedForBestFit(), 30);
  EXPECT_EQ(mesh.size(), 29u * 4);  // its characters but the spaces
}

TEST_F(TextMeshes, AnOutlineWidensAGlyphWithoutScalingIt) {
  const Ref<Text> text = Add<Text>();
  text->SetText("H");
  const std::vector<UIVertex> plain = MeshOf(*text);
  text->GetGameObject().AddComponent<TextOutline>()->m_OutlineWidth = 2;
  const UIVertex topLeft = MeshOf(*text).at(0);

  // Texture distance per unit of position, taken across the glyph's diagonal. Its signs follow the
  // texture's direction, so the same offset of (-2, 2) can be applied to both position and uv0.
  const Vector2 uvPerUnit =
      Vector2(plain[2].uv0 - plain[0].uv0) / Vector2(plain[2].position - plain[0].position);
  EXPECT_EQ(topLeft.position, plain[0].position + Vector3(-2, 2, 0));
  EXPECT_TRUE(
      Approximately(Vector2(topLeft.uv0), Vector2(plain[0].uv0) + uvPerUnit * Vector2(-2, 2)));
  // The second uv set carries the lower corner of the glyph's original texture area, which the
  // widened uv0 no longer gives.
  EXPECT_EQ(Vector2(topLeft.uv1), glm::min(Vector2(plain[0].uv0), Vector2(plain[2].uv0)));
  EXPECT_EQ(mCanvas->GetAdditionalShaderChannels(), AdditionalCanvasShaderChannels::ALL);
}

TEST_F(TextMeshes, AnAtlasRebuildRestartsATextUnlessItWasSwitchedOff) {
  const Ref<chatText> running = Add<chatText>();
  const Ref<chatText> stopped = Add<chatText>();
  const Ref<Text> outlined = Add<Text>();
  outlined->GetGameObject().AddComponent<TextOutline>();
  mRuntime.Frames(1);
  int restarts = 0;
  running->onDirtyMaterial = [&restarts] { ++restarts; };
  Font::textureRebuilt(nullptr);
  // Switched off after the rebuild was announced but before the restart is due, so the pending
  // restart must not enable them again.
  stopped->SetEnabled(false);
  outlined->SetEnabled(false);
  mRuntime.Frames(2);
  // The restart is delayed: two frames are too few, eight in total are enough.
  EXPECT_EQ(restarts, 0);
  mRuntime.Frames(6);
  EXPECT_GT(restarts, 0);
  EXPECT_FALSE(stopped->IsEnabled());
  EXPECT_FALSE(outlined->IsEnabled());
  // The handler refers to a local counter, so it is removed before that counter goes out of scope.
  running->onDirtyMaterial = nullptr;
}

TEST_F(TextMeshes, ARadarIsRedrawnOnlyWhenAsked) {
  const Ref<DrawImge> radar = Add<DrawImge>();
  EXPECT_NEAR(MeshOf(*radar).at(0).position.x, -47.55f, 0.01f);
  radar->SetRaidoVal(4, 0.5f);
  // The new value is stored but the old mesh stays until SetNativeVal, after which 50 * 0.5 = 25.
  EXPECT_EQ(MeshOf(*radar).at(4).position.y, 50);
  radar->SetNativeVal();
  EXPECT_EQ(MeshOf(*radar).at(4).position.y, 25);
}

}  // namespace
}  // namespace gannet
