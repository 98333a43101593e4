#pragma once

#include "platform/media/VideoClip.h"
#include "platform/scene/AnimatedBehaviour.h"

namespace gannet {

class Camera;
class Renderer;
class RenderTexture;
class Texture;
class Texture2D;
class VideoSession;

enum class VideoSource { VideoClip, Url };

// With APIOnly the picture is only in `GetTexture`.
enum class VideoRenderMode {
  CameraFarPlane = 0,
  RenderTexture = 2,
  MaterialOverride = 3,
  APIOnly = 4,
};

// How the picture lies on a camera's far plane.
enum class VideoAspectRatio {
  NoScaling,
  FitVertically,
  FitHorizontally,
  FitInside,
  FitOutside,
  Stretch,
};

enum class VideoAudioOutputMode { None = 0, Direct = 2 };

// Plays a clip or a local file, by the unscaled clock. The file is opened in the background; one
// that cannot be read logs an error and is never prepared. Another source, or disabling, stops it.
class VideoPlayer final : public AnimatedBehaviour {
public:
  VideoPlayer();

  bool playOnAwake = true;  // each time it is enabled and has a source
  bool isLooping = false;
  VideoAudioOutputMode audioOutputMode = VideoAudioOutputMode::Direct;  // read when it prepares

  VideoRenderMode renderMode = VideoRenderMode::APIOnly;
  VideoAspectRatio aspectRatio = VideoAspectRatio::FitHorizontally;
  Ref<Camera> targetCamera;
  float targetCameraAlpha = 1;
  Ref<RenderTexture> targetTexture;
  Ref<Renderer> targetMaterialRenderer;  // shows it as "_MainTex", through its property block

  // Kept for callers; it always waits for the first picture and skips those that are late.
  bool waitForFirstFrame = true;
  bool skipOnDrop = true;

  // In a later frame than the call that began the preparation.
  Callback<void(VideoPlayer&)> prepareCompleted;

  VideoSource GetSource() const { return mSource; }
  void SetSource(VideoSource source);
  Ref<VideoClip> GetClip() const { return mClip; }
  void SetClip(VideoClip* clip);
  // A path, with or without "file://".
  const std::string& GetUrl() const { return mUrl; }
  void SetUrl(std::string_view url);

  // Nothing happens without a source, or when it is prepared or preparing.
  void Prepare();
  // Prepares it if need be. At the end it starts again.
  void Play();
  void Pause();
  // Lets go of the file and the picture.
  void Stop();

  bool IsPrepared() const;
  bool IsPlaying() const { return mWantsToPlay && IsPrepared(); }

  // In seconds. A clip's is always known; a file's is 0 until it is prepared.
  double GetLength() const;
  double GetTime() const { return mTime; }
  void SetTime(double seconds);
  // -1 until it is prepared.
  int64_t GetFrame() const;
  void SetFrame(int64_t frame);

  // Null until it is prepared.
  Ref<Texture> GetTexture() const;

private:
  ~VideoPlayer() override;
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }
  void Animate() override;

  bool FinishPreparing();
  void MoveOn(double deltaTime);
  void ShowPicture();
  void OverrideMaterial(Renderer* renderer);
  void SyncSound();

  VideoSource mSource = VideoSource::VideoClip;
  Ref<VideoClip> mClip;
  std::string mUrl;
  std::unique_ptr<VideoSession> mSession;
  Ref<Renderer> mOverridden;
  double mTime = 0;
  bool mWantsToPlay = false;
};

}  // namespace gannet
