#pragma once

#include "platform/media/decoding/SoundDecoder.h"
#include "platform/scene/AnimatedBehaviour.h"

namespace gannet {

// A sound, decoded whole.
class AudioClip final : public Asset {
public:
  explicit AudioClip(std::shared_ptr<const SoundSamples> samples) : mSamples(std::move(samples)) {}

  const std::shared_ptr<const SoundSamples>& Samples() const { return mSamples; }
  float GetLength() const { return static_cast<float>(mSamples->Seconds()); }

private:
  std::shared_ptr<const SoundSamples> mSamples;
};

// Plays one sound at a time while it is enabled. Its time follows the unscaled clock, whether or
// not there is a sound device.
class AudioSource final : public AnimatedBehaviour {
public:
  Ref<AudioClip> clip;  // read by `Play`
  float volume = 1;
  bool loop = false;
  bool playOnAwake = true;  // each time it is enabled

  // From the start. Without a clip it only stops.
  void Play();
  void Stop();
  bool IsPlaying() const { return mPlaying != nullptr; }
  float GetTime() const { return static_cast<float>(mTime); }

private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Animate() override;

  std::shared_ptr<const SoundSamples> mPlaying;
  double mTime = 0;
};

}  // namespace gannet
