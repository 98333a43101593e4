/*
 * Keeps two tables keyed by emoji code, one with the character's bytes and one with the sprite
 * name. Scanning needs the opposite direction, so an index from bytes to code is built on the
 * first look-up after a change of bytes.
 */
#include "ui/text/parsing/ChatTextConfigMgr.h"

#include "platform/base/Utf.h"

namespace gannet {

const std::shared_ptr<ChatTextConfigMgr>& ChatTextConfigMgr::Instance() {
  static const auto instance = std::make_shared<ChatTextConfigMgr>();
  return instance;
}

void ChatTextConfigMgr::SetKeyToByteLs(std::string_view key, uint8_t b1, uint8_t b2, uint8_t b3,
                                       uint8_t b4) {
  const uint8_t bytes[EMOJI_BYTES] = {b1, b2, b3, b4};
  emojiBytesMap[std::string(key)].assign(std::begin(bytes), std::end(bytes));
  // The code may have had other bytes before, which the index would still lead to it. Names need
  // no such reset, since they are looked up by code each time.
  mCodeOfBytes.clear();
}

void ChatTextConfigMgr::SetKeyForImageName(std::string_view key, std::string_view imageName) {
  emojiNameMap[std::string(key)] = imageName;
}

std::string ChatTextConfigMgr::GetEmojiString(std::string_view key) const {
  return RepairUtf8(GetEmojiStringBytes(key));
}

std::string_view ChatTextConfigMgr::GetEmojiStringBytes(std::string_view key) const {
  const std::string* bytes = Find(emojiBytesMap, key);
  // The view points into the table or into the caller's key, so it must not outlive either.
  return bytes ? *bytes : key;
}

std::optional<std::string> ChatTextConfigMgr::GetContainsKey(std::string_view bs) {
  // Every entry has four bytes, so shorter characters are turned away before the index is touched.
  if (bs.size() != EMOJI_BYTES) {
    return std::nullopt;
  }
  if (mCodeOfBytes.empty()) {
    for (const auto& [code, bytes] : emojiBytesMap) {
      mCodeOfBytes.try_emplace(bytes, code);
    }
  }
  const std::string* code = Find(mCodeOfBytes, bs);
  const std::string* name = code ? Find(emojiNameMap, *code) : nullptr;
  return name ? std::optional(*name) : std::nullopt;
}

}  // namespace gannet
