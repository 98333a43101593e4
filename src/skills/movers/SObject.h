#pragma once

#include "platform/types/Object.h"
#include "skills/math/Vector.h"

namespace gannet::skills {

class DirectionCollection;
class MovePath;
class PositionCollection;
class Skill;

// The base of what a keyframe sets moving along a path. Shared pointers own it. The path and the
// providers are optional; times count from the keyframe's firing.
class SObject : public Bindable {
public:
  virtual void update(float /*time*/) {}
  virtual std::shared_ptr<SObject> clone() const { return nullptr; }

  Vector3 startPosition;
  // A direction, or the destination of a trace path.
  Vector3 startForward;
  std::shared_ptr<MovePath> path;
  std::shared_ptr<PositionCollection> positionCollection;
  std::shared_ptr<DirectionCollection> directionCollection;

  std::weak_ptr<Skill> affectedSkill;
  bool enabled = false;
  float duration = 0;

protected:
  // Renews the two start vectors. `directionAsker` is what the direction provider is handed.
  void AskProviders(const SObject* directionAsker);
};

}  // namespace gannet::skills
