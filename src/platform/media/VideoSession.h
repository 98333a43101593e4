#pragma once

#include <future>

#include "platform/media/decoding/SoundDecoder.h"
#include "platform/media/decoding/VideoDecoder.h"
#include "platform/render/textures/Texture2D.h"

namespace gannet {

// One video that a player has open, from the start of its preparation: the decoder, the sound and
// the texture that shows it. The player owns it.
class VideoSession {
public:
  // Opens the source on another thread.
  VideoSession(MediaSource source, bool withSound);
  ~VideoSession();

  // True once, when the opening has finished, which is never in the frame of its start. Raises when
  // it failed. A headless run waits for it, so that it ends in the same frame every time.
  bool FinishOpening();
  bool IsOpen() const { return mOpened.picture != nullptr; }

  // These need it open.
  double Length() const { return mOpened.picture->Length(); }
  double FrameRate() const { return mOpened.picture->FrameRate(); }
  // Tells whether the texture changed.
  bool ShowAt(double seconds);
  const Ref<Texture2D>& GetTexture() const { return mTexture; }

  void StartSound(double fromSeconds);
  void StopSound();

private:
  struct Opened {
    std::unique_ptr<VideoDecoder> picture;
    std::shared_ptr<const SoundSamples> sound;
  };

  static Opened Open(const MediaSource& source, bool withSound);

  std::future<Opened> mOpening;
  Opened mOpened;
  Ref<Texture2D> mTexture;
  int mStartFrame;
};

}  // namespace gannet
