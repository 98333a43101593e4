/*
 * Mixes the playing voices into 16-bit samples whenever a buffer is asked for. Each voice sits in
 * a channel found by its owner, with a position that counts single values, not frames. One mutex
 * guards the channels and is held for a whole buffer. A voice that has ended stays as silence
 * until its owner stops or replaces it.
 */
#include "platform/media/SoundMixer.h"

#include <algorithm>

#include "platform/base/Scalar.h"
#include "platform/base/Scope.h"

namespace gannet {

SoundMixer& SoundMixer::Shared() {
  return Immortal<SoundMixer>();
}

void SoundMixer::Start(const void* owner, Voice voice, double fromSeconds) {
  // Called before the lock is taken, since `Stop` locks the same mutex, which is not recursive.
  Stop(owner);
  if (!voice.sound || voice.sound->values.empty()) {
    return;
  }
  const double seconds = Clamp(fromSeconds, 0, voice.sound->Seconds());
  // Rounds down to a whole frame before multiplying, so the channels stay in step: with two of
  // them, frame 100 starts at value 200.
  const size_t position =
      static_cast<size_t>(seconds * SoundSamples::RATE) * SoundSamples::CHANNELS;
  voice.volume = Clamp01(voice.volume);
  const std::scoped_lock lock(mMutex);
  mChannels.push_back({owner, std::move(voice), position});
}

void SoundMixer::Adjust(const void* owner, float volume, bool loop) {
  const std::scoped_lock lock(mMutex);
  const auto channel = std::ranges::find(mChannels, owner, &Channel::owner);
  if (channel != mChannels.end()) {
    channel->voice.volume = Clamp01(volume);
    channel->voice.loop = loop;
  }
}

void SoundMixer::Stop(const void* owner) {
  const std::scoped_lock lock(mMutex);
  std::erase_if(mChannels, [owner](const Channel& channel) { return channel.owner == owner; });
}

void SoundMixer::Mix(std::span<int16_t> output) {
  const std::scoped_lock lock(mMutex);
  for (int16_t& value : output) {
    int64_t sum = 0;
    for (Channel& channel : mChannels) {
      sum += NextValue(channel);
    }
    // Two values of 30000 and 10000 add up to 40000, which is held at 32767 instead of wrapping to
    // a negative sample.
    value = static_cast<int16_t>(std::clamp<int64_t>(sum, INT16_MIN, INT16_MAX));
  }
}

int SoundMixer::NextValue(Channel& channel) {
  const std::vector<int16_t>& values = channel.voice.sound->values;
  if (channel.position >= values.size()) {
    // The position stays at the end, so a voice whose `loop` is switched on later starts over.
    // Index 0 exists, because `Start` turns away empty sounds.
    if (!channel.voice.loop) {
      return 0;
    }
    channel.position = 0;
  }
  return static_cast<int>(values[channel.position++] * channel.voice.volume);
}

}  // namespace gannet
