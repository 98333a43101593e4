/*
 * Plays a clip through a scene object made for each playing, and ends a played copy when its clip
 * is over. InstanceSound counts the time and clears its sound, which destroys the scene object.
 */
#include "skills/effects/Sound.h"

#include "platform/media/AudioSource.h"

namespace gannet::skills {

void Sound::action() {
  // Removes the object of an earlier playing, which would otherwise lose its only owner below.
  stop();
  audio = Create<GameObject>(resName);
  const Ref<AudioSource> source = audio->AddComponent<AudioSource>();
  source->clip = audioObject;
  // Turns percent into a factor: 50 becomes 0.5.
  source->volume = volume * 0.01f;
  source->loop = isLoop;
  source->Play();
}

void Sound::stop() {
  DestroyImmediate(std::exchange(audio, nullptr));
}

std::shared_ptr<Sound> Sound::Clone() const {
  const auto copy = std::make_shared<Sound>();
  copy->soundId = soundId;
  copy->assetBundle = assetBundle;
  copy->resName = resName;
  copy->path = path;
  copy->volume = volume;
  copy->speed = speed;
  copy->life = life;
  copy->audioObject = audioObject;
  return copy;
}

bool InstanceSound::update(float dt) {
  time += dt;
  // The end is counted from the clip's length, so a sound without a clip goes on until it is
  // cleared from outside.
  if (sound && sound->audioObject && time > sound->audioObject->GetLength()) {
    clear();
  }
  return true;
}

void InstanceSound::clear() {
  if (const auto ending = std::exchange(sound, nullptr)) {
    ending->stop();
  }
}

}  // namespace gannet::skills
