#pragma once

namespace gannet {

class RectTransform;

// The room that a rectangle wants along one axis.
struct LayoutSizes {
  float min = 0;
  float preferred = 0;  // never below `min`
  float flexible = 0;
};

// Combines the answers of the enabled layout elements of one object. Axis 0 is x and axis 1 is y.
class LayoutUtility {
public:
  static LayoutSizes GetSizes(const RectTransform& rect, int axis);
  static float GetPreferredWidth(const RectTransform& rect) { return GetSizes(rect, 0).preferred; }
  static float GetPreferredHeight(const RectTransform& rect) { return GetSizes(rect, 1).preferred; }
};

}  // namespace gannet
