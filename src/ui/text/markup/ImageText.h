#pragma once

#include "ui/text/markup/MarkupText.h"

namespace gannet {

// A text with sprites <Image=name> and links <LinkN=text/>. It drops colour and size tags. Only
// its last link is live, and that reports the number of the first.
class ImageText : public MarkupText {
public:
  void SetShowText(std::string_view val);

  // A text with any of the tags is shown without being parsed.
  void SetTextStr(std::string_view str);

  // The steps of `SetShowText`. The first cuts the text into segments and gives the text to show.
  std::string CreateReallyStr(std::string_view str);
  void CreateImgNode();
  void CreateLikeInfo(std::string_view str);

  // Moves the first image that would be broken over two lines to the next line, and gives its glyph
  // index; -1 when there is none.
  int GetStrIsBatterFit();

  // The room kept for a sprite, and its own size; 70 x 20 for one that the scripts do not list.
  static Vector2 GetSpriteShowSize(std::string_view name);
  static Vector2 GetSpriteSize(std::string_view name);

  // Gives the number of occurrences that it removed.
  static int RemoveStringChar(std::string& str, std::string_view rp);
  std::string ReplaceImageStr(std::string_view str) const;
  static std::string RemoveLinkTag(std::string_view str);

  // The index of the link there, or -1.
  int IsRaycastLocationValid(Vector2 sp, Camera* camera) const { return HitLink(sp, camera); }
  void OnPointerClick(PointerEventData& event) override;

private:
  // A stretch of the shown text: plain text, or the run of placeholders for one image.
  struct Content_info {
    std::string txt;
    bool isImg = false;
    std::string spriteName;
    float scale = 1;
    Vector2 size{0};     // of the child image as it is made
    int startIndex = 0;  // the glyph index
    int count = 0;       // of the placeholders that are drawn as glyphs
  };

  void TakeOutPlaceholders(std::vector<UIVertex>& glyphs) override;
  Vector2 PlacedSize(int index, Vector2 room) const override;

  Content_info ImageSegment(std::string_view spriteName) const;
  std::vector<Content_info> CutIntoSegments(std::string_view text) const;
  std::string JoinSegments() const;
  void IndexSegments(std::string_view joined);
  float EmSize() const;

  std::vector<Content_info> content_s;
  std::map<int, Content_info> imgNodeDic;  // by `startIndex`
  std::vector<int64_t> linkNum;            // by link index
};

}  // namespace gannet
