#pragma once

#include "platform/ui/text/Text.h"

namespace gannet {

// Rolls the number in a text from one value to another.
class JumpNumber final : public Behaviour {
public:
  Ref<Text> text;

  // It takes the place of a running roll.
  void ShowJumpNumber(std::string_view preString, double start, double end, float jumpTime,
                      float delayTime);

private:
  Task Roll(std::string preString, double start, double end, float jumpTime, float delayTime);

  Task mJumpNumberCo;
};

}  // namespace gannet
