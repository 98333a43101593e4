#pragma once

#include "ui/facades/Facade.h"

namespace gannet {

// The facade of the head bars that a panel keeps. A bar stands under its unit in the world, and
// keeps its id while it is parked.
class XUIHeadbar {
public:
  // Each gives the new bar's id, or -1.
  static int CreateHeadbar(int uiId, GameObject* barTemplate, Transform* parent, float height);
  static int CreatePvpPlayerBeat(int uiId, GameObject* barTemplate, Transform* parent,
                                 float height);
  // Parks the bar under "_PoolRoot".
  static void Remove(int uiId, int headBarId);
  // Shows it over another unit, at full health.
  static void ResetHeadbar(int uiId, int headBarId, Transform* parent, float height);

  static void SetActive(int uiId, int headBarId, bool active);
  static void SetHeadType(int uiId, int headBarId, int headType);
  static void SetName(int uiId, int headBarId, std::string_view name);
  static void SetNameActive(int uiId, int headBarId, bool active);
  static void SetNameActiveInPvp(int uiId, int headBarId, bool active);
  static void SetHp(int uiId, int headBarId, float val);
  static void SetHPHeight(int uiId, int headBarId, float val);
  static void SetTitleName(int uiId, int headBarId, std::string_view name);
  static void SetTitleState(int uiId, int headBarId, int state);
  static void SetTitleIcon(int uiId, int headBarId, std::string_view spName);
  static void ShowPvpPlayerBeat(int uiId, int headBarId, float stayTime);
};

}  // namespace gannet
