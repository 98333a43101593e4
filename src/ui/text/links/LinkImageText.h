#pragma once

#include "platform/scene/Event.h"
#include "platform/ui/canvas/CanvasUpdate.h"
#include "platform/ui/events/EventHandlers.h"
#include "ui/text/effects/ShrinkText.h"
#include "ui/text/parsing/Tags.h"

namespace gannet {

class Image;
class Sprite;

// A text with images for its quad tags and links written <a href=name>text</a>, which also reports
// presses on itself. The images are child objects, which it reuses from one text to the next.
class LinkImageText : public ShrinkText,
                      public IPointerClickHandler,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerExitHandler,
                      public ICanvasElement {
public:
  using HrefClickEvent = Event<std::string>;
  using HrefPressEvent = Event<int>;

  // What `m_onPressed` tells.
  enum PressPhase : int { PRESS_DOWN, PRESS_HELD, PRESS_UP, PRESS_EXIT };

  // Kept for scripts; the component loads through image nodes.
  static inline Callback<Ref<Sprite>(std::string)> funLoadSprite;

  // Seconds before a held press is first reported, and between the reports.
  float delay = 0.5f;
  float interval = 0.1f;

  HrefClickEvent m_OnHrefClick;
  HrefPressEvent m_onPressed;

  // In place of the listeners so far.
  void SetHrefClick(const HrefClickEvent::Handler& call);

  void SetVerticesDirty() override;
  float PreferredWidth() override;
  float PreferredHeight() override;

  void OnPointerClick(PointerEventData& event) override;
  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData&) override { EndPress(PRESS_UP); }
  void OnPointerExit(PointerEventData&) override { EndPress(PRESS_EXIT); }

  // Reads the text and, unless the component is switched off, brings the images in line with it.
  void UpdateQuadImage();

  // Each link tag becomes its text, and the links are taken as the component's.
  virtual std::string GetOutputText(std::string_view text);
  virtual std::string GetPureColorText(std::string_view text) { return StripColorTags(text); }
  virtual std::string GetPureSizeText(std::string_view text) { return StripSizeTags(text); }
  virtual std::string GetPureEscapeText(std::string_view text);
  static int CharCount(std::string_view str, char ch);

  // Fits the image's texture into a square of `size`, and gives its width over its height.
  static float FixImageRatio(float size, float ratio, Image* img, Vector2& sizeDelta);

protected:
  void OnPopulateMesh(VertexStream& mesh) override;
  void OnDisable() override;

private:
  struct HrefInfo {
    int startIndex = 0;  // the first and the last vertex of its glyphs
    int endIndex = 0;
    std::string name;
    std::vector<Rect> boxes;  // one for each text line
  };

  struct InlineImage {
    std::string spriteName;
    float size = 0;
    float ratio = 1;
    int glyph = 0;
    std::optional<Rect> room;  // in the last mesh; none when it was cut off
  };

  void Update() override;
  void Rebuild(CanvasStep step) override;

  void Parse();
  Ref<Image> PooledImage(size_t index);
  void ShowImage(size_t index, bool isNewText);
  void SizeImage(size_t index);
  void OnSpriteLoaded(Image* img);
  void ReleaseSurplusImages();
  void AddUnderlines(VertexStream& mesh) const;
  void EndPress(PressPhase phase);

  std::string m_OutputText;
  std::string mParsedText;
  bool mParsedAsRichText = true;
  bool mImagesOutdated = true;
  std::vector<InlineImage> mImages;
  std::vector<Ref<Image>> m_ImagesPool;
  std::vector<HrefInfo> m_HrefInfos;

  bool isDown = false;
  float firstIsDownTime = 0;
  float lastIsDownTime = 0;
};

}  // namespace gannet
