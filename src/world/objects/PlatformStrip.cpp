/*
 * Shows or hides a list of objects by quality level, at the start and again when the quality event
 * arrives.
 */
#include "world/objects/PlatformStrip.h"

#include "core/events/XEventManager.h"
#include "resources/pools/XResManager.h"

namespace gannet {

void PlatformStrip::OnEnable() {
  listener = XEventManager::AddListener(event_ResQualityChange, "PlatformStrip",
                                        MethodCallback(this, &PlatformStrip::OnQualityChange));
}

bool PlatformStrip::OnQualityChange(Args /*parameters*/) {
  const bool shown = XResManager::GetQualityLevel() > 0;
  // Walks a copy, so code that runs on activation may change the list without upsetting the loop.
  for (const Ref<GameObject>& object : std::vector(WebGLStripObjs)) {
    if (object) {
      object->SetActive(shown);
    }
  }
  return false;
}

}  // namespace gannet
