#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/events/PointerEventData.h"

namespace gannet {

// Lets pointers hit the graphics of the canvas on its object. A nested canvas needs its own, and
// disabling one makes its canvas deaf.
class GraphicRaycaster : public Behaviour {
public:
  // Over all enabled raycasters, front to back.
  static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);

  // The front one, or an empty result. It allocates nothing.
  static RaycastResult RaycastFirst(Vector2 screenPoint);

protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace gannet
