/*
 * Opens a video's decoder and sound on another thread, then copies its pictures into one texture.
 * FinishOpening must have returned true before ShowAt or StartSound is called. The mixer knows the
 * sound by the session's address, so the destructor stops it first.
 */
#include "platform/media/VideoSession.h"

#include <chrono>
#include "platform/host/Application.h"
#include "platform/media/SoundMixer.h"
#include "platform/scene/Time.h"

namespace gannet {

VideoSession::VideoSession(MediaSource source, bool withSound)
    : mOpening(std::async(std::launch::async, Open, std::move(source), withSound)),
      mStartFrame(Time::FrameCount()) {}

// If the opening still runs, destroying its std::async future waits for that thread to end.
VideoSession::~VideoSession() {
  StopSound();
  DestroyImmediate(mTexture);
}

VideoSession::Opened VideoSession::Open(const MediaSource& source, bool withSound) {
  return {std::make_unique<VideoDecoder>(source), withSound ? DecodeSound(source) : nullptr};
}

bool VideoSession::FinishOpening() {
  if (!mOpening.valid() || Time::FrameCount() == mStartFrame) {
    return false;
  }
  if (!Application::isHeadless &&
      mOpening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
    return false;
  }
  // Taking the result, or the exception it raises, leaves the future invalid, so later calls
  // return false at the top.
  mOpened = mOpening.get();
  return true;
}

bool VideoSession::ShowAt(double seconds) {
  VideoDecoder& decoder = *mOpened.picture;
  const bool isNewPicture = decoder.MoveTo(seconds);
  // Scripts can reach the texture, and so destroy or resize it.
  const bool fits = mTexture && mTexture->RawPixels().size() == decoder.Pixels().size();
  if (fits && !isNewPicture) {
    return false;
  }
  if (!fits) {
    mTexture = Create<Texture2D>(decoder.Width(), decoder.Height());
  }
  std::ranges::copy(decoder.Pixels(), mTexture->RawPixels().begin());
  mTexture->Apply();
  return true;
}

void VideoSession::StartSound(double fromSeconds) {
  SoundMixer::Shared().Start(this, {mOpened.sound}, fromSeconds);
}

void VideoSession::StopSound() {
  SoundMixer::Shared().Stop(this);
}

}  // namespace gannet
