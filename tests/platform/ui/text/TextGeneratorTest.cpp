/*
 * Populates a TextGenerator and checks the quads, lines and character positions it returns. A test
 * adjusts the fixture's settings first, since they are handed over when the text is populated, by
 * Quads, LineStarts or the test itself. An ideograph is as wide as the font size, 20 unless
 * changed, which gives the expected widths. Indices count UTF-16 units, tags included.
 */
#include "platform/base/Geometry.h"
#include "platform/ui/text/TextGenerator.h"

#include <gtest/gtest.h>

#include "platform/base/Utf.h"
#include "platform/render/textures/Texture.h"
#include "platform/ui/text/RichText.h"
#include "support/Runtime.h"

namespace gannet {
namespace {

class TextGeneratorTest : public testing::Test {
protected:
  TextGeneratorTest() {
    settings.font = Font::Default();
    settings.fontSize = 20;
    settings.generationExtents = {2000, 2000};
    settings.pivot = {0, 1};
  }

  std::vector<Rect> Quads(std::string_view text) {
    generator.Populate(text, settings);
    const std::vector<UIVertex>& vertices = generator.Vertices();
    std::vector<Rect> quads;
    // Vertices go clockwise from the top left, so 3 is the quad's lowest corner and 1 its highest;
    // the other two are checked against them.
    for (size_t i = 0; i < vertices.size(); i += 4) {
      const Rect quad = Rect::MinMax(vertices[i + 3].position, vertices[i + 1].position);
      EXPECT_EQ(Vector2(vertices[i].position), Vector2(quad.x, quad.YMax()));
      EXPECT_EQ(Vector2(vertices[i + 2].position), Vector2(quad.XMax(), quad.y));
      quads.push_back(quad);
    }
    return quads;
  }

  std::vector<int> LineStarts(std::string_view text) {
    generator.Populate(text, settings);
    std::vector<int> starts;
    for (const TextLineInfo& line : generator.Lines()) {
      starts.push_back(line.startCharIdx);
    }
    return starts;
  }

