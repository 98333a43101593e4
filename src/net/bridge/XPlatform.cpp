#include "net/bridge/XPlatform.h"

#include "net/bridge/XPlatformListener.h"

namespace gannet {

void XPlatform::Init() {
  XPlatformListener::Init();
}

}  // namespace gannet
