#include "platform/anim/Ease.h"

#include <array>
#include <cmath>

#include "platform/base/Scalar.h"

namespace gannet {
namespace {

float Sine(float t) {
  return 1 - std::cos(t * PI / 2);
}
float Quad(float t) {
  return t * t;
}
float Cubic(float t) {
  return t * t * t;
}
float Quart(float t) {
  return Quad(t) * Quad(t);
}
float Quint(float t) {
  return Quart(t) * t;
}
float Expo(float t) {
  return std::exp2(10 * (t - 1));
}
float Circ(float t) {
  return 1 - std::sqrt(1 - t * t);
}

float Elastic(float t) {
  constexpr float PERIOD = 0.3f;
  return Expo(t) * std::cos((t - 1) * 2 * PI / PERIOD);
}

float Back(float t) {
  // Gives a dip of one tenth of the way.
  constexpr float PULL = 1.70158f;
  return t * t * ((PULL + 1) * t - PULL);
}

// Four parabolic hops, each twice as wide and four times as high as the one before. The last is
// cut off at its top.
float Bounce(float t) {
  constexpr float WIDTH = 11;
  const float x = t * WIDTH;
  float start = 0;
  float radius = 0.5f;
  while (radius < 4 && x > start + 2 * radius) {
    start += 2 * radius;
    radius *= 2;
  }
  return (Quad(radius) - Quad(x - start - radius)) / 16;
}

// The "in" form of each family, in the order of the numbers. A flash is a single beat, which makes
// it quadratic.
constexpr std::array FAMILIES = {Sine, Quad, Cubic,   Quart, Quint,
                                 Expo, Circ, Elastic, Back,  Bounce};

float Shape(float (*in)(float), int variant, float t) {
  switch (variant) {
    case 0:
      return in(t);
    case 1:
      return 1 - in(1 - t);
    default:
      return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

}  // namespace

float EvaluateEase(Ease ease, float t) {
  if (!(t > 0)) {
    return 0;
  }
  if (t >= 1) {
    return 1;
  }
  if (ease <= Ease::Unset || ease > Ease::InOutFlash) {
    ease = DEFAULT_EASE;
  }
  if (ease == Ease::Linear || ease == Ease::Flash) {
    return t;
  }
  if (ease >= Ease::InFlash) {
    return Shape(Quad, static_cast<int>(ease) - static_cast<int>(Ease::InFlash), t);
  }
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  return Shape(FAMILIES[index / 3], index % 3, t);
}

}  // namespace gannet
