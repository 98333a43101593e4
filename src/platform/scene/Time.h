#pragma once

#include <cstdint>

namespace gannet {

// The clock, in seconds. It moves once a frame, except for the real time.
class Time {
public:
  // The scaled frame time, at most `MAX_DELTA_TIME` before scaling; in a fixed update, the step.
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float FixedDeltaTime() { return 0.02f; }

  // Since start-up, scaled and unscaled, and scaled since the last single scene load.
  static float Now();
  static float Unscaled();
  static float SinceLevelLoad();

  // The wall clock since start-up, or the stepped clock when the run has a fixed frame time.
  static float RealtimeSinceStartup();

  static int FrameCount();

  static float GetTimeScale();
  static void SetTimeScale(float scale);

  static constexpr float MAX_DELTA_TIME = 1.0f / 3;

private:
  friend class Frame;
  friend class SceneManager;

  static void Advance(float unscaledDelta, bool stepped);
  static bool BeginFixedStep();
  static void MarkLevelLoaded();
};

}  // namespace gannet
