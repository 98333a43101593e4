#pragma once

#include <optional>

#include "platform/base/Math.h"
#include "platform/scene/GameObject.h"

namespace gannet {

class Camera;
class RectTransform;

// One object under a screen point.
struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<Camera> camera;  // null for an overlay canvas
};

// What a handler is told of an event. Lua can keep it, so make every kind with std::make_shared.
class BaseEventData : public Bindable {};

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

// The state of one mouse button or finger. The input module owns it and updates it in place.
class PointerEventData : public BaseEventData {
public:
  // The other mouse buttons follow downwards; a finger has its finger id.
  static constexpr int MOUSE_LEFT_ID = -1;

  int pointerId = MOUSE_LEFT_ID;
  InputButton button = InputButton::Left;  // every finger counts as the left one

  // In screen pixels.
  Vector2 position{0, 0};
  Vector2 delta{0, 0};
  Vector2 pressPosition{0, 0};
  Vector2 scrollDelta{0, 0};

  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;

  // Who gets the release, the click and the drag of the current press.
  Ref<GameObject> pointerPress;
  Ref<GameObject> pointerClick;
  Ref<GameObject> pointerDrag;

  // The objects that were told of the pointer's entry: the one under it, then its ancestors.
  std::vector<Ref<GameObject>> hovered;

  // Still set while the release and the click are handled.
  bool dragging = false;

  // A handler of the potential drag clears it to get the drag from the first pixel on.
  bool useDragThreshold = true;

  bool IsLeftButton() const { return button == InputButton::Left; }
  Camera* EnterEventCamera() const;
  Camera* PressEventCamera() const;

  // The position in a rectangle's space, seen through the camera of the press. Nothing when the
  // pointer's ray misses the rectangle's plane.
  std::optional<Vector2> LocalPosition(const RectTransform& rect) const;
};

// A key that went down or repeated, or typed text, on its way to the selected object.
class KeyEventData : public BaseEventData {
public:
  std::string key;  // as Input names it; empty for text
  std::string text;
  bool shift = false;
  bool control = false;
};

}  // namespace gannet
