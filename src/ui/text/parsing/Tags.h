#pragma once

#include <string>

#include "platform/base/Pattern.h"

// The tags that more than one text component reads. A pattern does not match across invalid UTF-8,
// so the components repair a text before they read it.
namespace gannet {

const Pattern& ColorTagPattern();         // <color=#hex>1</color>
const Pattern& SizeTagPattern();          // <size=digits>1</size>
const Pattern& LinkTagPattern();          // <Link=1/>
const Pattern& NumberedLinkTagPattern();  // <Link1=2/>

// Replaces every match, in one pass. `write(match, output)` appends what takes its place.
template <class Write>
std::string Rewrite(std::string_view text, const Pattern& pattern, Write write) {
  std::string output;
  size_t copied = 0;
  while (const std::optional<Pattern::Match> match = pattern.Find(text, copied)) {
    output += text.substr(copied, match->position - copied);
    write(*match, output);
    copied = match->End();
  }
  output += text.substr(copied);
  return output;
}

// Every match is replaced by its last group.
std::string Unwrap(std::string_view text, const Pattern& pattern);

std::string StripColorTags(std::string_view text);
std::string StripSizeTags(std::string_view text);

// A <quad image=name size=S width=W/> that the text generator takes as one. The views are into the
// searched text.
struct QuadTag {
  size_t position = 0;
  size_t length = 0;
  std::string_view image;
  std::optional<float> size;  // none for a percentage, which the generator ignores
  std::string_view width;
};

std::vector<QuadTag> FindQuadTags(std::string_view text);

}  // namespace gannet