  test::Runtime runtime;
  TextGenerationSettings settings;
  TextGenerator generator;
};

TEST_F(TextGeneratorTest, EveryCodePointButSpacesLineFeedsAndTagsGivesOneQuad) {
  // A tag that is not understood stays as text. In the last case the bad colour's 12 characters,
  // the bad size's 9 and a lone bracket make 22, while the b tag, though never closed, gives none.
  const std::pair<std::string_view, int> cases[] = {
      {"", 0},
      {" \n ", 0},
      {"a b\n田", 3},
      {"\t\r\u00A0\u3000\u200B", 5},
      {"😀\U0010FFFF", 2},
      {"\xFF\xE7\x94", 3},
      {"<color=#f00>a</color><color=red><b><i>b</i></b>", 2},
      {"</size><size=99999999999999999999999999999999999999999999>a<size=0>b", 2},
      {"<quad image=a size=0 width=0/><quad image=b size=50% width=1/>", 2},
      {"<u>a</u>", 8},
      {"<color=nope><size=-1><<b>", 22},
  };
  for (const auto& [text, count] : cases) {
    SCOPED_TRACE(text);
    const std::vector<Rect> quads = Quads(text);
    EXPECT_EQ(std::ssize(quads), count);
    EXPECT_EQ(CountGlyphs(text), count);
    EXPECT_EQ(generator.CharacterCountVisible(), std::ssize(ToUtf16(text)));
    for (const Rect& quad : quads) {
      EXPECT_GT(std::min(quad.width, quad.height), 0);
    }
  }
  settings.richText = false;
  EXPECT_EQ(Quads("<b>").size(), 3u);
}

TEST_F(TextGeneratorTest, ColourAndSizeAreSeparateStacks) {
  settings.color = {0, 0, 1, 0.5f};
  // The colour closes before the size opened inside it, so the second ideograph is blue again but
  // still 40 wide. Alpha comes from the settings: half of 255 is 128.
  const std::vector<Rect> quads = Quads("<color=#ff0000><size=40>田</color>田</size>田田");
  EXPECT_EQ(generator.Vertices()[0].color, (Color32{255, 0, 0, 128}));
  EXPECT_EQ(generator.Vertices()[4].color, (Color32{0, 0, 255, 128}));
  EXPECT_EQ(quads[1].x - quads[0].x, 40);
  EXPECT_EQ(quads[1].Size(), quads[0].Size());
  EXPECT_EQ(quads[3].x - quads[2].x, 20);
  EXPECT_NEAR(quads[0].width / quads[0].height, 1, 0.12);
}

TEST_F(TextGeneratorTest, InlineQuadsScaleAndMakeRoomInTheirLine) {
  settings.scaleFactor = 2;
  const std::vector<Rect> quads = Quads("<quad image=coin size=30 width=1.500/>田");
  EXPECT_EQ(quads[0].Size(), Vector2(90, 60));
  EXPECT_LE(quads[0].YMax(), 0);
  EXPECT_GE(quads[1].x, 90);
}

TEST_F(TextGeneratorTest, WrapsAtSpacesBetweenIdeographsAndInsideOverlongWords) {
  // 65 holds three ideographs of 20. Spaces at a break stay on the line they end, so the third
  // word begins at 10.
  settings.generationExtents.x = 65;
  EXPECT_EQ(LineStarts("aaa aaa   aaa"), (std::vector{0, 4, 10}));
  EXPECT_EQ(LineStarts("田田田，田田田"), (std::vector{0, 3, 6}));
  EXPECT_EQ(LineStarts("WWWWW"), (std::vector{0, 3}));
  // The emoji is 2 units and the tag 3, so the line feed is unit 5 and the next line starts at 6.
  EXPECT_EQ(LineStarts("😀<b>\n</b>"), (std::vector{0, 6}));
  EXPECT_GT(generator.Lines()[0].topY - generator.Lines()[1].topY, 20);
  // Even with no width a line takes one character, or the breaking would never advance.
  settings.generationExtents.x = 0;
  EXPECT_EQ(LineStarts("ab"), (std::vector{0, 1}));
}

TEST_F(TextGeneratorTest, CutOffLinesGiveNoQuadsAndEndTheVisibleCount) {
  settings.generationExtents = {45, 55};
  // Two ideographs fill a line and two lines fill the box. The visible count ends after the
  // fourth: 3 + 2 + 4 + 2 = 11.
  EXPECT_EQ(Quads("<b>田田</b>田田田田").size(), 4u);
  EXPECT_EQ(generator.CharacterCountVisible(), 11);
  EXPECT_EQ(generator.LineCount(), 2);
  settings.generationExtents.y = 5;
  EXPECT_TRUE(Quads("田").empty());
  EXPECT_EQ(generator.CharacterCountVisible(), 0);
}

TEST_F(TextGeneratorTest, ABoxOfThePreferredSizeHoldsTheWholeTextAtAnyScale) {
  const std::string_view text = "Gannet 田<size=31>big</size>\nsecond line ";
  for (const float scale : {0.37f, 1.0f, 1.3f, 2.7f}) {
    settings.scaleFactor = scale;
    // Preferred sizes are in pixels and extents in units, hence the division. A size that came out
    // too small would wrap or cut the text.
    settings.generationExtents.x = generator.GetPreferredWidth(text, settings) / scale;
    settings.generationExtents.y = generator.GetPreferredHeight(text, settings) / scale;
    EXPECT_EQ(std::ssize(Quads(text)), CountGlyphs(text));
    EXPECT_EQ(generator.LineCount(), 2);
  }
}

TEST_F(TextGeneratorTest, AlignsInsideTheBoxAndPlacesTheCaret) {
  settings.generationExtents = {100, 100};
  settings.pivot = {0.5f, 0.5f};
  settings.textAnchor = TextAnchor::LowerRight;
  generator.Populate("田<b></b>田", settings);
  const TextLineInfo line = generator.Lines()[0];
  EXPECT_EQ(line.topY - line.height, -50);
  ASSERT_EQ(generator.Characters().size(), 10u);
  // Two advances of 20 end at the right edge, 50, so they start at 10 and 30; index 9 is the caret
  // behind the text.
  EXPECT_EQ(generator.Characters()[0].cursorPos.x, 10);
  EXPECT_EQ(generator.Characters()[8].cursorPos.x, 30);
  EXPECT_EQ(generator.Characters()[9].cursorPos, Vector2(50, line.topY));
  settings.alignByGeometry = true;
  EXPECT_EQ(Quads("田田")[1].XMax(), 50);
}

TEST_F(TextGeneratorTest, BestFitChoosesTheLargestSizeThatFitsWithoutRasterising) {
  settings.resizeTextForBestFit = true;
  settings.generationExtents = {100, 40};
  settings.scaleFactor = 1.5f;
  generator.Populate("田田田田", settings);
  // The box is 150 by 60 pixels. Four ideographs at 37 take 148; at 38 they would take 152 and
  // wrap into two lines, too high for 60.
  EXPECT_EQ(generator.FontSizeUsedForBestFit(), 37);
  EXPECT_EQ(settings.font->GlyphCount(), 0);
  // Reading the vertices is what rasterises; four equal characters need one glyph.
  generator.Vertices();
  EXPECT_EQ(settings.font->GlyphCount(), 1);
}

TEST_F(TextGeneratorTest, TheAtlasGrowsWithoutMovingGlyphsAndGivesNotice) {
  Font& font = *settings.font;
  int notices = 0;
  Font::textureRebuilt += [&](Font*) { ++notices; };
  const auto pixelOfA = [&] {
    generator.Populate("A", settings);
    // UVs shrink as the texture grows, so the position is compared in pixels.
    return Vector2(generator.Vertices()[0].uv0) * static_cast<float>(font.GetTexture()->GetWidth());
  };
  const Vector2 before = pixelOfA();
  const int side = font.GetTexture()->GetWidth();
  font.RequestCharactersInTexture("一二三四五六七八九十甲乙丙丁戊己庚辛", 300);
  Font::AnnounceRebuiltTextures();
  EXPECT_GT(font.GetTexture()->GetWidth(), side);
  EXPECT_EQ(pixelOfA(), before);
  EXPECT_EQ(notices, 1);
}

TEST_F(TextGeneratorTest, MoreGlyphsThanTheLargestAtlasHoldsStillGiveTheirQuads) {
  std::string text;
  for (char32_t c = 0x4E00; c < 0x4E00 + 200; ++c) {
    AppendUtf8(text, c);
  }
  settings.fontSize = 100000;
  settings.verticalOverflow = VerticalWrapMode::Overflow;
  EXPECT_EQ(Quads(text).size(), 200u);
  EXPECT_LE(settings.font->GetTexture()->GetWidth(), 4096);
}

}  // namespace
}  // namespace gannet
