/*
 * Keeps the time and the wish to play of one video, and has a session supply the picture and sound
 * for them. Prepare creates the session, Animate asks it every frame whether it has opened, and
 * after that moves the time on and shows the matching picture. Play may come before the opening is
 * done: the wish and the time are kept and take effect then. Stop drops the session and returns to
 * time 0, and a change of the source in use goes through it.
 */
#include "platform/media/VideoPlayer.h"

#include "platform/base/Console.h"
#include "platform/media/VideoBackdrops.h"
#include "platform/media/VideoSession.h"
#include "platform/render/pipeline/Graphics.h"
#include "platform/render/renderers/Renderer.h"

namespace gannet {
namespace {

constexpr std::string_view FILE_SCHEME = "file://";

// Frame times added up in single precision fall just short of a picture's time.
constexpr double FRAME_TOLERANCE = 1e-3;

}  // namespace

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetSource(VideoSource source) {
  if (std::exchange(mSource, source) != source) {
    Stop();
  }
}

void VideoPlayer::SetClip(VideoClip* clip) {
  // While the source is Url, a new clip is only stored and the running video goes on.
  if (std::exchange(mClip, clip).Get() != clip && mSource != VideoSource::Url) {
    Stop();
  }
}

void VideoPlayer::SetUrl(std::string_view url) {
  if (std::exchange(mUrl, std::string(url)) != url && mSource == VideoSource::Url) {
    Stop();
  }
}

void VideoPlayer::Prepare() {
  if (mSession) {
    return;
  }
  const bool withSound = audioOutputMode != VideoAudioOutputMode::None;
  if (mSource != VideoSource::Url && mClip) {
    mSession = std::make_unique<VideoSession>(mClip->Bytes(), withSound);
  } else if (mSource == VideoSource::Url && !mUrl.empty()) {
    const size_t start = mUrl.starts_with(FILE_SCHEME) ? FILE_SCHEME.size() : 0;
    mSession = std::make_unique<VideoSession>(mUrl.substr(start), withSound);
  }
}

void VideoPlayer::Play() {
  Prepare();
  if (mWantsToPlay || !mSession) {
    return;
  }
  mWantsToPlay = true;
  // Even an unchanged time goes through SetTime, because that starts the sound. A video that ended
  // at its length of 10 seconds begins again at 0, while one paused at 4 goes on from there.
  SetTime(IsPrepared() && mTime >= GetLength() ? 0 : mTime);
}

void VideoPlayer::Pause() {
  mWantsToPlay = false;
  SyncSound();
}

void VideoPlayer::Stop() {
  // The renderer must get its own texture back first, since the session destroys the video's
  // texture when it goes.
  OverrideMaterial(nullptr);
  mSession = nullptr;
  mWantsToPlay = false;
  mTime = 0;
}

bool VideoPlayer::IsPrepared() const {
  return mSession && mSession->IsOpen();
}

double VideoPlayer::GetLength() const {
  if (IsPrepared()) {
    return mSession->Length();
  }
  return mSource != VideoSource::Url && mClip ? mClip->GetLength() : 0;
}

void VideoPlayer::SetTime(double seconds) {
  // Before the length is known only the lower bound holds; Animate calls this again after the
  // opening to apply the upper one.
  mTime = Clamp(seconds, 0, IsPrepared() ? GetLength() : HUGE_VAL);
  SyncSound();
}

int64_t VideoPlayer::GetFrame() const {
  // At 30 pictures a second, a time that adds up to 0.0999999 gives 2.999997. The tolerance makes
  // it 3.000997, so the result is 3 and not 2.
  return IsPrepared() ? Truncate<int64_t>(mTime * mSession->FrameRate() + FRAME_TOLERANCE) : -1;
}

void VideoPlayer::SetFrame(int64_t frame) {
  const double rate = IsPrepared() ? mSession->FrameRate() : 0;
  SetTime(rate > 0 ? static_cast<double>(frame) / rate : 0);
}

Ref<Texture> VideoPlayer::GetTexture() const {
  return mSession ? mSession->GetTexture() : nullptr;
}

void VideoPlayer::OnEnable() {
  AnimatedBehaviour::OnEnable();
  VideoBackdrops::Shared().Add(*this);
  if (playOnAwake) {
    Play();
  }
}

void VideoPlayer::Animate() {
  if (IsPrepared()) {
    if (mWantsToPlay) {
      MoveOn(Time::UnscaledDeltaTime());
    }
    // This also runs while paused, so a new time, mode or renderer still shows.
    ShowPicture();
  } else if (FinishPreparing()) {
    SetTime(mTime);
    ShowPicture();
    // Listeners come last: they find the first picture in place, and may stop the player, as
    // nothing here uses the session afterwards.
    prepareCompleted(*this);
  }
}

bool VideoPlayer::FinishPreparing() {
  try {
    return mSession && mSession->FinishOpening();
  } catch (const std::exception& error) {
    // Dropping the session keeps the failure from being met and logged again in the next frame.
    Stop();
    Console::LogError(fmt::format("cannot play the video of \"{}\": {}", GetName(), error.what()));
    return false;
  }
}

void VideoPlayer::MoveOn(double deltaTime) {
  mTime += deltaTime;
  const double length = GetLength();
  if (mTime < length) {
    return;
  }
  // The wish is settled before SetTime, which starts or stops the sound by it. With a length of
  // 10, a time of 10.02 loops to 0.02 or else stays at 10. A length of 0 never loops, so fmod has
  // no zero divisor.
  mWantsToPlay = isLooping && length > 0;
  SetTime(mWantsToPlay ? std::fmod(mTime, length) : length);
}

void VideoPlayer::ShowPicture() {
  const bool changed = mSession->ShowAt(mTime);
  const bool overrides = renderMode == VideoRenderMode::MaterialOverride;
  if (Renderer* renderer = overrides ? targetMaterialRenderer.Get() : nullptr;
      changed || renderer != mOverridden.Get()) {
    // A change sets the texture again even on the same renderer, because ShowAt may have created a
    // new one.
    OverrideMaterial(renderer);
  }
  if (renderMode == VideoRenderMode::RenderTexture && targetTexture) {
    Graphics::Blit(GetTexture(), targetTexture);
  }
}

void VideoPlayer::OverrideMaterial(Renderer* renderer) {
  const auto show = [](Renderer* target, Texture* texture) {
    static const PropertyId MAIN_TEXTURE = "_MainTex";
    MaterialPropertyBlock block;
    // Starting from the renderer's present block keeps its other properties.
    target->GetPropertyBlock(block);
    const Ref<Material> material = target->GetSharedMaterial();
    block.SetTexture(MAIN_TEXTURE,
                     texture || !material ? texture : material->GetMainTexture().Get());
    target->SetPropertyBlock(&block);
  };
  if (mOverridden && mOverridden.Get() != renderer) {
    show(mOverridden, nullptr);
  }
  mOverridden = renderer;
  if (renderer != nullptr) {
    show(renderer, GetTexture());
  }
}

void VideoPlayer::SyncSound() {
  if (IsPlaying()) {
    mSession->StartSound(mTime);
  } else if (mSession) {
    mSession->StopSound();
  }
}

}  // namespace gannet
