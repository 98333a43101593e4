#pragma once

#include "platform/scene/Behaviour.h"

namespace gannet {

class Text;

// Reveals `showText` in the text of its object, a character at a time, for as long as it is
// enabled. With nothing to show at its start it takes over what the text holds.
class Typewriter : public Behaviour {
public:
  float timespace = 0.3f;  // unscaled seconds a character
  std::string showText;

  // Gives the time that it will take.
  float Show(std::string_view str, float t);
  bool IsRunning() const { return IsEnabled(); }

  // Shows all of it at once.
  void StopTypewriter();

private:
  void Start() override;
  void Update() override;

  float lasttime = 0;
  size_t index = 0;
  Ref<Text> lable;
};

}  // namespace gannet
