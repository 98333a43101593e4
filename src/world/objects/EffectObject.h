#pragma once

#include "core/events/XEventListener.h"
#include "resources/pools/XResObject.h"

namespace gannet {

// A pooled particle effect that can be stopped and started again. It knows the particle systems
// only when it was made without a parent.
class EffectObject : public XResObject {
public:
  // The registration of `OnQualityChange`, where somebody has made one. It ends with the object.
  std::shared_ptr<XEventListener> eventListener;

  void StopEffect();
  void PlayEffect();

  // Applies the particle limits of the current quality level, and is then done.
  bool OnQualityChange(Args parameters);

protected:
  void OnDestroy() override;
};

}  // namespace gannet
