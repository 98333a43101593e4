#pragma once

#include <memory>

#include "skills/paths/MovePath.h"

namespace gannet::skills {

// The base of the paths that go out in half their travel time, wait, and come back in the other
// half. Once turned, a path stays turned. One without travel time stays at its start.
class PingPongPath : public MovePath {
public:
  // From 0 to 0.5 on each leg. Turns the path when the first half is over.
  float transformTime(float time) override;
  Vector3 evaluate(float time, Vector3 startPos, Vector3 forward) override;
  bool MoveEnd(float time) override { return time >= TravelTime() + waitTime; }

  bool targetFollow = false;
  float waitTime = 0;

protected:
  template <class Kind>
  std::shared_ptr<Kind> NewWithTurn() const {
    auto copy = NewWithDuration<Kind>();
    copy->targetFollow = targetFollow;
    copy->waitTime = waitTime;
    return copy;
  }

private:
  virtual float TravelTime() const = 0;
  // The second vector of the leg from `turningPoint` back to `home`.
  virtual Vector3 WayBack(Vector3 turningPoint, Vector3 home) const = 0;

  float TimeOnWayBack(float time) const { return time - 0.5f * TravelTime() - waitTime; }

  bool isBack = false;
  Vector3 pingEndPos;
  Vector3 cachePos;
  bool mEvaluated = false;
};

// Goes `maxLength` along a direction and as far back.
class PingPongLinePath : public PingPongPath {
public:
  Vector3 evaluateNormalizeTime(float t, Vector3 startPos, Vector3 forward) override;
  std::shared_ptr<MovePath> clone() const override;

  float maxLength = 0;

private:
  float TravelTime() const override { return duration; }
  Vector3 WayBack(Vector3 turningPoint, Vector3 home) const override {
    return (home - turningPoint).normalized();
  }
};

// Goes to a destination and back to the start.
class TracePingPongPath : public PingPongPath {
public:
  TracePingPongPath() { waitTime = 1; }

  float checkScale(Vector3 start, Vector3 destination) override {
    return ScaleToTrip(start, destination, scaleLength);
  }
  Vector3 evaluateNormalizeTime(float t, Vector3 startPos, Vector3 destination) override;
  std::shared_ptr<MovePath> clone() const override;

  float scaleLength = 20;

private:
  float TravelTime() const override { return duration * scale.x; }
  Vector3 WayBack(Vector3, Vector3 home) const override { return home; }
};

}  // namespace gannet::skills
