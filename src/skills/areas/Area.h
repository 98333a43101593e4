#pragma once

#include "skills/areas/TargetsCollection.h"
#include "skills/shapes/Block.h"

namespace gannet::skills {

class Effect;
class MoveSObject;

// What a skill object tells its area at each step. The pointers may be null.
struct AreaStep {
  // Seconds since the object fired.
  float time = 0;
  const Skill* skill = nullptr;
  Vector3 position;
  Vector3 forward;
  const SObject* sObject = nullptr;
};

// Decides when a skill object, which owns it, looks for targets, and with which shape. Without a
// duration it checks once; with a duration alone, once at its end; with an interval too, after
// every interval.
class Area : public Bindable {
public:
  // At every enabling of the skill object.
  virtual void reset() { actived = false; }
  // A kind without a copy logs an error and gives null.
  virtual std::shared_ptr<Area> clone() const;
  virtual Targets checkTargets(const AreaStep& step);
  // Checks when the time has come.
  virtual Targets update(const AreaStep& step);

  std::weak_ptr<MoveSObject> owner;
  std::shared_ptr<TargetsCollection> targetsCollection = std::make_shared<TargetsCollection>();
  std::shared_ptr<Block> block;
  float duration = 0;
  float interval = 0;
  // Started at each check, facing as the object does with `rotEffect`.
  std::shared_ptr<Effect> effect;
  bool rotEffect = false;

protected:
  // Places the shape, if there is one, and collects.
  Targets CollectAt(Block* shape, const Skill* skill, Vector3 position, Vector3 forward) const;
  void StartEffect(Vector3 position, Vector3 forward) const;
  void StartEffectAt(const AreaStep& step) const {
    StartEffect(step.position, rotEffect ? step.forward : Vector3::forward);
  }

  // The kinds differ in what their clones take besides the shape and the collection.
  enum class Timing { Dropped, Copied };
  // A cloned effect no longer turns with the object.
  enum class EffectCopy { Shared, Cloned };

  template <class Kind>
  std::shared_ptr<Kind> NewLike(Timing timing, EffectCopy effectCopy = EffectCopy::Shared) const {
    auto copy = std::make_shared<Kind>();
    CopyTo(*copy, timing, effectCopy);
    return copy;
  }

  // The time of the last step that counted.
  float lastTime = 0;

private:
  bool IsDue(float time);
  void CopyTo(Area& copy, Timing timing, EffectCopy effectCopy) const;

  bool actived = false;
};

class AreaNormal : public Area {
public:
  std::shared_ptr<Area> clone() const override { return NewLike<AreaNormal>(Timing::Copied); }
};

class AreaImmediate : public Area {
public:
  std::shared_ptr<Area> clone() const override {
    return NewLike<AreaImmediate>(Timing::Copied, EffectCopy::Cloned);
  }
};

class AreaInherit : public Area {
public:
  std::shared_ptr<Area> clone() const override {
    return NewLike<AreaInherit>(Timing::Copied, EffectCopy::Cloned);
  }
};

// The targets that the server picks before a skill starts.
struct Preset_collect {
  Preset_collect clone() const;

  std::shared_ptr<AreaNormal> area = std::make_shared<AreaNormal>();
  bool except_target = false;
  int startSide = 0;
};

}  // namespace gannet::skills
