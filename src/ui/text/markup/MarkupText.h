#pragma once

#include <map>

#include "platform/base/OrderedMap.h"
#include "platform/script/LuaHandles.h"
#include "platform/ui/canvas/CanvasUpdate.h"
#include "platform/ui/events/EventHandlers.h"
#include "platform/ui/text/Text.h"

namespace gannet {

class Camera;
class Image;
class Underline;

// Where the last mesh build found the room for an image, in the generator's pixels.
struct ChangeImageInfo {
  int index = 0;  // of its first placeholder glyph
  Vector2 pos{0};
  Vector2 size{0};

  std::string ToString() const;
};

// The glyphs of one link.
struct TempLinesInfo {
  int startIndex = 0;
  int count = 0;
  int index = 0;  // of the link
};

// The mesh, the child images and the links of the texts that read markup. A subclass parses, fills
// the tables and sets the text; this class draws from them. It owns the images and the handler.
class MarkupText : public Text, public IPointerClickHandler, public ICanvasElement {
public:
  // By the glyph index of the first placeholder.
  std::map<int, Ref<Image>> addIamge;
  std::map<int, ChangeImageInfo> changeList;

  // By `startIndex`.
  std::map<int, TempLinesInfo> linesInfoList;

  float outLineHight = 6;  // the thickness of underlines
  bool isRun = true;       // without it, markup is shown as it is

  // A negative key takes the handler away. `colTag` is the colour of the outline around links.
  void SetLinkOnClickFunc(int key, const LuaFunction& func, int param, bool addOutLine,
                          std::string_view colTag);

  // Puts the images where the last mesh build found room for them. It follows every build.
  void PlaceImages();

protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnPopulateMesh(VertexStream& mesh) override;

  // Fills the generator.
  virtual void LayOut();

  // Records each image's room with `MeasureImage`, and hides or removes its placeholders.
  virtual void TakeOutPlaceholders(std::vector<UIVertex>& glyphs) = 0;
  void MeasureImage(int index, std::span<const UIVertex> placeholders);

  // The size of an image whose first placeholder is so wide, in units.
  virtual Vector2 PlacedSize(int /*index*/, Vector2 room) const { return room; }

  // Whether all spans are underlined together. Otherwise the last span of each index is a link.
  virtual bool HasOneLink() const { return false; }

  // Whether a sprite that fails to load is an error.
  virtual bool ReportsMissingSprites() const { return true; }

  // Whether an image whose sprite has loaded has its object switched off and on again.
  virtual bool RestartsLoadedImages() const { return false; }

  // The image is transparent until it is placed and has its sprite, and it loses its colour again
  // when a later build finds no room for it.
  Ref<Image> CreateImage(int index, std::string_view spriteName);
  void DestroyImages();

  void Show(std::string_view shown);

  // Without images and links.
  void ShowUnparsed(std::string_view str);

  // The index of the link under a screen point, or -1.
  int HitLink(Vector2 sp, Camera* camera) const;

  // For numbered links: the handler also gets the position and the parameter.
  void CallHandlerWith(const Value& link, const PointerEventData& event) const;

  LuaFunction luaFunction;
  int luaCallFuncParam = -1;
  bool addOutLine = false;

private:
  struct LinkGlyphs {
    std::vector<UIVertex> all;
    OrderedMap<int, std::vector<UIVertex>> byIndex;
  };

  void Rebuild(CanvasStep step) override;
  void OnSpriteLoaded(int index, Image* img);
  void RefreshVisibility(int index, Image& image) const;

  LinkGlyphs CollectLinks(std::span<const UIVertex> drawn) const;
  void AddUnderlines(VertexStream& mesh, const LinkGlyphs& links,
                     std::vector<Underline>& underlines);
  void AddOutLine(VertexStream& mesh, std::span<const UIVertex> quads) const;
  void AddOutLineDir(VertexStream& mesh, std::span<const UIVertex> quads, Vector2 direction) const;

  void OnFontTextureRebuilt(Font* font);
  Task DoUpdateMat();

  Color outLineColor = Color::WHITE;
  OrderedMap<int, std::vector<Rect>> rects;  // by link index
  std::vector<int> mPlaced;                  // the keys of the images that have a room, ascending
  bool mCreatingImage = false;
};

}  // namespace gannet
