#pragma once

#include "ui/text/markup/EmojiText.h"

namespace gannet {

// A chat line of at most 1,000 characters: emoji as codes such as "[$SMILE]" or as characters,
// colour and size tags, and links <Link=text/> of which the last one is live.
class chatText : public EmojiText {
public:
  chatText() : EmojiText(40) {}

  bool forceCallUpdate = false;  // kept for scripts

  void SetShowText(std::string_view val);

  // A text with a colour, size or link tag is shown without being parsed.
  void SetTextStr(std::string_view str);

  // Makes the images and the link for a text, without showing it.
  void CreateReallyStr(std::string_view str) { Parse(str); }

  static std::string ReplaceEmojiStr(std::string_view str);
  static std::string RemoveLinkTag(std::string_view str3);

  // Both replace emoji by placeholders; the second puts a size tag around each run of them.
  std::string GenerateNewByte2(std::string_view oldByte) const;
  std::string GenerateChangeNewByte2(std::string_view oldByte) const;

  bool IsRaycastLocationValid(Vector2 sp, Camera* camera) const { return HitLink(sp, camera) >= 0; }
  void OnPointerClick(PointerEventData& event) override;

private:
  bool HasOneLink() const override { return true; }
  bool RestartsLoadedImages() const override { return true; }

  // Gives the text to show.
  std::string Parse(std::string_view str);
  EmojiScan Scan(std::string_view bytes, bool sizesEmoji) const;
};

}  // namespace gannet
