#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gannet {

// U+7530, which is square and one em wide. It keeps the room of an image in a laid-out text.
constexpr std::string_view REPLACE_DATA = "\xE7\x94\xB0";

// A copy of a text in which a placeholder stands for each configured emoji. Characters are told by
// their first byte alone, so any bytes may be scanned.
class EmojiScan {
public:
  // Tags that go around each placeholder, or around each run of them.
  struct Wrapping {
    std::string before;
    std::string after;
    bool joinsRuns = false;

    // From a format in which {0} is the size and {1} the placeholders.
    static Wrapping Of(std::string_view format, int size, bool joinsRuns);
  };

  struct Emoji {
    int character = 0;  // in the source
    size_t offset = 0;  // of its placeholder in `text`
    std::string spriteName;
  };

  // What follows the first `maxCharacters` is left out.
  EmojiScan(std::string_view source, int maxCharacters, const Wrapping& wrapping);
  EmojiScan(std::string_view source, int maxCharacters);

  // Where a byte offset of the source is in `text`.
  size_t OffsetOf(size_t sourceOffset) const {
    return sourceOffset < mOffsets.size() ? mOffsets[sourceOffset] : text.size();
  }

  std::string text;
  std::vector<Emoji> emoji;

private:
  std::vector<size_t> mOffsets;
};

}  // namespace gannet
