/*
 * Keeps the game clock in one record for the whole program. Advance moves it once a frame, and
 * BeginFixedStep is then to be called until it gives false: each true claims one fixed step, and
 * the false one brings DeltaTime back to the frame's time.
 */
#include "platform/scene/Time.h"

#include <chrono>

#include "platform/base/Scalar.h"

namespace gannet {
namespace {

constexpr float MAX_TIME_SCALE = 100;

struct Clock {
  std::chrono::steady_clock::time_point startUp = std::chrono::steady_clock::now();
  double scaled = 0;
  double unscaled = 0;
  double fixed = 0;
  double levelLoad = 0;
  float delta = 0;
  float unscaledDelta = 0;
  float scale = 1;
  int frame = 0;
  bool isStepped = true;
  bool inFixedStep = false;
} sClock;

}  // namespace

float Time::DeltaTime() {
  return sClock.inFixedStep ? FixedDeltaTime() : sClock.delta;
}

float Time::UnscaledDeltaTime() {
  return sClock.unscaledDelta;
}

float Time::Now() {
  return static_cast<float>(sClock.scaled);
}

float Time::Unscaled() {
  return static_cast<float>(sClock.unscaled);
}

float Time::SinceLevelLoad() {
  return static_cast<float>(sClock.scaled - sClock.levelLoad);
}

float Time::RealtimeSinceStartup() {
  if (sClock.isStepped) {
    return Unscaled();
  }
  return std::chrono::duration<float>(std::chrono::steady_clock::now() - sClock.startUp).count();
}

int Time::FrameCount() {
  return sClock.frame;
}

float Time::GetTimeScale() {
  return sClock.scale;
}

void Time::SetTimeScale(float scale) {
  sClock.scale = Clamp(scale, 0, MAX_TIME_SCALE);
}

void Time::Advance(float unscaledDelta, bool stepped) {
  sClock.isStepped = stepped;
  sClock.unscaledDelta = unscaledDelta;
  // The cap holds for scaled time alone: after a hitch of 2 s at scale 1, it moves by a third of a
  // second but unscaled time by 2.
  sClock.delta = std::min(unscaledDelta, MAX_DELTA_TIME) * sClock.scale;
  sClock.unscaled += unscaledDelta;
  sClock.scaled += sClock.delta;
  ++sClock.frame;
}

bool Time::BeginFixedStep() {
  // With 0.05 s to catch up, steps end at 0.02 and 0.04; the remaining 0.01 waits for later
  // frames.
  sClock.inFixedStep = sClock.fixed + FixedDeltaTime() <= sClock.scaled;
  if (sClock.inFixedStep) {
    sClock.fixed += FixedDeltaTime();
  }
  return sClock.inFixedStep;
}

void Time::MarkLevelLoaded() {
  sClock.levelLoad = sClock.scaled;
}

}  // namespace gannet
