#pragma once

#include "platform/scene/Behaviour.h"

namespace gannet {

// Something that holds one bundle handle and gives it back.
class IAssetReleaser {
public:
  virtual void Clear() = 0;

  // Takes over the caller's reference, and gives back the one it held.
  virtual void Set(int index) = 0;

protected:
  ~IAssetReleaser() = default;
};

// Ties a bundle handle to the life of a scene object.
class XAssetReleaser : public Component, public IAssetReleaser {
public:
  // Each hands a reference that the caller has taken to the node's releaser, or to a new one.
  static void AutoRelease(int abIndex, GameObject* node);
  static void AutoRelease(std::string_view fileName, GameObject* node);
  static void AutoReleaseByAsset(std::string_view resName, GameObject* node);

  void Clear() override { Set(-1); }
  void Set(int index) override;

  int abIndex = -1;

private:
  // As a plain component it hears of its end even when its object was never active.
  void OnDestroy() override { Clear(); }
};

}  // namespace gannet
