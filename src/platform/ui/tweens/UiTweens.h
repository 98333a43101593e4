#pragma once

#include "platform/anim/tween/Tweens.h"

namespace gannet {

class CanvasGroup;
class Graphic;
class RectTransform;
class Text;

// Tweens of the UI's components. The first argument is the target; `SetTarget({})` takes that away.
class UiTweens {
public:
  static TweenPtr AnchoredMove(RectTransform& rect, Vector2 end, float duration);
  static TweenPtr SizeDelta(RectTransform& rect, Vector2 end, float duration);
  static TweenPtr Tint(Graphic& graphic, Color end, float duration);
  // The alpha alone.
  static TweenPtr Fade(Graphic& graphic, float end, float duration);
  static TweenPtr Fade(CanvasGroup& group, float end, float duration);
  // Writes the text out character by character. Tags come whole, and open ones are closed. Its ease
  // is linear at first.
  static TweenPtr Write(Text& text, std::string_view content, float duration);
};

}  // namespace gannet
