#pragma once

#include "platform/media/VideoPlayer.h"

namespace gannet {

// Plays one video on the video player of its object: a downloaded file when there is one, else a
// clip from a bundle, whose handle it then holds, or from the built-in resources. It can fade the
// picture out, and loop by cross-fading with a second player.
class XVideoLoad : public Behaviour {
public:
  std::string videaUrl;  // only its file name without the extension counts
  bool AutoPlayOnAwake = false;
  bool FadeLoop = false;
  float FadeTime = 1;
  bool isPrepared = false;

  static std::string MakeURL(std::string_view videoName);

  // Has the player prepare the downloaded file, or its "_short" form. False when neither is there.
  static bool LoadURL(std::string_view url, VideoPlayer& player);

  // Finds the clip but does not give it to the player. The caller gives the bundle handle back,
  // whether or not there was a clip.
  static int LoadVideaClip(std::string_view url, VideoPlayer& player, Ref<VideoClip>& clip);

  void Play();
  // It is also called at once when the video is ready already.
  void SetVideoPrepareCall(Action action);
  void SetVideoRenderModeToCamera(Camera* camera, VideoAspectRatio model);
  void SetVideoRenderModeToOverrideMat(Transform& rendererTrans);
  // At the end it deactivates the object of the player's camera.
  void FadeOut(float t);

protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Gives the handle in `abIndex` back, when there is one.
  void ReleaseBundle();

  Ref<VideoPlayer> player;
  Ref<VideoClip> clip;
  int abIndex = -1;
  Ref<VideoPlayer> fadePlayer;
  Ref<VideoPlayer> currentPlayer;
  Ref<VideoPlayer> nextPlayer;
  Action onPrepareCall;

private:
  void OnPrepared(VideoPlayer& source);
  void UpdateFadeOut(float t);
  void UpdateLoop(float t);
  void AddFadePlayer();
  void BeginCrossFade();
  void ShowCrossFade(float progress);
  void EndCrossFade();

  double clipTime = 0;
  bool beginFade = false;
  float passedTime = 0;
  bool isSwap = false;  // the second player is the current one
  bool isFirst = true;
  float fadeOutTimer = 0;
  float lengthFadeOutTimer = 0;
  bool isFadeOut = false;
};

}  // namespace gannet
