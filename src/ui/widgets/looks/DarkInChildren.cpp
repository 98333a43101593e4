/*
 * Darkens images, texts and raw images by a factor and later puts their remembered colours back.
 * Init collects them along with the nested switches; SetDark passes the state on to those, then
 * repaints its own three lists. Each colour list matches its list of graphics by index.
 */
#include "ui/widgets/looks/DarkInChildren.h"

#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/text/Text.h"

namespace gannet {

namespace {

template <class T>
std::vector<Color> ColorsOf(const std::vector<Ref<T>>& graphics) {
  std::vector<Color> colors;
  for (const Ref<T>& graphic : graphics) {
    // A missing graphic still gets an entry, or the colours after it would go to the wrong
    // graphics.
    colors.push_back(graphic ? graphic->GetColor() : Color::WHITE);
  }
  return colors;
}

template <class T>
void Paint(const std::vector<Ref<T>>& graphics, const std::vector<Color>& colors, float rate) {
  for (size_t i = 0; i < std::min(graphics.size(), colors.size()); ++i) {
    if (graphics[i]) {
      // Alpha is kept: at a rate of 0.5 a red of 0.8 becomes 0.4, with the same transparency.
      graphics[i]->SetColor((colors[i] * rate).WithAlpha(colors[i].a));
    }
  }
}

}  // namespace

void DarkInChildren::Init() {
  darkInChildrens.clear();
  _images = GetAllComponent<Image>(darkInChildrens);
  _texts = GetAllComponent<Text>(darkInChildrens);
  _rawImages = GetAllComponent<RawImage>(darkInChildrens);
  RememberColors();
  _init = true;
}

void DarkInChildren::RememberColors() {
  _imageColors = ColorsOf(_images);
  _textsColors = ColorsOf(_texts);
  _rawImagesColors = ColorsOf(_rawImages);
}

void DarkInChildren::SetDark(bool dark) {
  if (!_init) {
    return;
  }
  // The nested switches are told before the early return, so they follow even when this one's
  // state does not change.
  Drive(darkInChildrens, &DarkInChildren::SetDark, dark);
  if (std::exchange(_Dark, dark) == dark) {
    return;
  }
  if (dark) {
    // Colours are read again just before darkening, so changes made while light are restored
    // later. Reading them while dark would make the darkened colours the new originals.
    RememberColors();
  }
  const float factor = dark ? rate : 1;
  Paint(_images, _imageColors, factor);
  Paint(_texts, _textsColors, factor);
  Paint(_rawImages, _rawImagesColors, factor);
}

}  // namespace gannet
