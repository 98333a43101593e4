#pragma once

#include "platform/scene/Behaviour.h"
#include "ui/text/localisation/LanguageEvent.h"

namespace gannet {

// Shows the current language's version of a picture in the graphic beside it. The resource node on
// the same object holds the bundle.
class MultilingualPicture : public Behaviour {
public:
  // With the empty name the picture stays, and no longer follows the language.
  void SetMultilingualImageName(std::string_view name);

  // An inactive object catches up when it is enabled.
  void ChangeLanguage(int languageType);

  std::string imageName;  // without the language's suffix

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override { mSubscription.End(); }

private:
  // Loads the picture, unless the graphic is missing or shows it already. Says whether the graphic
  // is there.
  virtual bool ShowPicture() = 0;
  void FollowLanguage();

  bool needRefresh = false;
  LanguageSubscription mSubscription;
};

// The image also takes the size of each sprite.
class MultilingualImage : public MultilingualPicture {
public:
  // Takes the base name from the present sprite's name.
  void SetName();
  using MultilingualPicture::SetName;

private:
  bool ShowPicture() override;
};

class MultilingualRawImage : public MultilingualPicture {
private:
  bool ShowPicture() override;
};

}  // namespace gannet
