#pragma once

#include "ui/text/markup/EmojiText.h"

namespace gannet {

// A skill's description, with emoji and any number of terms <herf=url>text</> and <LinkN=text/>.
// It takes the largest size of its best-fit range at which it fits, whether best fit is on or not.
class SkillText : public EmojiText {
public:
  SkillText() : EmojiText(24) {}

  void SetShowText(std::string_view val);

  // Shows the text without parsing it, and switches the outline of links off.
  void SetTextStr(std::string_view str);

  // Shows a sample.
  void Test();

  // Makes the images and the links for a text, without showing it.
  void CreateReallyStr(std::string_view str) { Parse(str); }

  static std::string RemoveLinkTag(std::string_view str);

  // Both replace emoji by placeholders; the second takes each out of the size tag around the text.
  std::string GenerateNewByte2(std::string_view oldByte) const;
  std::string GenerateChangeNewByte2(std::string_view oldByte) const;

  // The index of the link there, or -1.
  int IsRaycastLocationValid(Vector2 sp, Camera* camera) const { return HitLink(sp, camera); }
  void OnPointerClick(PointerEventData& event) override;

private:
  void LayOut() override { _UseFitSettings(); }
  bool ReportsMissingSprites() const override { return false; }
  void _UseFitSettings();

  // Gives the text to show.
  std::string Parse(std::string_view str);
  EmojiScan Scan(std::string_view bytes, bool isSized) const;
  Value LinkValue(int index) const;

  std::vector<int64_t> linkNum;       // by link index
  std::map<int, std::string> urlDic;  // by the number that a reference was given, from 1
};

}  // namespace gannet
