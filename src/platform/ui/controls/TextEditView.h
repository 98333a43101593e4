#pragma once

#include "platform/ui/controls/TextEditBuffer.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/text/TextGenerator.h"

namespace gannet {

class Text;

// The caret, or the selection, of an input field: plain rectangles on a child of its text.
class TextCaret : public MaskableGraphic {
public:
  TextCaret() { raycastTarget = false; }
  void SetRects(std::vector<Rect> rects);

private:
  void OnPopulateMesh(VertexStream& mesh) override;

  std::vector<Rect> mRects;
};

// Shows an input field's buffer in a text component: as much as fits, scrolled so that the caret is
// in it. The field owns it. Positions are those of the buffer, and points are in the text's space.
class TextEditView {
public:
  // Shows the start of the text unless `followCaret`.
  void Show(Text& text, const TextEditBuffer& buffer, const InputRules& rules, bool followCaret);

  // Whether the text's rectangle, scale or font has changed since then.
  bool IsOutdated(const Text& text) const;

  void ShowCaret(Text& text, const TextEditBuffer& buffer, Color selectionColor);
  void HideCaret();
  void Blink(bool lit);

  // A point past either end gives the first hidden position there, so that a drag scrolls.
  size_t PositionAt(Vector2 point);

  // The position straight above (-1) or below (1) another; an end of the text where there is none.
  size_t PositionOnLine(size_t position, int lineStep);

private:
  void ScrollCharacters(size_t caret, float room);
  void ScrollLines(size_t caret, float room);
  std::vector<Rect> RectsBetween(size_t from, size_t to);

  TextGenerationSettings mSettings;
  TextGenerator mWhole;
  TextGenerator mShown;
  Ref<TextCaret> mCaret;
  size_t mLength = 0;
  size_t mStart = 0;  // the shown range
  size_t mEnd = 0;
  bool mBlinks = false;
};

}  // namespace gannet
