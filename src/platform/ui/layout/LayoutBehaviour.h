#pragma once

#include "platform/ui/canvas/UIBehaviour.h"

namespace gannet {

// A component that takes part in layout. Switching it, moving it or changing one of its settings
// queues its rectangle for a rebuild.
class LayoutBehaviour : public UIBehaviour {
public:
  void SetLayoutDirty();

protected:
  void OnEnable() override { SetLayoutDirty(); }
  void OnDisable() override;
  void OnTransformParentChanged() override { SetLayoutDirty(); }

  template <class T>
  void SetSetting(T& setting, const std::type_identity_t<T>& value) {
    if (setting != value) {
      setting = value;
      SetLayoutDirty();
    }
  }
};

}  // namespace gannet
