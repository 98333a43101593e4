#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/media/decoding/MediaSource.h"

namespace gannet {

// A whole sound in the one form that the mixer plays: left and right samples in turn.
struct SoundSamples {
  static constexpr int RATE = 44100;
  static constexpr int CHANNELS = 2;
  static constexpr int MAX_SECONDS = 15 * 60;

  std::vector<int16_t> values;

  double Seconds() const { return static_cast<double>(values.size()) / CHANNELS / RATE; }
};

// Decodes the sound of a sound or video file, cut off at `SoundSamples::MAX_SECONDS`. Null when the
// file has none; throws when it cannot be read. Any thread may call it.
std::shared_ptr<const SoundSamples> DecodeSound(MediaSource source);

}  // namespace gannet
