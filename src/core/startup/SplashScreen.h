#pragma once

#include "platform/scene/Behaviour.h"

namespace gannet {

class AudioClip;
class AudioSource;
class CanvasGroup;
class Image;
class Sprite;

// Fades the logos in and out, one after another, and then destroys its object. The game starts
// under the last logo, as soon as that is fully visible.
class SplashScreen : public Behaviour {
public:
  using OnSplashFinish = Action;

  struct logo {
    Ref<Sprite> sprite;
    Ref<AudioClip> audio;
    float playTime = 0;      // in seconds, with both fades
    float crossPercent = 0;  // the share of that time which each fade takes
    float audioDelayTime = 0;
  };

  OnSplashFinish onSplashFinish;
  std::vector<logo> logos;
  bool canClose = false;

  // Each of these may be missing. `root` fades the whole splash out with the last logo.
  Ref<CanvasGroup> root;
  Ref<Image> image;
  Ref<AudioSource> audioSource;

  // Waits for `canClose`, then ends the splash at once.
  Task Close();

protected:
  void Start() override;

private:
  Task PlaySounds();
  Task ShowLogos();
  Task ShowLogo(logo shown, bool isLast);
  void SetLogoAlpha(float alpha) const;
  void Finish();

  bool finished = false;
};

}  // namespace gannet
