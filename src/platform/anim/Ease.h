#pragma once

namespace gannet {

// The easing curves. Scripts and templates give them by these numbers.
enum class Ease : int {
  Unset = 0,
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  Flash,
  InFlash,
  OutFlash,
  InOutFlash,
};

// What `Ease::Unset`, and any number outside the list, stands for.
inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;

// The eased progress: exactly 0 for t <= 0 and exactly 1 for t >= 1. In between, the elastic and
// back curves leave that range.
float EvaluateEase(Ease ease, float t);

}  // namespace gannet
