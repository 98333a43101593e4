#pragma once

#include "platform/ui/graphics/Graphic.h"

namespace gannet {

// The running fades of graphics' tints, at most one to a graphic. They are kept apart from the
// graphics' tasks, which subclasses stop at will.
class TintFades {
public:
  static void Start(Graphic& graphic, Color target, float duration, bool ignoreTimeScale);
  static void Stop(Graphic& graphic);

  // Once a frame.
  static void Advance();
};

}  // namespace gannet
