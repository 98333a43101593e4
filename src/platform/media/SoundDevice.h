#pragma once

#include <cstdint>

namespace gannet {

// Plays the shared mixer on the system's sound output for as long as it lives. The application owns
// one unless it runs headless. Without an output it logs one line and stays silent.
class SoundDevice {
public:
  SoundDevice();
  ~SoundDevice();
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  void SetPaused(bool paused);

private:
  bool mSystemStarted;
  uint32_t mDevice = 0;
};

}  // namespace gannet
