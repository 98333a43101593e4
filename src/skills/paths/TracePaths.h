#pragma once

#include <memory>

#include "skills/curves/AxisCurves.h"
#include "skills/paths/MovePath.h"

namespace gannet::skills {

// The one-way paths whose second vector is a destination, which may move during the run.

// The base of those on which a trip shorter than `scaleLength` takes that much less time.
class ScaledTracePath : public MovePath {
public:
  float checkScale(Vector3 start, Vector3 destination) override {
    return ScaleToTrip(start, destination, scaleLength);
  }
  float transformTime(float time) override { return Progress(time, duration * scale.x); }

  float scaleLength = 20;

protected:
  template <class Kind>
  std::shared_ptr<Kind> NewWithTiming() const {
    auto copy = NewWithDuration<Kind>();
    copy->scaleLength = scaleLength;
    return copy;
  }
};

class TracePath : public ScaledTracePath {
public:
  Vector3 evaluateNormalizeTime(float t, Vector3 startPos, Vector3 destination) override;
  std::shared_ptr<MovePath> clone() const override { return NewWithTiming<TracePath>(); }
};

// A trace whose progress is raised to a power.
class PowerTracePath : public ScaledTracePath {
public:
  Vector3 evaluateNormalizeTime(float t, Vector3 startPos, Vector3 destination) override;
  std::shared_ptr<MovePath> clone() const override;

  float power = 1;
};

// A trace offset by three curves: sideways, up and forward in the frame of the flight line.
class TraceCurvePath : public ScaledTracePath, public AxisCurves {
public:
  TraceCurvePath();

  Vector3 evaluateNormalizeTime(float t, Vector3 startPos, Vector3 destination) override;
  std::shared_ptr<MovePath> clone() const override;
};

// A straight trace that is not scaled to its trip, and cannot be cloned.
class FindingPath : public MovePath {
public:
  float transformTime(float time) override { return Progress(time, duration * scale.x); }
  Vector3 evaluateNormalizeTime(float t, Vector3 startPos, Vector3 destination) override;
};

// Flies at a fixed speed for the distance that checkScale measured, from the start it recorded.
class SpeedLineTracePath : public MovePath {
public:
  float checkScale(Vector3 start, Vector3 destination) override;
  float transformTime(float time) override { return Progress(time, moveTime); }
  Vector3 evaluateNormalizeTime(float t, Vector3 startPos, Vector3 destination) override;
  std::shared_ptr<MovePath> clone() const override;

  float speed = 2;
  Vector3 sPos;
  float moveTime = 0;
};

}  // namespace gannet::skills
