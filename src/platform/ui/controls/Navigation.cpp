/*
 * Finds the next control by a plain search. The list of controls is turned so that it begins just
 * after the selected one, and the first control that passes the reachability test is selected. If
 * none passes, the selection stays as it was.
 */
#include "platform/ui/controls/Navigation.h"

#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/RectTransformUtility.h"
#include "platform/ui/controls/Selectable.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/GraphicRaycaster.h"

namespace gannet {
namespace {

// The keyboard must not get at a control that a window above it shields from the pointer.
bool IsReachable(const Selectable& control) {
  const Canvas* canvas = Canvas::Above(&control.GetTransform());
  if (canvas == nullptr || !control.IsUsable()) {
    return false;
  }
  const RectTransform& rect = control.GetRectTransform();
  const Vector3 middle = rect.TransformPoint(Vector3(rect.GetRect().Center(), 0));
  const Vector2 point = RectTransformUtility::WorldToScreenPoint(canvas->GetEventCamera(), middle);
  const Ref<GameObject> hit = GraphicRaycaster::RaycastFirst(point).gameObject;
  // The ray may hit a child, such as a label, and that still counts as the control. Only the
  // middle is tested.
  return hit && hit->GetTransform().IsChildOf(rect);
}

}  // namespace

void Navigation::SelectNext(EventSystem& system, bool backwards) {
  std::vector<Ref<Selectable>> controls = FindObjectsOfType<Selectable>();
  if (backwards) {
    std::ranges::reverse(controls);
  }
  const auto current = std::ranges::find_if(controls, [&](const Ref<Selectable>& control) {
    return &control->GetGameObject() == system.GetSelectedGameObject();
  });
  if (current != controls.end()) {
    // With A, B, C, D and B selected the order becomes C, D, A, B, so the present control is tried
    // last. Without a selection the list keeps its order.
    std::ranges::rotate(controls, current + 1);
  }
  for (const Ref<Selectable>& control : controls) {
    if (control && IsReachable(*control)) {
      control->Select();
      return;
    }
  }
}

}  // namespace gannet
