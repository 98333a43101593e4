/*
 * Holds the one settings object that the whole process shares.
 */
#include "platform/render/RenderSettings.h"

#include "platform/base/Scope.h"

namespace gannet {

RenderSettings& RenderSettings::Current() {
  return Immortal<RenderSettings>();
}

}  // namespace gannet
