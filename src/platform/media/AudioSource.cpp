#include "platform/media/AudioSource.h"

#include "platform/media/SoundMixer.h"

namespace gannet {

void AudioSource::Play() {
  Stop();
  if (clip && IsActiveAndEnabled()) {
    mPlaying = clip->Samples();
    SoundMixer::Shared().Start(this, {mPlaying, volume, loop}, 0);
  }
}

void AudioSource::Stop() {
  mPlaying = nullptr;
  mTime = 0;
  SoundMixer::Shared().Stop(this);
}

void AudioSource::OnEnable() {
  AnimatedBehaviour::OnEnable();
  if (playOnAwake) {
    Play();
  }
}

void AudioSource::Animate() {
  if (!mPlaying) {
    return;
  }
  SoundMixer::Shared().Adjust(this, volume, loop);
  mTime += Time::UnscaledDeltaTime();
  const double length = mPlaying->Seconds();
  if (loop && length > 0) {
    mTime = std::fmod(mTime, length);
  } else if (mTime >= length) {
    // The device lags behind the clock, so the voice is left to play its last samples.
    mPlaying = nullptr;
    mTime = 0;
  }
}

}  // namespace gannet
