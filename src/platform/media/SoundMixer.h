#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/media/decoding/SoundDecoder.h"

namespace gannet {

// Adds up the sounds that are playing. The main thread starts and stops them; the sound device's
// thread calls `Mix`. Nothing that scripts can see depends on it: sources keep their own time.
class SoundMixer {
public:
  struct Voice {
    std::shared_ptr<const SoundSamples> sound;
    float volume = 1;
    bool loop = false;
  };

  // The mixer that the sound device plays.
  static SoundMixer& Shared();

  // Replaces the voice that this owner has, if any.
  void Start(const void* owner, Voice voice, double fromSeconds);
  void Adjust(const void* owner, float volume, bool loop);
  void Stop(const void* owner);

  // Fills `output` with the next samples, in the form of `SoundSamples`.
  void Mix(std::span<int16_t> output);

private:
  struct Channel {
    const void* owner;
    Voice voice;
    size_t position;
  };

  static int NextValue(Channel& channel);

  std::mutex mMutex;
  std::vector<Channel> mChannels;
};

}  // namespace gannet
