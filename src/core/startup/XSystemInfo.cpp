/*
 * Notes the platform and the screen's width over its height; after a resize the proportion stays
 * as it was until Init runs again.
 */
#include "core/startup/XSystemInfo.h"

#include "platform/host/Screen.h"

namespace gannet {

bool XSystemInfo::Init(PlatformName platform) {
  ScreenProportion = Screen::Size().x / Screen::Size().y;
  targetPlatform = platform;
  return true;
}

}  // namespace gannet
