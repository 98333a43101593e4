/*
 * Finds a video by its bare name, plays it, and drives its fades from Update. Awake tries a
 * downloaded file first and falls back to a clip, which counts as prepared at once, while a file
 * waits for the player's prepared event. With FadeLoop on, UpdateLoop watches currentPlayer,
 * starts a cross-fade near its end, advances it each frame and then exchanges the parts of the two
 * players. The fade-out runs apart from that and dims the first player only.
 */
#include "world/media/XVideoLoad.h"

#include "platform/assets/AssetBundle.h"
#include "platform/assets/Resources.h"
#include "platform/base/Console.h"
#include "platform/base/Files.h"
#include "platform/render/Camera.h"
#include "platform/render/renderers/Renderer.h"
#include "resources/bundles/XAssetBundleManager.h"
#include "resources/files/XPath.h"

namespace gannet {

std::string XVideoLoad::MakeURL(std::string_view videoName) {
  return fmt::format("{}/Assets/video/{}.mp4", XPath::persistentDataPath, videoName);
}

bool XVideoLoad::LoadURL(std::string_view url, VideoPlayer& player) {
  // MakeURL builds on this path, so it has to be filled before the loop.
  if (XPath::persistentDataPath.empty()) {
    XPath::Init();
  }
  // For "a/intro.mp4" the loop tries intro.mp4 and then intro_short.mp4, and the first file found
  // wins.
  const std::string name(files::Stem(url));
  for (const std::string& path : {MakeURL(name), MakeURL(name + "_short")}) {
    if (files::IsFile(path)) {
      player.SetSource(VideoSource::Url);
      player.SetUrl(path);
      player.Prepare();
      return true;
    }
  }
  return false;
}

int XVideoLoad::LoadVideaClip(std::string_view url, VideoPlayer& player, Ref<VideoClip>& clip) {
  player.SetSource(VideoSource::VideoClip);
  const std::string name(files::Stem(url));
  const int handle = XAssetBundleManager::Load("video/" + name);
  const Ref<AssetBundle> bundle = XAssetBundleManager::GetAssetBundle(handle);
  clip = bundle ? bundle->LoadAsset<VideoClip>(name) : nullptr;
  // Without the bundle, or without the clip in it, the built-in resources are asked under the same
  // name.
  if (!clip) {
    clip = Resources::Load<VideoClip>(name);
  }
  return handle;
}

void XVideoLoad::Awake() {
  player = GetComponent<VideoPlayer>();
  isPrepared = false;
  if (!player) {
    return;
  }
  player->aspectRatio = VideoAspectRatio::FitOutside;
  // Subscribed before LoadURL starts preparing, so that the event cannot come too early.
  player->prepareCompleted += MethodCallback(this, &XVideoLoad::OnPrepared);
  if (!LoadURL(videaUrl, *player)) {
    isPrepared = true;
    abIndex = LoadVideaClip(videaUrl, *player, clip);
    if (clip) {
      player->SetClip(clip);
    }
  }
  if (AutoPlayOnAwake) {
    player->Play();
  }
  clipTime = player->GetLength();
  currentPlayer = player;
}

void XVideoLoad::OnDestroy() {
  onPrepareCall = nullptr;
  ReleaseBundle();
}

void XVideoLoad::ReleaseBundle() {
  if (abIndex >= 0) {
    // The index becomes -1 before the unload, so a second call does nothing.
    XAssetBundleManager::Unload(std::exchange(abIndex, -1));
  }
}

void XVideoLoad::OnPrepared(VideoPlayer& source) {
  isPrepared = true;
  source.Play();
  onPrepareCall();
}

void XVideoLoad::Play() {
  if (player) {
    player->Play();
    clipTime = player->GetLength();
    currentPlayer = player;
  }
}

void XVideoLoad::SetVideoPrepareCall(Action action) {
  onPrepareCall = std::move(action);
  if (player && (isPrepared || player->IsPrepared())) {
    onPrepareCall();
  }
}

void XVideoLoad::SetVideoRenderModeToCamera(Camera* camera, VideoAspectRatio model) {
  if (player) {
    player->renderMode = VideoRenderMode::CameraFarPlane;
    player->targetCamera = camera;
    player->aspectRatio = model;
  }
}

void XVideoLoad::SetVideoRenderModeToOverrideMat(Transform& rendererTrans) {
  if (!player) {
    return;
  }
  if (const Ref<Renderer> renderer = rendererTrans.GetComponent<Renderer>()) {
    player->renderMode = VideoRenderMode::MaterialOverride;
    player->targetMaterialRenderer = renderer;
  } else {
    Console::LogError(fmt::format("No render find .{}", rendererTrans.GetName()));
  }
}

void XVideoLoad::FadeOut(float t) {
  // Zero or a negative time gives no fade and stops a running one, which also keeps UpdateFadeOut
  // from dividing by zero.
  fadeOutTimer = lengthFadeOutTimer = Clamp(t, 0, std::numeric_limits<float>::max());
  isFadeOut = fadeOutTimer > 0;
}

void XVideoLoad::Update() {
  if (isFadeOut && player) {
    UpdateFadeOut(Time::DeltaTime());
  }
  if (FadeLoop && player && currentPlayer) {
    UpdateLoop(Time::DeltaTime());
  }
}

void XVideoLoad::UpdateFadeOut(float t) {
  // A 2-second fade has 1.5 left after 0.5 seconds, which gives an alpha of 0.75.
  fadeOutTimer = std::max(fadeOutTimer - t, 0.0f);
  player->targetCameraAlpha = fadeOutTimer / lengthFadeOutTimer;
  isFadeOut = fadeOutTimer > 0;
  if (!isFadeOut && player->targetCamera) {
    player->targetCamera->GetGameObject().SetActive(false);
  }
}

void XVideoLoad::UpdateLoop(float t) {
  // A length that was not yet known when playing began is asked for until it is positive.
  if (clipTime <= 0) {
    clipTime = player->GetLength();
  }
  if (!beginFade || !nextPlayer) {
    const double time = currentPlayer->GetTime();
    // A 10-second clip with a FadeTime of 1 starts to fade once it is past 9 seconds. The second
    // test catches a time equal to the length when FadeTime is 0.
    if (clipTime > 0 && (time > clipTime - FadeTime || time >= clipTime)) {
      BeginCrossFade();
    }
  } else if (passedTime < FadeTime) {
    passedTime += t;
    ShowCrossFade(Clamp01(passedTime / FadeTime));
  } else {
    EndCrossFade();
  }
}

void XVideoLoad::AddFadePlayer() {
  fadePlayer = GetGameObject().AddComponent<VideoPlayer>();
  fadePlayer->playOnAwake = false;
  fadePlayer->SetSource(player->GetSource());
  fadePlayer->SetUrl(player->GetUrl());
  fadePlayer->SetClip(clip ? clip : player->GetClip());
  fadePlayer->targetCamera = player->targetCamera;
  fadePlayer->renderMode = player->renderMode;
  fadePlayer->waitForFirstFrame = player->waitForFirstFrame;
  fadePlayer->skipOnDrop = player->skipOnDrop;
  fadePlayer->isLooping = player->isLooping;
  fadePlayer->audioOutputMode = player->audioOutputMode;
  fadePlayer->aspectRatio = player->aspectRatio;
  fadePlayer->Prepare();
  isFirst = true;
}

void XVideoLoad::BeginCrossFade() {
  if (!fadePlayer) {
    AddFadePlayer();
  }
  // `Play` may have made the first player the current one out of turn.
  isSwap = currentPlayer == fadePlayer;
  nextPlayer = isSwap ? player : fadePlayer;
  nextPlayer->SetTime(0);
  nextPlayer->Play();
  ShowCrossFade(0);
  beginFade = true;
  passedTime = 0;
}

void XVideoLoad::ShowCrossFade(float progress) {
  // At progress 0.25 the first fade shows the new player at 0.25 and leaves the old one alone;
  // later fades show the new one fully and the old one at 0.75.
  nextPlayer->targetCameraAlpha = isFirst ? progress : 1;
  if (!isFirst) {
    currentPlayer->targetCameraAlpha = 1 - progress;
  }
}

void XVideoLoad::EndCrossFade() {
  // Cleared before ShowCrossFade, which would otherwise leave the outgoing player's alpha alone
  // after the first fade instead of setting it to 0.
  isFirst = false;
  beginFade = false;
  ShowCrossFade(1);
  // The outgoing player is made ready for its next turn while currentPlayer still points to it.
  currentPlayer->Stop();
  currentPlayer->Prepare();
  isSwap = !isSwap;
  currentPlayer = isSwap ? fadePlayer : player;
  nextPlayer = isSwap ? player : fadePlayer;
}

}  // namespace gannet
