#pragma once

#include <memory>

#include "skills/paths/MovePath.h"

namespace gannet::skills {

// A homing flight: it leaves at a random upward angle, turns gradually towards its destination at
// constant speed and, with `needBack`, flies home the same way. Every evaluation is a step of the
// flight, so a path flies only once.
class TraceGhostPath : public MovePath {
public:
  float transformTime(float time) override { return time; }
  Vector3 evaluate(float time, Vector3 startPos, Vector3 destination) override;
  Vector3 evaluateNormalizeTime(float time, Vector3 startPos, Vector3 destination) override;
  bool MoveEnd(float) override { return isEnd; }
  std::shared_ptr<MovePath> clone() const override;

  // The position `dt` seconds on from `current`.
  Vector3 fly(Vector3 destination, Vector3 current, float dt);
  // Starts a new leg at `position`.
  bool NextTarget(Vector3 position);

  bool needBack = true;
  bool targetFollow = false;
  float waitTime = 0;
  float turnSpeed = 0.1f;
  float speed = 10;

private:
  void Launch(Vector3 position, Vector3 direction);
  Vector3 Arrive(Vector3 destination);

  bool isEnd = false;
  bool isBack = false;
  Vector3 pingEndPos;
  Vector3 cachePos;
  Vector3 forward;
  // How tightly the heading follows the destination, from 0 to 1.
  float lerptime = 0;
  // The time of the last step; negative before the launch.
  float pretime = -1;
};

}  // namespace gannet::skills
