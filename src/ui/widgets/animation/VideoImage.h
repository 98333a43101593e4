#pragma once

#include "platform/ui/graphics/RawImage.h"
#include "world/media/XVideoLoad.h"

namespace gannet {

// Plays a video in the raw image beside it, which is hidden while nothing plays.
class VideoImage final : public XVideoLoad {
public:
  // Called by `Stop`, and so at the end of the video.
  Action VideoPlayEndAction;

  // Prepares the downloaded file, when there is one.
  void Prepare() { LoadURL(videaUrl, *player); }

  // From the beginning. The first form looks for the video anew, the second only if none is ready.
  void Play();
  void Play(Action VideoPlayEndListener);
  void Stop();
  bool IsPlaying() const { return isPlaying; }

  void SetVideoPlayEndAction(Action action) { VideoPlayEndAction = std::move(action); }
  void SetCallBackFuncNull() { VideoPlayEndAction = nullptr; }

  // Unlike its base class it does not start by itself when it is ready.
  void OnVideoPrepareCompleted(VideoPlayer& /*source*/) {}

private:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void PlayFromStart();

  Ref<RawImage> rawImage;
  bool isPlaying = false;
};

}  // namespace gannet
