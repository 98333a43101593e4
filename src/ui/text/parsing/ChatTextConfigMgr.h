#pragma once

#include <optional>

#include "platform/base/OrderedMap.h"
#include "platform/types/Object.h"

namespace gannet {

// The emoji that texts draw as sprites: for each code, such as "[$SMILE]", a four-byte character
// and a sprite name. Scripts fill `Instance`, which is the only one that texts consult.
class ChatTextConfigMgr : public Bindable {
public:
  static constexpr size_t EMOJI_BYTES = 4;

  static const std::shared_ptr<ChatTextConfigMgr>& Instance();

  void SetKeyToByteLs(std::string_view key, uint8_t b1, uint8_t b2, uint8_t b3, uint8_t b4);
  void SetKeyForImageName(std::string_view key, std::string_view imageName);

  // The code's character, or the code itself when it has none.
  std::string GetEmojiString(std::string_view key) const;
  std::string_view GetEmojiStringBytes(std::string_view key) const;

  // The sprite name of the first code that was registered with these bytes.
  std::optional<std::string> GetContainsKey(std::string_view bs);

private:
  OrderedMap<std::string, std::string> emojiBytesMap;
  StringMap<std::string> emojiNameMap;

  // Empty from a change until the next look-up.
  StringMap<std::string> mCodeOfBytes;
};

}  // namespace gannet
