#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/canvas/RectTransform.h"

namespace gannet {

class Camera;

// A behaviour of the UI. Adding one gives its object a RectTransform. The three notices below reach
// it only while it is active and enabled, so it catches up in `OnEnable`.
class UIBehaviour : public Behaviour {
public:
  using Notice = void (UIBehaviour::*)();

  RectTransform& GetRectTransform() const { return static_cast<RectTransform&>(GetTransform()); }

  // The size or the pivot of its rectangle has changed.
  virtual void OnRectTransformDimensionsChange() {}

  // A canvas group on its object or above it has changed, come or gone.
  virtual void OnCanvasGroupChanged() {}

  // A canvas on its object or above it has come or gone, or changed its scale or its override.
  virtual void OnCanvasHierarchyChanged() {}

  // Sends a notice to the behaviours of one object, or of all at and below it.
  static void Notify(Transform& object, Notice notice);
  static void NotifyTree(Transform& root, Notice notice);

protected:
  // A subclass that overrides this calls it first.
  void OnAttached() override;
};

}  // namespace gannet
