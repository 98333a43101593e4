#pragma once

#include <string>

#include "platform/types/Object.h"

namespace gannet::skills {

class Player;

// An animation of the whole body, or one for each half.
class AnimationPart : public Bindable {
public:
  std::shared_ptr<AnimationPart> clone() const { return std::make_shared<AnimationPart>(*this); }

  void Play(Player& actor, float crossTime) const;
  void SetTime(Player& actor, float time) const;
  // A separate lower body runs on until the idle animation replaces it.
  void Stop(Player& actor) const;

  // Whether the lower body plays `down` while the upper plays `full`.
  bool b = false;
  bool canOverrideMoveAni = false;
  std::string full;
  std::string down;
};

}  // namespace gannet::skills
