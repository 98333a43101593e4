/*
 * Plays two small curve-driven animations, of a graphic's colour and of an image's fill. A play
 * call sets the end values and puts `m_currentTime` back to 0; from then on `Update` asks `Step`
 * for a blend factor until the time reaches `m_duration`. The clock starts out at the largest
 * float, so nothing runs before the first call.
 */
#include "ui/core/components/GraphicAnimations.h"

#include "platform/base/Console.h"
#include "platform/scene/Time.h"
#include "platform/ui/graphics/Image.h"

namespace gannet {

namespace {

constexpr float LEAST_SHOWN_AMOUNT = 0.001f;

// The image's fill amount remembers what share of its full size it has now.
void ResizeToAmount(Image& image, float amount) {
  const float shown = image.GetFillAmount();
  // With a share of 0 the full size can't be worked out from the present one.
  if (shown <= 0) {
    return;
  }
  image.SetEnabled(amount > LEAST_SHOWN_AMOUNT);
  // Returns before the size and the share change, so the two still match when the image is shown
  // again.
  if (!image.IsEnabled()) {
    return;
  }
  RectTransform& rect = image.GetRectTransform();
  if (image.GetFillMethod() == FillMethod::Horizontal) {
    // A width of 100 at a share of 0.5 means a full width of 200, so an amount of 0.25 gives 50.
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal,
                                   amount * (rect.GetRect().width / shown));
  } else if (image.GetFillMethod() == FillMethod::Vertical) {
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                   amount * (rect.GetRect().height / shown));
  }
  image.SetFillAmount(amount);
}

}  // namespace

void ShowFillAmount(Image& image, float amount) {
  image.GetType() == ImageType::Filled ? image.SetFillAmount(amount)
                                       : ResizeToAmount(image, amount);
}

std::optional<float> CurveAnimation::Step() {
  // A duration of 0 ends here too, before the division.
  if (!(m_currentTime < m_duration)) {
    return std::nullopt;
  }
  // Read before the clock moves: a duration of 1 in frames of 0.25 gives the curve at 0, 0.25, 0.5
  // and 0.75, not at 1.
  const float factor = m_curve.Evaluate(m_currentTime / m_duration);
  m_currentTime += Time::DeltaTime();
  return factor;
}

void ColorAnimation::PlayAnimation() {
  m_currentTime = 0;
  ResetColor();
}

void ColorAnimation::PlayAnimation(float duration) {
  // This may be called before `Start`, so the graphic is looked up here as well.
  InitComponent();
  if (duration == 0) {
    SetColor(m_endColor);
    return;
  }
  m_duration = duration;
  PlayAnimation();
}

void ColorAnimation::PlayAnimation(Color start, Color end, float duration) {
  m_starColor = start;
  m_endColor = end;
  PlayAnimation(duration);
}

void ColorAnimation::SetColor(Color c) {
  if (m_graphic) {
    m_graphic->SetColor(c);
  }
}

void ColorAnimation::InitComponent() {
  if (!m_graphic) {
    m_graphic = GetComponent<Graphic>();
  }
}

void ColorAnimation::Start() {
  InitComponent();
  if (!m_graphic) {
    SetEnabled(false);
    Console::Log("De active ColorAnimation because didn't get Graphic!");
  }
}

void ColorAnimation::Update() {
  if (const std::optional<float> factor = Step()) {
    SetColor(LerpUnclamped(m_starColor, m_endColor, *factor));
  }
}

void FillImageAnimation::FillAmount(float start, float end, float duration) {
  InitImage();
  m_isEnd = duration == 0;
  if (m_isEnd) {
    // Like a colour animation's, a running fill goes on and overwrites this at its next step.
    SetFillAmount(end);
    return;
  }
  m_starAmount = start;
  m_endAmount = end;
  m_currentTime = 0;
  m_duration = duration;
  SetFillAmount(start);
}

void FillImageAnimation::SetFillAmount(float amount) {
  // 1 stays a full bar, and 2.25 becomes 0.25.
  const float share = amount > 1 ? amount - std::floor(amount) : amount;
  if (m_image) {
    ShowFillAmount(*m_image, share);
  }
}

void FillImageAnimation::InitImage() {
  if (!m_image) {
    m_image = GetComponent<Image>();
  }
}

void FillImageAnimation::Start() {
  InitImage();
  if (!m_image) {
    SetEnabled(false);
    Console::Log("deactive FillImageAnimation becasue didn't get Image!");
  }
}

void FillImageAnimation::Update() {
  if (const std::optional<float> factor = Step()) {
    SetFillAmount(LerpUnclamped(m_starAmount, m_endAmount, *factor));
  } else if (!std::exchange(m_isEnd, true)) {
    // `Step` stops short of the curve's end, so the end amount is written once, in the first frame
    // after the time is up.
    SetFillAmount(m_endAmount);
  }
}

}  // namespace gannet
