#pragma once

#include "platform/scene/Behaviour.h"

namespace gannet {

class Image;
class Text;

// The parts of the loading screen that the asynchronous start shows. Any of them may be missing.
class GameLoading : public Behaviour {
public:
  Ref<Image> progress;  // a filled image
  Ref<Text> percent;
  Ref<Text> title;
  Ref<Text> version;
};

}  // namespace gannet
