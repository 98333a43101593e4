#pragma once

#include <string>

#include "skills/model/SkillTools.h"

namespace gannet {
class AudioClip;
}

namespace gannet::skills {

// A sound of a skill. While it plays it owns a scene object, which goes with it at the latest.
class Sound : public Bindable {
public:
  Sound() = default;
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;
  ~Sound() override { stop(); }

  // Plays from the start, in place of an earlier playing.
  void action();
  void stop();
  void clear() { stop(); }
  // The copy shares the clip and does not loop.
  std::shared_ptr<Sound> Clone() const;

  int64_t soundId = 0;
  std::string assetBundle;
  std::string resName;
  std::string path;
  // In percent.
  float volume = 100;
  float speed = 1;
  float life = 0;
  bool isLoop = false;
  Ref<AudioClip> audioObject;

private:
  Ref<GameObject> audio;
};

// Plays its own copy of a sound to the end of the clip. Make one with `SkillTools::Start`.
class InstanceSound : public updateInterface {
public:
  explicit InstanceSound(const Sound& b) : sound(b.Clone()) { sound->action(); }

  bool update(float dt) override;
  void clear() override;

  std::shared_ptr<Sound> sound;
  float time = 0;
};

}  // namespace gannet::skills
