#pragma once

#include "platform/scene/Behaviour.h"

namespace gannet::skills {

class Skill;

// The play, pause and stop buttons of one previewed skill, which it shares with the host. The host
// calls `UpdateTime` every frame.
class EditorSkill : public Behaviour {
public:
  // Just before the keyframes at time 0.
  static constexpr float START_TIME = -0.01f;

  void Play();
  void Pause() { IsPause = true; }
  // Also puts the actors back in their saved poses.
  void Stop();
  // Also clears the actors' visuals.
  void Clear();
  // A paused skill is stepped to the same time again, so that it keeps showing its frame.
  void UpdateTime(float deltaTime);

  std::shared_ptr<Skill> skill;
  float RunningTime = 0;
  bool IsPlaying = false;
  bool IsPause = false;
  // For the host: nothing here loops.
  float Duration = 1;
  bool IsLopping = true;
};

}  // namespace gannet::skills
