#pragma once

#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"

namespace gannet {

// A notice above all windows, which destroys its object after a while.
class TimedNotice : public Behaviour {
public:
  Ref<Canvas> canvas;

  int GetOrder() const { return canvas->GetSortingOrder(); }

protected:
  explicit TimedNotice(float lifetime) : mLifetime(lifetime) {}

private:
  void Start() override;

  float mLifetime;
};

// Shows a text or a picture.
class NotablePop final : public TimedNotice {
public:
  NotablePop() : TimedNotice(3.5f) {}

  Ref<Text> label;
  Ref<Image> image;

  void NotableShow(int order, std::string_view txt);
  void NotableShowImage(int order, std::string_view imgName);
};

// Shows a change of power. The decorations of both directions start hidden in the template.
class NotablePopPowerChange final : public TimedNotice {
public:
  NotablePopPowerChange() : TimedNotice(2.5f) {}

  Ref<Text> powerText;
  Ref<Transform> downBg;
  Ref<Transform> upBg;
  Ref<Transform> downArrow;
  Ref<Transform> upArrow;
  Ref<Text> downPowerChangText;
  Ref<Text> upPowerChangText;
  Ref<Transform> particleTrans;

  void SetPowerChangeData(int order, std::string_view txt, bool isIncrease,
                          std::string_view powerChangeText);
};

// An experience value on its way to another, for a notice to read.
class NotablePopExpChange final : public Behaviour {
public:
  float changeTime = 0;
  float nowExpValue = 0;
  float finalExpValue = 0;
  bool isDone = false;

  void Initiate(float nowExp, float finalExp, float changeT);
  void DoTweenFloat();

private:
  void MarkDone() { isDone = true; }
};

}  // namespace gannet
