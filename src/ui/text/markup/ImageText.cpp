/*
 * Shows a text whose images stand on runs of placeholder characters. SetShowText runs the steps in
 * order: CreateReallyStr strips the tags, cuts the text into content_s and moves broken images to
 * new lines; CreateImgNode makes the child images; CreateLikeInfo finds the link; Show comes last.
 * The later steps read content_s as the first one left it. At each mesh build TakeOutPlaceholders
 * uses imgNodeDic to measure the runs and cut them out of the glyphs, and PlacedSize fits each
 * image to the size at which the text was drawn.
 */
#include "ui/text/markup/ImageText.h"

#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/base/Utf.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/graphics/Image.h"
#include "ui/text/links/Underline.h"
#include "ui/text/parsing/EmojiScan.h"
#include "ui/text/parsing/GlyphIndex.h"
#include "ui/text/parsing/SpriteSizes.h"
#include "ui/text/parsing/Tags.h"

namespace gannet {
namespace {

const Vector2 DEFAULT_SPRITE_SIZE(70, 20);

// Each run moves one image, and an image is moved once at most.
constexpr int MAX_FIT_RUNS = 1001;

// In ems, and far beyond any screen.
constexpr int MAX_RUN_LENGTH = 256;

// The ink of a placeholder is narrower than its em.
constexpr float INK_TO_EM = 1.1f;

// Added to the font size for fitting in a rectangle that has no height yet.
constexpr float SPARE_HEIGHT = 4;

// The lazy group ends at the first closing bracket, so two tags in a row give two matches. The s
// flag lets a name run over a line break.
const Pattern& ImageTagPattern() {
  static const Pattern s_ImageRegex(R"((?s)<Image=(.*?)>)");
  return s_ImageRegex;
}

float MiddleOf(std::span<const UIVertex, QUAD_VERTICES> quad) {
  return (quad[0].position.y + quad[2].position.y) / 2;
}

// Nothing unless there is a run and all of it is there.
std::span<const UIVertex> WholeRun(std::span<const UIVertex> glyphs, int first, int count) {
  const auto run = QuadRange(glyphs, first, count);
  return run.size() == count * QUAD_VERTICES ? run : run.first(0);
}

}  // namespace

void ImageText::SetShowText(std::string_view val) {
  if (!isRun) {
    Show(val);
    return;
  }
  const std::string text = RepairUtf8(val);
  const std::string shown = CreateReallyStr(text);
  CreateImgNode();
  // Takes the text with its tags, since the link tags are already gone from the shown one.
  CreateLikeInfo(text);
  Show(shown);
}

void ImageText::SetTextStr(std::string_view str) {
  const std::string text = RepairUtf8(str);
  if (ColorTagPattern().Find(text) || SizeTagPattern().Find(text) || ImageTagPattern().Find(text) ||
      NumberedLinkTagPattern().Find(text)) {
    // Without entries here, the next mesh build cuts no glyphs out of the raw text.
    imgNodeDic.clear();
    ShowUnparsed(str);
  } else {
    SetShowText(str);
  }
}

std::string ImageText::CreateReallyStr(std::string_view str) {
  linkNum.clear();
  // Links are unwrapped before the text is cut, so an image inside a link still becomes a segment.
  // A number that does not parse is kept as -1, which keeps linkNum in step with the order of the
  // links.
  const std::string unlinked =
      Rewrite(StripSizeTags(StripColorTags(str)), NumberedLinkTagPattern(),
              [this](const Pattern::Match& match, std::string& output) {
                linkNum.push_back(TryParseInt64(match.groups[1]).value_or(-1));
                output += match.groups[2];
              });
  content_s = CutIntoSegments(unlinked);
  // Each call adds one line break at most, and that shifts all that follows, so the text is laid
  // out afresh for the next.
  for (int run = 0; run < MAX_FIT_RUNS; ++run) {
    if (GetStrIsBatterFit() <= 0) {
      break;
    }
  }
  return JoinSegments();
}

// Text and images alternate, with text first and last.
std::vector<ImageText::Content_info> ImageText::CutIntoSegments(std::string_view text) const {
  // With n images there are 2n + 1 segments, since adjacent tags get an empty text between them.
  // The fitting relies on this: it adds its line break to the text segment before an image.
  std::vector<Content_info> segments;
  size_t taken = 0;
  for (const Pattern::Match& tag : ImageTagPattern().FindAll(text)) {
    segments.emplace_back().txt = text.substr(taken, tag.position - taken);
    segments.push_back(ImageSegment(tag.groups[1]));
    taken = tag.End();
  }
  segments.emplace_back().txt = text.substr(taken);
  return segments;
}

ImageText::Content_info ImageText::ImageSegment(std::string_view spriteName) const {
  const Vector2 room = GetSpriteShowSize(spriteName);
  Content_info segment;
  segment.isImg = true;
  segment.spriteName = spriteName;
  // Scales a sprite down to one em in height, never up. With the default room of 70 x 20 and an em
  // of 16, the scale is 0.8, the width 56, and 56 / 16 = 3.5 gives 4 placeholders.
  segment.scale = room.y > EmSize() ? EmSize() / room.y : 1;
  segment.size = GetSpriteSize(spriteName);
  const int length = std::min(CeilToInt(room.x * segment.scale / EmSize()), MAX_RUN_LENGTH);
  for (int i = 0; i < length; ++i) {
    segment.txt += REPLACE_DATA;
  }
  return segment;
}

float ImageText::EmSize() const {
  const Ref<Font> font = GetFont();
  return static_cast<float>(GetFontSize() > 0 ? GetFontSize()
                            : font            ? font->FontSize()
                                              : Font::DEFAULT_SIZE);
}

std::string ImageText::JoinSegments() const {
  std::string joined;
  for (const Content_info& segment : content_s) {
    joined += segment.txt;
  }
  return joined;
}

// `joined` must be what JoinSegments gives for the present segments, because the byte offsets are
// counted from their lengths. Text segments get a count of 0, by which the other methods pass over
// them.
void ImageText::IndexSegments(std::string_view joined) {
  const GlyphIndex glyphs(joined, IsSupportRichText());
  size_t offset = 0;
  for (Content_info& segment : content_s) {
    const GlyphRange range = glyphs.Between(offset, offset + segment.txt.size());
    segment.startIndex = range.start;
    segment.count = segment.isImg ? range.count : 0;
    offset += segment.txt.size();
  }
}

int ImageText::GetStrIsBatterFit() {
  if (std::ranges::none_of(content_s, &Content_info::isImg)) {
    return -1;
  }
  const std::string joined = JoinSegments();
  IndexSegments(joined);
  Vector2 extents = GetRectTransform().GetRect().Size();
  // A text that has no width yet has no lines to fit.
  if (extents.x <= 0) {
    return -1;
  }
  extents.y = extents.y <= 1 ? EmSize() + SPARE_HEIGHT : extents.y;
  TextGenerationSettings settings = GetGenerationSettings(extents);
  // Lines below the rectangle must still be generated, or the images on them could not be checked.
  settings.verticalOverflow = VerticalWrapMode::Overflow;
  TextGenerator& generator = LayoutGenerator();
  generator.Populate(joined, settings);

  const std::vector<UIVertex>& glyphs = generator.Vertices();
  const auto emInPixels = static_cast<float>(generator.FontSizeUsedForBestFit());
  // A run is broken when its first and last placeholder differ in height by more than the font
  // size in use. The indices are out of date once a line break is added, so the method returns at
  // once.
  for (size_t i = 1; i < content_s.size(); ++i) {
    const auto run = WholeRun(glyphs, content_s[i].startIndex, content_s[i].count);
    // An image that already starts its line is wider than the line, and moving it cannot help.
    if (!run.empty() && !content_s[i - 1].txt.ends_with('\n') &&
        std::abs(MiddleOf(run.first<QUAD_VERTICES>()) - MiddleOf(run.last<QUAD_VERTICES>())) >
            emInPixels) {
      content_s[i - 1].txt += '\n';
      return content_s[i].startIndex;
    }
  }
  return -1;
}

void ImageText::CreateImgNode() {
  DestroyImages();
  // The fitting indexes the segments before it adds a line break, so its indices may be behind the
  // text.
  IndexSegments(JoinSegments());
  imgNodeDic.clear();
  // Runs over a copy, so a change to content_s while images are being made cannot upset the loop.
  for (const Content_info& segment : std::vector(content_s)) {
    if (segment.count == 0) {
      continue;
    }
    imgNodeDic[segment.startIndex] = segment;
    if (Image* image = CreateImage(segment.startIndex, segment.spriteName)) {
      image->GetRectTransform().SetLocalScale(Vector3(segment.scale));
      image->GetRectTransform().SetSizeDelta(segment.size);
    }
  }
}

void ImageText::CreateLikeInfo(std::string_view str) {
  linesInfoList.clear();
  const std::vector<Pattern::Match> links = NumberedLinkTagPattern().FindAll(str);
  if (links.empty()) {
    return;
  }
  IndexSegments(JoinSegments());
  const GlyphSearch search(links.back().groups[2], IsSupportRichText(), GlyphSearch::Spaces::Match);
  int placeholders = 0;
  for (const Content_info& segment : content_s) {
    placeholders += segment.count;
    if (const GlyphRange link = segment.isImg ? GlyphRange() : search.FindIn(segment.txt);
        link.start >= 0) {
      // The spans index the glyphs that are left once the placeholders are cut out. For a segment
      // that starts at glyph 6 after 4 placeholders, a link at its glyph 1 starts at 6 - 4 + 1 =
      // 3.
      const int start = segment.startIndex - placeholders + link.start;
      linesInfoList[start] = {start, link.count};
    }
  }
}

// What is left of a run that was cut off is taken out too, but gives its image no room.
void ImageText::TakeOutPlaceholders(std::vector<UIVertex>& glyphs) {
  std::vector<UIVertex> drawn;
  int next = 0;
  const auto keep = [&](int count) {
    const auto kept = QuadRange(glyphs, next, count);
    drawn.insert(drawn.end(), kept.begin(), kept.end());
  };
  // Copies the glyphs between the runs. For a run of 4 at glyph 2, glyphs 0 and 1 are kept and
  // `next` becomes 6. This works because the map is in ascending order.
  for (const auto& [start, image] : imgNodeDic) {
    if (const auto run = WholeRun(glyphs, start, image.count); !run.empty()) {
      MeasureImage(start, run);
    }
    keep(start - next);
    next = start + image.count;
  }
  keep(std::numeric_limits<int>::max());
  glyphs.swap(drawn);
}

Vector2 ImageText::PlacedSize(int index, Vector2 room) const {
  const Content_info* image = Find(imgNodeDic, index);
  // `room.x` is the drawn width of one placeholder, so the image shrinks along with the text. With
  // an em of 20 and a width of 18 the factor is 0.99, and 70 x 20 becomes 69.3 x 19.8.
  return image ? image->size * (room.x / EmSize() * INK_TO_EM) : room;
}

Vector2 ImageText::GetSpriteShowSize(std::string_view name) {
  return FindSpriteShowSize(name).value_or(DEFAULT_SPRITE_SIZE);
}

Vector2 ImageText::GetSpriteSize(std::string_view name) {
  return FindSpriteSize(name).value_or(DEFAULT_SPRITE_SIZE);
}

int ImageText::RemoveStringChar(std::string& str, std::string_view rp) {
  // An empty `rp` would make the division below one by zero. Otherwise the count comes from the
  // lost length: taking "ab" out of "abcab" leaves 1 of 5 bytes, and 4 / 2 = 2.
  if (rp.empty()) {
    return 0;
  }
  const size_t before = str.size();
  str = Replace(str, rp, "");
  return static_cast<int>((before - str.size()) / rp.size());
}

std::string ImageText::ReplaceImageStr(std::string_view str) const {
  return Rewrite(str, ImageTagPattern(), [this](const Pattern::Match& tag, std::string& output) {
    output += ImageSegment(tag.groups[1]).txt;
  });
}

std::string ImageText::RemoveLinkTag(std::string_view str) {
  return Unwrap(str, NumberedLinkTagPattern());
}

void ImageText::OnPointerClick(PointerEventData& event) {
  if (const int link = HitLink(event.position, event.PressEventCamera()); link >= 0) {
    CallHandlerWith(InRange(linkNum, link) ? linkNum[link] : -1, event);
  }
}

}  // namespace gannet
