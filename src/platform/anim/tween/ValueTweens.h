#pragma once

#include "platform/anim/tween/CatmullRomPath.h"
#include "platform/anim/tween/Tween.h"
#include "platform/base/Color.h"

namespace gannet {

// Moves a value in a straight line from where it is. `Tweens` makes these.
template <class T>
class ValueTween : public Tween {
public:
  ValueTween(Object* owner, std::function<T()> get, std::function<void(T)> set, T end,
             float duration)
      : Tween(owner, duration), mTo(end), mSet(std::move(set)), mGet(std::move(get)) {}

protected:
  void Begin() override {
    mFrom = mGet();
    if (IsRelative()) {
      mTo = mFrom + mTo;
    }
  }

  virtual T ValueAt(float progress) const {
    return progress == 1 ? mTo : LerpUnclamped(mFrom, mTo, progress);
  }

  T mFrom{};
  T mTo;

private:
  void Show(double time, Calls) final {
    const T value = ValueAt(ProgressAt(time));
    mSet(IsSnapping() ? Snap(value) : value);
  }

  static T Snap(const T& value) {
    if constexpr (std::is_same_v<T, Color>) {
      return value;
    } else {
      return glm::round(value);
    }
  }

  std::function<void(T)> mSet;
  std::function<T()> mGet;
};

// Turns each of three angles the shorter way.
class EulerTween final : public ValueTween<Vector3> {
public:
  using ValueTween::ValueTween;

private:
  void Begin() override;
};

// Hops along the straight way.
class JumpTween final : public ValueTween<Vector3> {
public:
  using ValueTween::ValueTween;

  float power = 1;
  int jumps = 1;

private:
  Vector3 ValueAt(float progress) const override;
};

// Goes through points, which count from the start when it is relative.
class PathTween final : public ValueTween<Vector3> {
public:
  using ValueTween::ValueTween;

  std::vector<Vector3> points;
  int resolution = 10;

private:
  void Begin() override;
  Vector3 ValueAt(float progress) const override { return mPath.PointAt(progress); }

  CatmullRomPath mPath;
};

}  // namespace gannet
