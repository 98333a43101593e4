#pragma once

#include <memory>
#include <vector>

#include "skills/curves/CurveVector3.h"
#include "skills/curves/LinearInterpolationVector3.h"
#include "skills/paths/MovePath.h"

namespace gannet::skills {

// The paths whose second vector is a direction.

class LinePath : public MovePath {
public:
  Vector3 evaluateNormalizeTime(float t, Vector3 startPos, Vector3 forward) override;
  std::shared_ptr<MovePath> clone() const override;

  float maxLength = 0;
};

// A line whose progress is raised to a power.
class PowerLinePath : public MovePath {
public:
  Vector3 evaluateNormalizeTime(float t, Vector3 startPos, Vector3 forward) override;
  std::shared_ptr<MovePath> clone() const override;

  float maxLength = 0;
  float power = 1;
};

class SpeedLinePath : public MovePath {
public:
  Vector3 evaluateNormalizeTime(float t, Vector3 startPos, Vector3 forward) override;
  std::shared_ptr<MovePath> clone() const override;

  float speed = 2;
  bool reBound = false;
};

// An arc around the start position.
class CirclePath : public MovePath {
public:
  Vector3 evaluateNormalizeTime(float t, Vector3 startPos, Vector3 forward) override;
  std::shared_ptr<MovePath> clone() const override;

  float radius = 0;
  float startAngle = 0;
  // The degrees swept over the whole duration.
  float pastAngle = 0;

protected:
  Vector3 RadialDirection(float t, Vector3 forward) const;
  void CopyArcTo(CirclePath& copy) const;
};

class SpiralPath : public CirclePath {
public:
  Vector3 evaluateNormalizeTime(float t, Vector3 startPos, Vector3 forward) override;
  std::shared_ptr<MovePath> clone() const override;

  float radiusIncrease = 0;
  // In normalized time, not seconds.
  float radiusIncreaseTime = 0;
};

// A designed curve in the frame of the direction. Stays at the start without one.
class CurvePath : public MovePath {
public:
  Vector3 evaluateNormalizeTime(float t, Vector3 startPos, Vector3 forward) override;
  std::shared_ptr<MovePath> clone() const override;

  std::shared_ptr<CurveVector3> curve = std::make_shared<CurveVector3>();
};

// A polyline in the frame of the direction. Stays at the start without one.
class InterpolatingPath : public MovePath {
public:
  float getLength() const override { return liner ? liner->TotoleLength() : 0; }
  Vector3 evaluateNormalizeTime(float t, Vector3 startPos, Vector3 forward) override;

  std::shared_ptr<LinearInterpolationVector3> liner;
};

// Stays at the start and carries timed points, which its clone does not take.
class SnapshootPointPath : public MovePath {
public:
  struct SnapshootPoint {
    float t = 0;
    Vector3 offset;
    Vector3 rot;
  };

  // The last point in the list that lies before `time`, or null.
  const SnapshootPoint* CheckPoint(float time) const;
  std::shared_ptr<MovePath> clone() const override { return NewWithDuration<SnapshootPointPath>(); }

  std::vector<SnapshootPoint> snapshootPoints;
};

}  // namespace gannet::skills
