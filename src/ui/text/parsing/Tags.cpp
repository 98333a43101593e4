/*
 * Holds the tag patterns that the text components share and the functions that strip or collect
 * such tags. Each pattern is built on the first call and reused after that.
 */
#include "ui/text/parsing/Tags.h"

#include "platform/base/Numbers.h"
#include "platform/ui/text/RichText.h"

namespace gannet {

const Pattern& ColorTagPattern() {
  // The lazy group ends at the first closing tag, and (?s) lets the text contain line feeds.
  static const Pattern s_ColorRegex(R"((?s)<color=#\w+>(.*?)</color>)");
  return s_ColorRegex;
}

const Pattern& SizeTagPattern() {
  static const Pattern s_SizeRegex(R"((?s)<size=\d+>(.*?)</size>)");
  return s_SizeRegex;
}

const Pattern& LinkTagPattern() {
  static const Pattern s_LinkRegex(R"((?s)<Link=(.*?)/>)");
  return s_LinkRegex;
}

const Pattern& NumberedLinkTagPattern() {
  // At least one digit is required, so "<Link=a/>" matches only LinkTagPattern and "<Link1=a/>"
  // only this one.
  static const Pattern s_LinkRegex(R"((?s)<Link(\d+)=(.*?)/>)");
  return s_LinkRegex;
}

std::string Unwrap(std::string_view text, const Pattern& pattern) {
  return Rewrite(text, pattern, [](const Pattern::Match& match, std::string& output) {
    // The last group is the visible text in each of the shared patterns, also in the numbered one,
    // where the digits come first.
    output += match.groups.back();
  });
}

std::string StripColorTags(std::string_view text) {
  return Unwrap(text, ColorTagPattern());
}

std::string StripSizeTags(std::string_view text) {
  return Unwrap(text, SizeTagPattern());
}

std::vector<QuadTag> FindQuadTags(std::string_view text) {
  static const Pattern s_ImageRegex(
      R"(<quad image=([^<>]+?) size=(\d*\.?\d+%?) width=(\d*\.?\d+%?)/>)");
  std::vector<QuadTag> tags;
  for (const auto& [position, groups] : s_ImageRegex.FindAll(text)) {
    // The generator draws an overlong tag as text.
    if (CountGlyphs(groups[0]) == 1) {
      tags.push_back({position, groups[0].size(), groups[1], TryParseFloat(groups[2]), groups[3]});
    }
  }
  return tags;
}

}  // namespace gannet
