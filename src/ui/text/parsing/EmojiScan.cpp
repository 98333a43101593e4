/*
 * Copies a text one character at a time and puts a placeholder where ChatTextConfigMgr knows a
 * sprite. The constructor does all the work: it fills the text, the list of emoji and one offset
 * per source byte read, which OffsetOf later uses to carry positions over.
 */
#include "ui/text/parsing/EmojiScan.h"

#include <algorithm>
#include "platform/base/CompositeFormat.h"
#include "ui/text/parsing/ChatTextConfigMgr.h"

namespace gannet {
namespace {

// A continuation byte, or one above 0xF7, counts as a character of its own, so the scan moves on
// whatever the input.
size_t SequenceLength(char first) {
  const auto lead = static_cast<unsigned char>(first);
  if (lead < 0xC0 || lead > 0xF7) {
    return 1;
  }
  return lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

}  // namespace

EmojiScan::Wrapping EmojiScan::Wrapping::Of(std::string_view format, int size, bool joinsRuns) {
  const FormatArgument arguments[] = {int64_t{size}, std::string(REPLACE_DATA)};
  const std::string wrapped = CompositeFormat(format, arguments);
  // The format is filled with the placeholder itself and cut around it, so "<size=20>{1}</size>"
  // yields the two tags as before and after.
  const size_t middle = wrapped.find(REPLACE_DATA);
  return {wrapped.substr(0, middle), wrapped.substr(middle + REPLACE_DATA.size()), joinsRuns};
}

EmojiScan::EmojiScan(std::string_view source, int maxCharacters)
    : EmojiScan(source, maxCharacters, Wrapping()) {}

EmojiScan::EmojiScan(std::string_view source, int maxCharacters, const Wrapping& wrapping) {
  ChatTextConfigMgr& config = *ChatTextConfigMgr::Instance();
  const size_t expectedBytes =
      std::min(source.size(), maxCharacters * ChatTextConfigMgr::EMOJI_BYTES);
  text.reserve(expectedBytes);
  mOffsets.reserve(expectedBytes);
  bool isWrapped = false;
  for (int character = 0; character < maxCharacters && !source.empty(); ++character) {
    const std::string_view bytes = source.substr(0, SequenceLength(source.front()));
    source.remove_prefix(bytes.size());
    std::optional<std::string> spriteName = config.GetContainsKey(bytes);
    // Closed only when the next character is known: another emoji keeps the tag open if runs are
    // joined.
    if (isWrapped && !(spriteName && wrapping.joinsRuns)) {
      text += wrapping.after;
      isWrapped = false;
    }
    for (size_t i = 0; i < bytes.size(); ++i) {
      // Taken after a closing tag and before an opening one, so a range that starts at an emoji
      // includes its tag. Each byte of a character maps to the character's start.
      mOffsets.push_back(text.size());
    }
    if (!spriteName) {
      text += bytes;
      continue;
    }
    if (!std::exchange(isWrapped, true)) {
      text += wrapping.before;
    }
    emoji.push_back({character, text.size(), std::move(*spriteName)});
    text += REPLACE_DATA;
  }
  if (isWrapped) {
    text += wrapping.after;
  }
}

}  // namespace gannet
