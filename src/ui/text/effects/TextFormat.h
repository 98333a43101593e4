#pragma once

#include "platform/scene/Behaviour.h"

namespace gannet {

// Which of the game's text styles an author chose for a text. The runtime only stores it.
class TextFormat : public Behaviour {
public:
  int m_format_index = 0;
  int m_color_index = 0;
  bool mSelectColor = false;
};

}  // namespace gannet
