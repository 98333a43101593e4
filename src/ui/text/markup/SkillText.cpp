/*
 * Turns a skill description into the text that is laid out and into the link data that clicks are
 * answered from. Parse works in a fixed order: links come out first and leave byte ranges, emoji
 * then become placeholders, and only the finished text is measured to turn the ranges into glyph
 * ranges. linesInfoList, linkNum and urlDic are refilled in the same call, since a link's index
 * ties the first two together and its number leads to the third. Layout is a separate path that
 * tries font sizes on the current text.
 */
#include "ui/text/markup/SkillText.h"

#include "platform/base/Numbers.h"
#include "platform/base/Utf.h"
#include "platform/ui/events/PointerEventData.h"
#include "ui/text/parsing/EmojiScan.h"
#include "ui/text/parsing/GlyphIndex.h"
#include "ui/text/parsing/Tags.h"

namespace gannet {
namespace {

constexpr int MAX_UNSIZED_CHARACTERS = 100000;

constexpr std::string_view addStr = "<Link{0}={1}/>";
constexpr std::string_view sizeTag = "<size={0}>{1}</size>";
// Steps out of the size tag that Parse puts around the whole text and back into it. For size 20 a
// placeholder gets "</size>" before it and "<size=20>" after it, so this format only balances
// inside sizeTag.
constexpr std::string_view replaceSizeTag = "</size>{1}<size={0}>";

// Where a link's text is in the text without link tags, in bytes.
struct LinkInfo {
  size_t startIndex = 0;
  size_t endIndex = 0;
  // The tag's digits, or -1 when they do not fit in 64 bits.
  int64_t number = 0;
};

struct UnlinkedText {
  std::string text;
  std::vector<LinkInfo> links;
  std::map<int, std::string> urls;
};

UnlinkedText TakeOutLinks(std::string_view str) {
  static const Pattern link_LinkRegex(R"((?s)<herf=([^>]+)>(.*?)</>)");
  UnlinkedText result;
  // References are first rewritten as numbered links, so that the second pass collects both kinds
  // in reading order. "a<herf=u>bc</>" becomes "a<Link1=bc/>", and then "abc" with the range 1 to
  // 3 and "u" under number 1.
  const std::string numbered =
      Rewrite(str, link_LinkRegex, [&](const Pattern::Match& match, std::string& output) {
        const int number = static_cast<int>(result.urls.size()) + 1;
        result.urls[number] = match.groups[1];
        output += fmt::format(addStr, number, match.groups[2]);
      });
  result.text = Rewrite(
      numbered, NumberedLinkTagPattern(), [&](const Pattern::Match& match, std::string& output) {
        const size_t start = output.size();
        output += match.groups[2];
        // Offsets are taken from the output, where earlier links have already lost their tags.
        result.links.push_back({start, output.size(), TryParseInt64(match.groups[1]).value_or(-1)});
      });
  return result;
}

}  // namespace

void SkillText::SetShowText(std::string_view val) {
  Show(isRun ? Parse(val) : std::string(val));
}

void SkillText::SetTextStr(std::string_view str) {
  changeIndex.clear();
  addOutLine = false;
  ShowUnparsed(str);
}

void SkillText::Test() {
  SetShowText(
      "召唤冰球砸向敌人，降低目标(<color=#00b62f>33%</color>/35%/38%/40%/43%)攻速与"
      "(<color=#00b62f>33%</color>/35%/38%/40%/43%)移速，驱散2种增益状态，并且有50%几率"
      "<Link27300702=冰冻/>目标(<color=#00b62f>2.3</color>/2.4/2.6/2.8/3)秒");
}

std::string SkillText::Parse(std::string_view str) {
  UnlinkedText unlinked = TakeOutLinks(RepairUtf8(str));
  // Without sizing both halves are empty, so the offsets below need no special case.
  const auto tag = changeStringSize ? EmojiScan::Wrapping::Of(sizeTag, setStringSize, false)
                                    : EmojiScan::Wrapping();
  EmojiScan scan = Scan(tag.before + unlinked.text + tag.after, changeStringSize);
  const GlyphIndex glyphs(scan.text, IsSupportRichText());
  CreateEmojiImages(scan, glyphs);

  urlDic = std::move(unlinked.urls);
  linkNum.clear();
  linesInfoList.clear();
  for (const LinkInfo& link : unlinked.links) {
    // Link offsets do not count the opening size tag, but the scan did read it. With "<size=20>",
    // which is 9 bytes, a link at byte 1 is looked up at byte 10.
    const GlyphRange span = glyphs.Between(scan.OffsetOf(tag.before.size() + link.startIndex),
                                           scan.OffsetOf(tag.before.size() + link.endIndex));
    // The entry is keyed by the link's first glyph, so a later link that starts at the same glyph
    // replaces it. linkNum still grows for both, which keeps the later indices right.
    linesInfoList[span.start] = {span.start, span.count, static_cast<int>(linkNum.size())};
    linkNum.push_back(link.number);
  }
  // A member of a local is not moved implicitly on return; without the move the text would be
  // copied.
  return std::move(scan.text);
}

EmojiScan SkillText::Scan(std::string_view bytes, bool isSized) const {
  if (isSized) {
    return {bytes, MAX_CHARACTERS, EmojiScan::Wrapping::Of(replaceSizeTag, setStringSize, false)};
  }
  return {bytes, MAX_UNSIZED_CHARACTERS};
}

std::string SkillText::RemoveLinkTag(std::string_view str) {
  return TakeOutLinks(str).text;
}

std::string SkillText::GenerateNewByte2(std::string_view oldByte) const {
  return Scan(oldByte, false).text;
}

std::string SkillText::GenerateChangeNewByte2(std::string_view oldByte) const {
  return Scan(oldByte, true).text;
}

// Sizes above the smallest are tried, from the largest down. A best fit that allows one size only
// is drawn at that size, since otherwise the text would never show what it holds. One that allows
// no size keeps the last layout.
void SkillText::_UseFitSettings() {
  TextGenerationSettings settings = GetGenerationSettings(GetRectTransform().GetRect().Size());
  const int lo = settings.resizeTextMinSize;
  const int hi = settings.resizeTextMaxSize;
  if (hi < lo) {
    return;
  }
  // The loop picks the size itself, so the generator must lay out at exactly fontSize.
  settings.resizeTextForBestFit = false;
  settings.fontSize = Clamp(hi, 1, MAX_GLYPH_SIZE);
  // The first size that is not tried. A range of 10 to 14 tries 14, 13, 12 and 11, while 12 to 12
  // gives 11 here and so tries 12 once.
  const int tooSmall = std::max(hi == lo ? lo - 1 : lo, 0);
  const size_t length = Utf16Length(GetText());
  // The size drops only after a layout that left characters out. If none fits, the generator keeps
  // the layout of the last size tried.
  do {
    Generator().Populate(GetText(), settings);
  } while (std::cmp_less(Generator().CharacterCountVisible(), length) &&
           --settings.fontSize > tooSmall);
}

void SkillText::OnPointerClick(PointerEventData& event) {
  if (const int link = HitLink(event.position, event.PressEventCamera()); link >= 0) {
    CallHandlerWith(LinkValue(link), event);
  }
}

// Gives the handler a string or a number: the url when urlDic knows the link's number, otherwise
// the number itself. <Link27300702=x/> in a text without references hands over 27300702.
Value SkillText::LinkValue(int index) const {
  if (!InRange(linkNum, index)) {
    return -1;
  }
  const std::string* url = Find(urlDic, static_cast<int>(linkNum[index]));
  return url ? Value(*url) : Value(linkNum[index]);
}

}  // namespace gannet
