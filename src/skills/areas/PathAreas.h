#pragma once

#include <optional>

#include "skills/areas/Area.h"

// The areas that follow the path of their skill object, and hit nobody when it has none.

namespace gannet::skills {

// The base of those that check, at every step, the rectangle that the object has swept since the
// last one.
class SweptArea : public Area {
public:
  Targets update(const AreaStep& step) override { return checkTargets(step); }
  // A shape that is no RectBlock raises.
  Targets checkTargets(const AreaStep& step) override;

  float blockWidth = 1;

protected:
  template <class Kind>
  std::shared_ptr<Kind> NewWithWidth(Timing timing) const {
    auto copy = NewLike<Kind>(timing);
    copy->blockWidth = blockWidth;
    return copy;
  }

private:
  virtual std::shared_ptr<Block>& SweptShape() { return block; }

  std::optional<Vector3> lastPosition;
};

class AreaPathBlock : public SweptArea {
public:
  std::shared_ptr<Area> clone() const override {
    return NewWithWidth<AreaPathBlock>(Timing::Dropped);
  }
};

class AreaPingPongNormal : public SweptArea {
public:
  std::shared_ptr<Area> clone() const override {
    return NewWithWidth<AreaPingPongNormal>(Timing::Dropped);
  }
};

class AreaPingPongPathBlock : public SweptArea {
public:
  std::shared_ptr<Area> clone() const override {
    return NewWithWidth<AreaPingPongPathBlock>(Timing::Dropped);
  }
};

// Sweeps a shape of its own, and keeps `block` and the timing for the server's timed check.
class AreaPathBlockAndTimeBlock : public SweptArea {
public:
  std::shared_ptr<Area> clone() const override;

  std::shared_ptr<TargetsCollection> targetsPathCollection = std::make_shared<TargetsCollection>();

private:
  std::shared_ptr<Block>& SweptShape() override { return pathBlock; }

  std::shared_ptr<Block> pathBlock;
};

// The base of those that check once each time the path reaches its end.
class PathEndArea : public Area {
public:
  Targets update(const AreaStep& step) override { return checkTargets(step); }
  Targets checkTargets(const AreaStep& step) override;

protected:
  template <class Kind>
  std::shared_ptr<Kind> NewWithState(Timing timing) const {
    auto copy = NewLike<Kind>(timing);
    copy->active = active;
    return copy;
  }

private:
  bool active = false;
};

class AreaPathEnd : public PathEndArea {
public:
  std::shared_ptr<Area> clone() const override {
    return NewWithState<AreaPathEnd>(Timing::Dropped);
  }
};

class AreaPathEndNormal : public PathEndArea {
public:
  std::shared_ptr<Area> clone() const override {
    return NewWithState<AreaPathEndNormal>(Timing::Copied);
  }
};

}  // namespace gannet::skills
