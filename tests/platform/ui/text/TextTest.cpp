/*
 * Draws text through a canvas or a camera and compares pictures, as whole buffers or as the
 * colours of single pixels. The fixture's red square is the picture that must survive, while
 * Ideographs supplies glyphs that crowd the font's texture. The font is shared through
 * Font::Default, so requests made there touch the text already drawn.
 */
#include "platform/ui/text/Text.h"

#include "platform/base/Utf.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasFixture.h"
#include "platform/ui/text/TextMesh.h"

namespace gannet {
namespace {

class TextTest : public test::CanvasFixture {
protected:
  // A solid square in the middle of the screen.
  TextTest() {
    text = Add<Text>(*canvas);
    text->SetFontSize(60);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetText("<color=red>■</color>");
  }

  static std::string Ideographs(int count) {
    std::string characters;
    for (int i = 0; i < count; ++i) {
      AppendUtf8(characters, 0x4E00 + i);
    }
    return characters;
  }

  Ref<Text> text;
};

TEST_F(TextTest, KeepsItsPictureWhateverHappensToTheAtlas) {
  ASSERT_EQ(ColorsAt({{50, 50}, {5, 50}}), "f00 000");
  const std::vector<uint8_t> picture = Draw();
  int notices = 0;
  Font::textureRebuilt += [&](Font*) { ++notices; };
  Font::Default()->RequestCharactersInTexture(Ideographs(20), 300);
  EXPECT_TRUE(Draw() == picture) << "after growing";
  // This many glyphs at 512 do not fit the texture, so it is emptied; the next drawing brings back
  // just the square, hence a glyph count of 1.
  Font::Default()->RequestCharactersInTexture(Ideographs(120), 512);
  EXPECT_TRUE(Draw() == picture) << "after starting afresh";
  EXPECT_EQ(Font::Default()->GlyphCount(), 1);
  EXPECT_EQ(notices, 2);
  DestroyImmediate(Font::Default());
  EXPECT_TRUE(Draw() == picture) << "after the font was destroyed";
}

TEST_F(TextTest, MoreGlyphsThanFitAreReportedOnceAndThenLeftAlone) {
  // Overflow keeps the lines outside the box, so all 120 glyphs are asked for.
  text->SetVerticalOverflow(VerticalWrapMode::Overflow);
  text->SetText("<size=99999>" + Ideographs(120));
  runtime.Frames(3);
  EXPECT_EQ(runtime.TakeErrors().size(), 1u);
  const int version = Font::Default()->AtlasVersion();
  // A texture rebuilt in each frame would show as a new version.
  runtime.Frames(3);
  EXPECT_EQ(Font::Default()->AtlasVersion(), version);
}

TEST_F(TextTest, BadBytesAndMissingGlyphsAreVisible) {
  text->SetText("");
  const std::vector<uint8_t> empty = Draw();
  for (const char* bad : {"\xFF", "\U0010FFFF"}) {
    text->SetText(bad);
    EXPECT_FALSE(Draw() == empty);
  }
  EXPECT_THROW(Create<Font>("no font"), FormatException);
}

TEST_F(TextTest, IsRasterisedAtTheCanvasScaleButMeasuredInUnits) {
  text->SetText("田田");
  text->SetFontSize(20);
  canvas->SetScaleFactor(2);
  runtime.Frames(1);
  // 20 units at scale 2 are rasterised at 40 pixels, while widths and positions stay in units: two
  // ideographs make 40, the second starting 20 after the first.
  EXPECT_EQ(text->Generator().FontSizeUsedForBestFit(), 40);
  EXPECT_EQ(text->PreferredWidth(), 40);
  const VertexStream mesh = text->GetMesh();
  const auto vertices = mesh.Vertices();
  EXPECT_EQ(vertices[4].position.x - vertices[0].position.x, 20);

  int notices = 0;
  text->onDirtyVertices += [&] { ++notices; };
  text->SetText("田田");
  EXPECT_EQ(notices, 0);
}

TEST_F(TextTest, APixelPerfectCanvasKeepsGlyphsOnWholePixels) {
  canvas->SetPixelPerfect(true);
  const std::vector<uint8_t> picture = Draw();
  // A shift of 0.3 rounds back to the same pixel; without the rounding it changes the picture.
  text->GetTransform().Translate({0.3f, -0.3f, 0});
  EXPECT_TRUE(Draw() == picture);
  canvas->SetPixelPerfect(false);
  EXPECT_FALSE(Draw() == picture);
}

TEST_F(TextTest, AWorldTextIsSeenByCameras) {
  // Otherwise the fixture's red square would cover the middle.
  canvas->SetEnabled(false);
  const Ref<Camera> camera = Create<GameObject>()->AddComponent<Camera>();
  camera->GetTransform().SetPosition({0, 0, -10});
  camera->backgroundColor = Color::BLACK;
  const Ref<TextMesh> label = Create<GameObject>()->AddComponent<TextMesh>();
  label->SetText("■");
  label->SetFontSize(40);
  label->SetColor(Color::GREEN);
  label->SetAnchor(TextAnchor::MiddleCenter);
  EXPECT_EQ(ColorsAt({{50, 50}, {68, 32}}), "0f0 000");
  label->SetAnchor(TextAnchor::UpperLeft);
  // Anchored by its upper left corner, the square hangs below and to the right of the origin.
  EXPECT_EQ(ColorsAt({{48, 52}, {62, 32}}), "000 0f0");
}

}  // namespace
}  // namespace gannet
