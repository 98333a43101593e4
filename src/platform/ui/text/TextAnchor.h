#pragma once

namespace gannet {

// Where a text, or the children of a layout group, sit inside their rectangle.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// The share of the spare width that lies to the left of the content: 0, 0.5 or 1.
constexpr float HorizontalShare(TextAnchor anchor) {
  return static_cast<float>(static_cast<unsigned>(anchor) % 3) * 0.5f;
}

// The share of the spare height that lies above the content: 0, 0.5 or 1.
constexpr float VerticalShare(TextAnchor anchor) {
  return static_cast<float>(static_cast<unsigned>(anchor) / 3 % 3) * 0.5f;
}

}  // namespace gannet
