/*
 * Plays a video into a raw image and reports its end. Play looks for a file first and for a
 * bundled clip second, then starts the player at time 0. From then on Update copies the player's
 * texture to the image, uncovers it after the first frames and calls Stop once the player has come
 * to rest.
 */
#include "ui/widgets/animation/VideoImage.h"

#include "platform/render/textures/Texture.h"

namespace gannet {

void VideoImage::Awake() {
  player = GetComponent<VideoPlayer>();
  rawImage = GetComponent<RawImage>();
  if (rawImage) {
    rawImage->SetEnabled(false);
  }
  if (player) {
    player->aspectRatio = VideoAspectRatio::FitOutside;
    // Subscribed before Prepare, so that the event cannot be missed.
    player->prepareCompleted += MethodCallback(this, &VideoImage::OnVideoPrepareCompleted);
    Prepare();
  }
}

void VideoImage::OnDestroy() {
  ReleaseBundle();
  clip = nullptr;
  VideoPlayEndAction = nullptr;
}

void VideoImage::Play() {
  // The bundle of an earlier run has to go before abIndex is overwritten below.
  ReleaseBundle();
  if (!LoadURL(videaUrl, *player)) {
    abIndex = LoadVideaClip(videaUrl, *player, clip);
    if (clip) {
      player->SetClip(clip);
      player->Prepare();
    }
  }
  player->SetFrame(0);
  PlayFromStart();
}

void VideoImage::Play(Action VideoPlayEndListener) {
  VideoPlayEndAction = std::move(VideoPlayEndListener);
  if (player->IsPrepared()) {
    PlayFromStart();
  } else {
    Play();
  }
}

void VideoImage::PlayFromStart() {
  player->SetTime(0);
  player->Play();
  isPlaying = true;
}

void VideoImage::Stop() {
  isPlaying = false;
  player->Pause();
  rawImage->SetEnabled(false);
  VideoPlayEndAction();
}

void VideoImage::Update() {
  if (!isPlaying || !player || !player->GetTexture()) {
    return;
  }
  rawImage->SetTexture(player->GetTexture());
  // At time 0 the player may not have begun yet, and the check for the end below would stop it at
  // once.
  if (player->GetTime() <= 0) {
    return;
  }
  // The first frames stay hidden: the texture may still hold a picture of the last run.
  if (player->GetFrame() > 1) {
    rawImage->SetEnabled(true);
  }
  if (!player->IsPlaying()) {
    Stop();
  }
}

}  // namespace gannet
