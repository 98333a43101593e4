#pragma once

#include "platform/ui/graphics/RawImage.h"

namespace gannet {

// Loads an image file into a raw image and fades that to opaque white. A new load cancels none.
class LoadImageFromWeb final : public Behaviour {
public:
  std::string imageUrl;
  Ref<RawImage> target;
  bool loadInSteamAssetsWhenAwake = true;

  void LoadImage(std::string_view url) { StartCoroutine(Load(std::string(url))); }
  // The path begins with "/".
  void LoadImageFromStreamAssets(std::string_view path);

private:
  void Start() override;
  Task Load(std::string url);
  void Show(std::string_view file);
};

}  // namespace gannet
