#include "core/startup/SplashScreen.h"

#include "platform/base/Console.h"
#include "platform/media/AudioSource.h"
#include "platform/render/textures/Sprite.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"

namespace gannet {
namespace {

// The game's start makes a long frame, which must not be taken out of a fade.
constexpr float START_SETTLE_SECONDS = 0.09f;
constexpr float CLOSE_POLL_SECONDS = 0.2f;

float FadeAlpha(float time, float fadeTime) {
  const float share = Clamp01(time / fadeTime);
  return share * share;
}

}  // namespace

Task SplashScreen::Close() {
  while (!canClose) {
    co_await Seconds{CLOSE_POLL_SECONDS};
  }
  Finish();
  Destroy(&GetGameObject());
}

void SplashScreen::Start() {
  finished = false;
  StartCoroutine(PlaySounds());
  StartCoroutine(ShowLogos());
}

Task SplashScreen::PlaySounds() {
  for (size_t i = 0; i < logos.size(); ++i) {
    const logo shown = logos[i];
    co_await Seconds{shown.audioDelayTime};
    if (audioSource) {
      audioSource->clip = shown.audio;
      audioSource->Play();
    }
    co_await Seconds{shown.playTime - shown.audioDelayTime};
  }
}

Task SplashScreen::ShowLogos() {
  for (size_t i = 0; i < logos.size(); ++i) {
    const Task showing = ShowLogo(logos[i], i + 1 == logos.size());
    co_await showing;
  }
  // A splash without logos must start the game too.
  Finish();
  Destroy(&GetGameObject());
}

Task SplashScreen::ShowLogo(logo shown, bool isLast) {
  const float fadeTime = shown.playTime * shown.crossPercent;
  if (image) {
    image->SetSprite(shown.sprite);
  }
  SetLogoAlpha(0);
  float time = 0;
  while (time < fadeTime) {
    time += Time::DeltaTime();
    SetLogoAlpha(FadeAlpha(time, fadeTime));
    co_await NextFrame();
  }

  // Not the level's clock, which a scene that the game loads at its start sets back.
  const float visibleSince = Time::Now();
  if (isLast && !finished) {
    Finish();
    co_await Seconds{START_SETTLE_SECONDS};
  }
  co_await NextFrame();
  co_await Seconds{std::max(0.0f, shown.playTime - 2 * fadeTime - (Time::Now() - visibleSince))};

  while (time > 0) {
    time -= Time::DeltaTime();
    if (!isLast) {
      SetLogoAlpha(FadeAlpha(time, fadeTime));
    } else if (root) {
      root->SetAlpha(FadeAlpha(time, fadeTime));
    }
    co_await NextFrame();
  }
}

void SplashScreen::SetLogoAlpha(float alpha) const {
  if (image) {
    image->SetColor(Color::WHITE.WithAlpha(alpha));
  }
}

// An error in the game's start must not leave the logo on the screen for good.
void SplashScreen::Finish() {
  if (!std::exchange(finished, true)) {
    LogExceptions([this] { onSplashFinish(); });
  }
}

}  // namespace gannet
