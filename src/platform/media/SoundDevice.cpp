/*
 * Opens an SDL audio output whose callback pulls samples from the shared mixer. The constructor
 * starts the audio subsystem, opens the device and sets it playing; after a failure the object
 * remains usable but silent. The destructor undoes only the steps that succeeded.
 */
#include "platform/media/SoundDevice.h"

#include <SDL.h>
#include <fmt/core.h>

#include "platform/base/Console.h"
#include "platform/media/SoundMixer.h"

namespace gannet {
namespace {

constexpr Uint16 BUFFER_FRAMES = 1024;

void FillBuffer(void*, Uint8* buffer, int size) {
  // SDL gives the size in bytes, the mixer counts 16-bit values: 4096 bytes are 2048 values.
  SoundMixer::Shared().Mix({reinterpret_cast<int16_t*>(buffer), size / sizeof(int16_t)});
}

}  // namespace

SoundDevice::SoundDevice() : mSystemStarted(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
  SDL_AudioSpec format = {};
  format.freq = SoundSamples::RATE;
  format.format = AUDIO_S16SYS;
  format.channels = SoundSamples::CHANNELS;
  format.samples = BUFFER_FRAMES;
  format.callback = FillBuffer;
  if (mSystemStarted) {
    // No name means the default output. Allowing no changes makes SDL convert where the hardware
    // differs, so the callback can rely on this format.
    mDevice = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  }
  if (mDevice == 0) {
    Console::LogWarning(fmt::format("No sound output: {}", SDL_GetError()));
  }
  // SDL opens a device paused.
  SetPaused(false);
}

SoundDevice::~SoundDevice() {
  if (mDevice != 0) {
    SDL_CloseAudioDevice(mDevice);
  }
  if (mSystemStarted) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void SoundDevice::SetPaused(bool paused) {
  if (mDevice != 0) {
    SDL_PauseAudioDevice(mDevice, paused);
  }
}

}  // namespace gannet
