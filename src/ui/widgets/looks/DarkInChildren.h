#pragma once

#include "platform/base/Color.h"
#include "ui/widgets/looks/SubtreeSwitch.h"

namespace gannet {

class Image;
class RawImage;
class Text;

// Darkens the colours of a subtree and restores them. The subtree is collected when its template is
// read; a switch added later does nothing before `Init`.
class DarkInChildren : public SubtreeSwitch {
public:
  void Init();
  void SetDark(bool dark);

  float rate = 0.5f;

  // What `Init` has collected, and the state. Copies carry them.
  std::vector<Ref<Image>> _images;
  std::vector<Ref<Text>> _texts;
  std::vector<Ref<RawImage>> _rawImages;
  std::vector<Color> _imageColors;
  std::vector<Color> _textsColors;
  std::vector<Color> _rawImagesColors;
  std::vector<Ref<DarkInChildren>> darkInChildrens;
  bool _Dark = false;
  bool _init = false;

protected:
  void OnAuthored() override { Init(); }

private:
  void RememberColors();
};

}  // namespace gannet
