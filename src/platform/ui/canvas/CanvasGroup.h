#pragma once

#include "platform/scene/Behaviour.h"

namespace gannet {

// Fades the graphics on its object and below it, and switches their input off. Groups multiply; a
// disabled one does not count.
class CanvasGroup final : public Behaviour {
public:
  // The nearest enabled group at or above the transform, or null.
  static CanvasGroup* Above(const Transform* transform);

  // Whether the groups at and above the transform let its controls be used.
  static bool AllowsInteraction(const Transform& transform);

  float GetAlpha() const { return mAlpha; }
  bool IsInteractable() const { return mInteractable; }
  bool IsBlocksRaycasts() const { return mBlocksRaycasts; }
  bool IsIgnoreParentGroups() const { return mIgnoreParentGroups; }
  void SetAlpha(float alpha) { Change(mAlpha, Clamp01(alpha)); }
  void SetInteractable(bool interactable) { Change(mInteractable, interactable); }
  void SetBlocksRaycasts(bool blocks) { mBlocksRaycasts = blocks; }
  void SetIgnoreParentGroups(bool ignores) { Change(mIgnoreParentGroups, ignores); }

  // Its alpha times that of the groups above it.
  float InheritedAlpha() const;

private:
  void OnEnable() override { AnnouncePresence(); }
  void OnDisable() override { AnnouncePresence(); }
  void AnnouncePresence();
  void Announce();
  CanvasGroup* Outer() const;

  template <class T>
  void Change(T& setting, T value) {
    if (std::exchange(setting, value) != value) {
      Announce();
    }
  }

  float mAlpha = 1;
  bool mInteractable = true;
  bool mBlocksRaycasts = true;
  bool mIgnoreParentGroups = false;
};

}  // namespace gannet
