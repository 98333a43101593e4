/*
 * Counts a text from one number to another in a coroutine, which shows the start value through the
 * delay, then a rounded whole number in each frame, and last the end value itself.
 */
#include "ui/widgets/animation/JumpNumber.h"

#include "platform/base/Numbers.h"
#include "platform/scene/Time.h"

namespace gannet {

void JumpNumber::ShowJumpNumber(std::string_view preString, double start, double end,
                                float jumpTime, float delayTime) {
  mJumpNumberCo.Stop();
  mJumpNumberCo = StartCoroutine(Roll(std::string(preString), start, end, jumpTime, delayTime));
}

// The last rolling frame may pass the end by that frame's progress.
Task JumpNumber::Roll(std::string preString, double start, double end, float jumpTime,
                      float delayTime) {
  text->SetText(preString + FormatGeneral(start));
  co_await Seconds{delayTime};
  for (float remaining = jumpTime; remaining > 0;) {
    remaining -= Time::DeltaTime();
    // From 0 to 100 in 2 seconds, with 0.5 left, this gives 75. A jumpTime of 0 skips the loop and
    // with it the division.
    const double value = start + (end - start) * (jumpTime - remaining) / jumpTime;
    text->SetText(preString + std::to_string(Truncate<int64_t>(std::nearbyint(value))));
    co_await NextFrame();
  }
  text->SetText(preString + FormatGeneral(end));
}

}  // namespace gannet
