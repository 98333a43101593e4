#pragma once

#include "skills/areas/Area.h"

// The areas whose shape changes its size or its place from check to check.

namespace gannet::skills {

// A circle that grows to `circleMaxRadius` and, with `isBack`, shrinks to nothing in the same time.
// It checks at every step and starts its effect once.
class AreaIncrease : public Area {
public:
  Targets update(const AreaStep& step) override;
  Targets checkTargets(const AreaStep& step) override;
  std::shared_ptr<Area> clone() const override;

  float increaseTime = 0;
  float circleMaxRadius = 0;
  bool isBack = false;

private:
  void Resize(CircleBlock& circle, float time);

  // -1 until the first step.
  float startRadius = -1;
  bool isRevert = false;
  bool active = false;
};

// Checks `finalArea` at a spot that `block` picks.
class AreaRandom : public Area {
public:
  Targets checkTargets(const AreaStep& step) override;

  std::shared_ptr<Block> finalArea = std::make_shared<CircleBlock>();
};

// A shape at a moment, placed relative to the skill object.
struct SnapshootPoint {
  SnapshootPoint clone() const { return {time, offset, rot, block ? block->clone() : nullptr}; }

  float time = 0;
  Vector3 offset;
  // Euler angles.
  Vector3 rot;
  std::shared_ptr<Block> block;
};

// Each timed check answers the first point that has passed since the check before, and no other.
class AreaSnapshootPoint : public Area {
public:
  void reset() override;
  Targets checkTargets(const AreaStep& step) override;
  std::shared_ptr<Area> clone() const override;

  const SnapshootPoint* CheckPoint(float time) const;

  std::vector<SnapshootPoint> snapshootPoints;
  float mLastPointTime = 0;
};

}  // namespace gannet::skills
