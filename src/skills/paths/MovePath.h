#pragma once

#include <memory>

#include "platform/types/Object.h"
#include "skills/math/Vector.h"

namespace gannet::skills {

// Says where a moving skill element is at a given time. Its second vector is a direction for the
// direction kinds and a destination for the trace kinds. A skill object runs its own clone of the
// configured path; a caster mover shares its keyframe's.
class MovePath : public Bindable {
public:
  // The configuration with fresh run-time state. A kind without a copy logs an error and gives
  // null.
  virtual std::shared_ptr<MovePath> clone() const;
  virtual float getLength() const { return 0; }

  // Called once before a run, so that the path can fit itself to the trip. Gives the scale.
  virtual float checkScale(Vector3 start, Vector3 forward);

  // Seconds to normalized time. This and the evaluations advance the state of stateful kinds.
  virtual float transformTime(float time) { return Progress(time, duration); }
  virtual Vector3 evaluate(float time, Vector3 startPos, Vector3 forward);
  virtual Vector3 evaluateNormalizeTime(float /*t*/, Vector3 startPos, Vector3 /*forward*/) {
    return startPos;
  }
  virtual bool MoveEnd(float time) { return transformTime(time) == 1; }

  // Records a step for GetMoveDir. The first step has no origin and takes `forward`.
  virtual void onEvlauate(Vector3 to, Vector3 forward);
  Vector3 GetMoveDir() const { return moveDir; }
  virtual bool GetTargetMoveToPath() const { return targetMoveToPath; }

  // The unit direction in which the path leaves `position`, its place at `time`; zero at rest.
  Vector3 HeadingAt(float time, Vector3 position, Vector3 startPos, Vector3 forward);

  float duration = 0;
  Vector3 scale = Vector3::one;
  Vector3 moveDir = Vector3::forward;
  Vector3 lastPos = _invalid_pos;
  bool targetMoveToPath = false;

protected:
  // The part of `span` that has passed; an empty span is over at once.
  static float Progress(float time, float span) {
    return span == 0 ? 1 : Mathf::Clamp01(time / span);
  }

  // Scales a trip shorter than `scaleLength`, so that it keeps the speed of a full one.
  float ScaleToTrip(Vector3 start, Vector3 destination, float scaleLength);

  template <class Kind>
  std::shared_ptr<Kind> NewWithDuration() const {
    auto copy = std::make_shared<Kind>();
    copy->duration = duration;
    return copy;
  }

private:
  static constexpr Vector3 _invalid_pos{1e8f, 1e8f, 1e8f};
};

}  // namespace gannet::skills
