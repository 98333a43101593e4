#pragma once

#include <cfloat>
#include "platform/anim/AnimationCurve.h"
#include "platform/base/Color.h"
#include "platform/scene/Behaviour.h"

namespace gannet {

class Graphic;
class Image;

// An image that is not of the filled type is resized, and disabled for next to nothing.
void ShowFillAmount(Image& image, float amount);

// The clock and the curve of a small animation, which is idle until it is started.
class CurveAnimation : public Behaviour {
public:
  AnimationCurve m_curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
  float m_duration = 1;

protected:
  // This frame's blend factor, after which the clock moves on. Nothing once the time is up.
  std::optional<float> Step();

  float m_currentTime = FLT_MAX;
};

// Fades the colour of the graphic on its object. It stops a frame short of the end colour.
class ColorAnimation : public CurveAnimation {
public:
  Color m_starColor = Color::CYAN;
  Color m_endColor = Color::WHITE;

  void PlayAnimation();
  // A duration of 0 only shows the end colour.
  void PlayAnimation(float duration);
  void PlayAnimation(Color start, Color end, float duration);
  void ResetColor() { SetColor(m_starColor); }
  void SetColor(Color c);
  void InitComponent();

protected:
  void Start() override;

private:
  void Update() override;

  Ref<Graphic> m_graphic;
};

// Animates how much of the image on its object is shown. An image that is not of the filled type is
// resized instead. Amounts above 1 wrap round, so that a bar can fill several times.
class FillImageAnimation : public CurveAnimation {
public:
  // A duration of 0 only shows the end amount, and marks the animation ended.
  void FillAmount(float start, float end, float duration);
  void SetFillAmount(float amount);
  void InitImage();

protected:
  void Start() override;

private:
  void Update() override;

  Ref<Image> m_image;
  float m_starAmount = 0;
  float m_endAmount = 0;
  bool m_isEnd = true;
};

}  // namespace gannet
