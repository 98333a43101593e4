/*
 * Turns a chat line into the text to show, its emoji images and at most one clickable link. Parse
 * replaces emoji codes by characters, unwraps the links while remembering the last one's wording,
 * and swaps configured emoji for placeholders. The link's place is then found by searching the
 * finished text for that wording, so no offsets are carried through the steps. A click on it calls
 * the script function with the stored parameter.
 */
#include "ui/text/markup/chatText.h"

#include "platform/base/Utf.h"
#include "platform/ui/events/PointerEventData.h"
#include "ui/text/parsing/ChatTextConfigMgr.h"
#include "ui/text/parsing/EmojiScan.h"
#include "ui/text/parsing/GlyphIndex.h"
#include "ui/text/parsing/Tags.h"

namespace gannet {
namespace {

// For size 20, two neighbouring emoji become one "<size=20>" and "</size>" pair around two
// placeholders.
constexpr std::string_view replaceSizeTag = "<size={0}>{1}</size>";

}  // namespace

void chatText::SetShowText(std::string_view val) {
  Show(isRun ? Parse(val) : std::string(val));
}

void chatText::SetTextStr(std::string_view str) {
  // The repaired copy serves the tag check only, and both branches pass on the original.
  const std::string text = RepairUtf8(str);
  if (ColorTagPattern().Find(text) || SizeTagPattern().Find(text) || LinkTagPattern().Find(text)) {
    changeIndex.clear();
    ShowUnparsed(str);
  } else {
    SetShowText(str);
  }
}

std::string chatText::Parse(std::string_view str) {
  std::optional<std::string> lastLink;
  // Codes are replaced before links are unwrapped, so a code inside a link is already a character
  // when the wording is remembered. Each match overwrites lastLink, but the text of every link
  // goes to the output.
  const std::string unlinked =
      Rewrite(ReplaceEmojiStr(RepairUtf8(str)), LinkTagPattern(),
              [&lastLink](const Pattern::Match& link, std::string& output) {
                output += lastLink.emplace(link.groups[1]);
              });
  EmojiScan scan = Scan(unlinked, changeStringSize);
  CreateEmojiImages(scan, GlyphIndex(scan.text, IsSupportRichText()));
  linesInfoList.clear();
  if (lastLink) {
    // Emoji in the link are looked for as the placeholders that stand for them.
    const GlyphSearch search(Scan(*lastLink, false).text, IsSupportRichText(),
                             GlyphSearch::Spaces::Match);
    const GlyphRange link = search.FindIn(scan.text);
    linesInfoList[link.start] = {link.start, link.count};
  }
  return std::move(scan.text);
}

EmojiScan chatText::Scan(std::string_view bytes, bool sizesEmoji) const {
  using Wrapping = EmojiScan::Wrapping;
  return {bytes, MAX_CHARACTERS,
          sizesEmoji ? Wrapping::Of(replaceSizeTag, setStringSize, true) : Wrapping()};
}

std::string chatText::ReplaceEmojiStr(std::string_view str) {
  // A code is upper-case letters only, so "[$smile]" stays as it is. So does a code without
  // configured bytes, because GetEmojiString then returns the code itself.
  static const Pattern s_ReplaceRegex(R"(\[\$[A-Z]+\])");
  return Rewrite(str, s_ReplaceRegex, [](const Pattern::Match& code, std::string& output) {
    output += ChatTextConfigMgr::Instance()->GetEmojiString(code.groups[0]);
  });
}

std::string chatText::RemoveLinkTag(std::string_view str3) {
  return Unwrap(str3, LinkTagPattern());
}

std::string chatText::GenerateNewByte2(std::string_view oldByte) const {
  return Scan(oldByte, false).text;
}

std::string chatText::GenerateChangeNewByte2(std::string_view oldByte) const {
  return Scan(oldByte, true).text;
}

void chatText::OnPointerClick(PointerEventData& event) {
  if (IsRaycastLocationValid(event.position, event.PressEventCamera())) {
    luaFunction.Call(luaCallFuncParam);
  }
}

}  // namespace gannet
