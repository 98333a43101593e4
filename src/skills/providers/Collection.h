#pragma once

#include <string>

#include "platform/types/Value.h"
#include "skills/math/Vector.h"

namespace gannet::skills {

class Player;
class SObject;
class Skill;

// The base of the small strategies that a mover or an area asks. Whoever asks owns it. A clone has
// the configuration and takes its own snapshots.
class Collection : public Bindable {
public:
  virtual void reset() {}
  virtual std::shared_ptr<Collection> clone() const { return nullptr; }

  Value master;
};

// A place and a facing to measure offsets from.
struct Anchor {
  static Anchor Of(const Player& actor);
  // The actor if there is one, else the skill's target point.
  static Anchor Of(const Player* actor, const Skill& skill);

  Vector3 At(Vector3 offset) const;

  Vector3 position;
  Vector3 facing;
};

// Gives the start of a path. Without the skill or the actor that it needs, it gives zero and takes
// no snapshot.
class PositionCollection : public Collection {
public:
  virtual std::string getPosSide() const { return "0"; }
  virtual Vector3 collection(const Skill* /*skill*/, const SObject* /*obj*/) { return {}; }
  virtual void modifyPosition(const Skill* /*skill*/, const SObject* /*obj*/, Vector3 /*pos*/) {}

  std::weak_ptr<SObject> masterObject;
  // In the frame of the actor's facing.
  Vector3 offset;

protected:
  template <class Kind>
  std::shared_ptr<Kind> NewWithOffset() const {
    auto copy = std::make_shared<Kind>();
    copy->offset = offset;
    return copy;
  }
};

// Gives the second vector of a path: a direction, or a destination for the trace kinds.
class DirectionCollection : public Collection {
public:
  virtual Vector3 collection(const Skill* /*skill*/, const SObject* /*sObject*/) {
    return Vector3::forward;
  }

  // Turns a direction; for a destination it is an offset.
  Vector3 eulerAngle;

protected:
  template <class Kind>
  std::shared_ptr<Kind> NewWithAngle() const {
    auto copy = std::make_shared<Kind>();
    copy->eulerAngle = eulerAngle;
    return copy;
  }
};

}  // namespace gannet::skills
