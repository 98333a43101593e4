#pragma once

#include "ui/facades/Facade.h"

namespace gannet {

// The facade of a panel's effects.
class XUIEffect {
public:
  static UIEffect* Get(int uiId, int itemId);
  static void SetActive(int uiId, int itemId, bool b);
  static void SetChildActive(int uiId, int itemId, bool active, int childIndex);
  static void InitSortingOrder(int uiId, int itemId);
  static void SetClipRect(int uiId, int itemId);
  static void SetLayerAndOrder(int uiId, int itemId, std::string_view layer, int order);
  // "Default" and 0 without the effect.
  static void GetLayerAndOrder(int uiId, int itemId, std::string& layer, int& order);
  // It is called at once when there is nothing to load.
  static void SetLoadedCallback(int uiId, int itemId, const Callback<void(GameObject*)>& call);

  // False when the effect has no `ScreenToRenderer`.
  static bool DoScreenToRenderer(int uiId, int itemId, Action onFinish, bool fixParticalRenderSize);
  static void ReplaceEffectTexure(int uiId, int itemId, std::string_view sprName);
};

// All effects of a panel at once.
class XUIParticle {
public:
  static void SetSortingOrder(int uiId, int order);
};

class XUIAnimator {
public:
  // It plays nothing, and gives 0 when there is such a panel and -1 otherwise.
  static int PlayAnimation(int uiId) { return XUI::GetUI(uiId) != nullptr ? 0 : -1; }
};

}  // namespace gannet
