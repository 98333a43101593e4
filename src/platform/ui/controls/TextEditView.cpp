/*
 * Lays out the whole text to learn where its characters and lines fall, picks the stretch around
 * the caret that fits, and lays that stretch out again for display. Show has to run first, since
 * it sets the settings, the range and both layouts that the caret, the hit test and the line steps
 * read. Positions in the shown layout count from mStart and are shifted on the way in and out.
 * mStart outlives the call, and the next Show scrolls on from it, so the text stays still while
 * the caret moves within the window.
 */
#include "platform/ui/controls/TextEditView.h"

#include "platform/base/Utf.h"
#include "platform/ui/text/Text.h"

namespace gannet {
namespace {

constexpr float CARET_WIDTH = 2;  // in pixels

struct Range {
  size_t start;
  size_t end;
};

// The longest run of pieces that fits the room and holds `wanted`, moved as little as possible from
// `start`. Piece i reaches from edge(i) to edge(i + 1).
template <class Edge>
Range FitWindow(size_t count, Edge edge, float room, size_t start, Range wanted) {
  start = std::min(start, wanted.start);
  // Pieces leave at the front until the wanted ones fit. The loop ends at the first wanted piece
  // at the latest, so one larger than the room is still returned.
  while (start < wanted.start && edge(wanted.end) - edge(start) > room) {
    ++start;
  }
  // Room left behind the last piece is filled from the front, as after a deletion at the end. With
  // five pieces of 10, a room of 30 and a start of 4, the start goes back to 2.
  while (start > 0 && edge(count) - edge(start - 1) <= room) {
    --start;
  }
  size_t end = wanted.end;
  while (end < count && edge(end + 1) - edge(start) <= room) {
    ++end;
  }
  return {start, end};
}

// Finds the last line that starts at or before the position. An empty layout gives 0, so callers
// can ask before they test for one.
size_t LineOf(const TextGenerator& layout, size_t position) {
  const std::vector<TextLineInfo>& lines = layout.Lines();
  size_t line = 0;
  while (line + 1 < lines.size() && static_cast<size_t>(lines[line + 1].startCharIdx) <= position) {
    ++line;
  }
  return line;
}

// The first and the last place for the caret on a line.
Range PlacesOn(TextGenerator& layout, size_t line) {
  const std::vector<TextLineInfo>& lines = layout.Lines();
  const size_t next = line + 1 < lines.size() ? static_cast<size_t>(lines[line + 1].startCharIdx)
                                              : layout.Characters().size();
  // The place after a line's last character is the first place of the next line, so a line's own
  // places end one earlier.
  return {static_cast<size_t>(lines[line].startCharIdx), next - 1};
}

float PenAt(TextGenerator& layout, size_t position) {
  const std::vector<TextCharInfo>& characters = layout.Characters();
  return characters[std::min(position, characters.size() - 1)].cursorPos.x;
}

size_t NearestOn(TextGenerator& layout, size_t line, float x) {
  const Range places = PlacesOn(layout, line);
  size_t position = places.start;
  // The caret goes to the nearer side of a character: with pens at 0, 10 and 20, an x of 14 passes
  // the middle at 5 but not the one at 15, and gives the second place.
  while (position < places.end && x > (PenAt(layout, position) + PenAt(layout, position + 1)) / 2) {
    ++position;
  }
  return position;
}

bool IsEmpty(TextGenerator& layout) {
  return layout.Lines().empty() || layout.Characters().empty();
}

TextGenerationSettings SettingsOf(const Text& text) {
  return text.GetGenerationSettings(text.GetRectTransform().GetRect().Size());
}

Ref<TextCaret> MakeCaret(Text& text) {
  // A copy of a focused field brings the child along.
  if (const Ref<TextCaret> found = text.GetComponentInChildren<TextCaret>(true)) {
    return found;
  }
  const Ref<GameObject> object = Create<GameObject>("Caret");
  object->SetLayer(text.GetGameObject().GetLayer());
  object->GetTransform().SetParent(&text.GetTransform(), false);
  return object->AddComponent<TextCaret>();
}

}  // namespace

void TextCaret::SetRects(std::vector<Rect> rects) {
  if (Store(mRects, rects)) {
    SetVerticesDirty();
  }
}

void TextCaret::OnPopulateMesh(VertexStream& mesh) {
  for (const Rect& rect : mRects) {
    mesh.AddQuad(rect, ToColor32(GetColor()), {0, 0, 1, 1});
  }
}

void TextEditView::Show(Text& text, const TextEditBuffer& buffer, const InputRules& rules,
                        bool followCaret) {
  text.SetHorizontalOverflow(rules.multiLine ? HorizontalWrapMode::Wrap
                                             : HorizontalWrapMode::Overflow);
  text.SetVerticalOverflow(VerticalWrapMode::Overflow);
  // Kept for IsOutdated to compare with, and for turning points into layout pixels later.
  mSettings = SettingsOf(text);
  mLength = buffer.Text().size();
  // One star stands for each UTF-16 unit, so positions in the masked text equal those in the
  // buffer.
  const std::u16string whole = rules.contentType == InputContentType::Password
                                   ? std::u16string(mLength, u'*')
                                   : buffer.Text();
  mWhole.Populate(ToUtf8(whole), mSettings);

  const size_t caret = followCaret ? buffer.Caret() : 0;
  const Vector2 room = mSettings.generationExtents * mSettings.scaleFactor;
  if (IsEmpty(mWhole)) {
    mStart = mEnd = 0;
  } else if (rules.multiLine) {
    ScrollLines(caret, room.y);
  } else {
    ScrollCharacters(caret, room.x);
  }
  // The window is counted in units, and an edit may have shifted the text under the old start, so
  // either end can fall inside a surrogate pair. Moving it to the pair's start keeps the cut text
  // valid for the conversion to UTF-8.
  mStart = CharacterStart(whole, mStart);
  mEnd = CharacterStart(whole, mEnd);
  const std::string shown = ToUtf8(whole.substr(mStart, mEnd - mStart));
  mShown.Populate(shown, mSettings);
  text.SetText(shown);
}

bool TextEditView::IsOutdated(const Text& text) const {
  return SettingsOf(text) != mSettings;
}

void TextEditView::ShowCaret(Text& text, const TextEditBuffer& buffer, Color selectionColor) {
  if (!mCaret) {
    mCaret = MakeCaret(text);
  }
  RectTransform& rect = mCaret->GetRectTransform();
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetPivot(text.GetRectTransform().GetPivot());
  rect.SetOffsets({0, 0}, {0, 0});

  mBlinks = !buffer.HasSelection();
  mCaret->SetColor(mBlinks ? text.GetColor() : selectionColor);
  // The selection is cut to the shown range and counted from its start: with 10 to 20 shown, a
  // selection from 5 to 14 becomes 0 to 4.
  mCaret->SetRects(RectsBetween(Clamp(buffer.SelectionStart(), mStart, mEnd) - mStart,
                                Clamp(buffer.SelectionEnd(), mStart, mEnd) - mStart));
  mCaret->SetEnabled(true);
  Blink(true);
}

void TextEditView::HideCaret() {
  // The caret object is disabled, not destroyed, and the reference is dropped; the next ShowCaret
  // looks for it among the children before making another.
  if (const Ref<TextCaret> caret = std::exchange(mCaret, nullptr)) {
    caret->SetEnabled(false);
  }
}

void TextEditView::Blink(bool lit) {
  // The tint hides and shows the caret without touching its colour or rectangles. A selection
  // stays lit throughout.
  if (const Color tint = lit || !mBlinks ? Color::WHITE : Color::CLEAR;
      mCaret && mCaret->GetTint() != tint) {
    mCaret->SetTint(tint);
  }
}

size_t TextEditView::PositionAt(Vector2 point) {
  if (IsEmpty(mShown)) {
    return mStart;
  }
  const Vector2 pixel = point * mSettings.scaleFactor;
  const std::vector<TextLineInfo>& lines = mShown.Lines();
  size_t line = 0;
  // Heights fall from line to line, so a point below the next line's top belongs to that line or a
  // later one.
  while (line + 1 < lines.size() && pixel.y < lines[line + 1].topY) {
    ++line;
  }
  const size_t position = mStart + NearestOn(mShown, line, pixel.x);
  const Vector2 size = mSettings.generationExtents;
  // The text's space has its origin at the pivot: a width of 100 with a pivot of 0.5 reaches from
  // -50 to 50.
  if (Rect::MinMax(-mSettings.pivot * size, (1.0f - mSettings.pivot) * size).Contains(point)) {
    return position;
  }
  // At the end of the text mEnd + 1 lies past the last position; TextEditBuffer::MoveTo holds such
  // a number to the text.
  return position == mEnd ? mEnd + 1 : position == mStart && mStart > 0 ? mStart - 1 : position;
}

size_t TextEditView::PositionOnLine(size_t position, int lineStep) {
  const int line = static_cast<int>(LineOf(mWhole, position)) + lineStep;
  // Checked before any line is read, as the step may lead above the first line or below the last.
  if (IsEmpty(mWhole) || !InRange(mWhole.Lines(), line)) {
    return lineStep < 0 ? 0 : mLength;
  }
  return NearestOn(mWhole, line, PenAt(mWhole, position));
}

void TextEditView::ScrollCharacters(size_t caret, float room) {
  const auto edge = [this](size_t position) { return PenAt(mWhole, position); };
  // The caret is wanted as an empty range, since it stands between characters and takes no room of
  // its own.
  const Range window = FitWindow(mLength, edge, room, mStart, {caret, caret});
  mStart = window.start;
  mEnd = window.end;
}

void TextEditView::ScrollLines(size_t caret, float room) {
  const std::vector<TextLineInfo>& lines = mWhole.Lines();
  const auto edge = [&lines](size_t line) {
    // Tops fall down the page, so they are negated to make edges that grow. The edge after the
    // last line is its bottom: a top of -20 and a height of 18 give 38.
    return line < lines.size() ? -lines[line].topY : lines.back().height - lines.back().topY;
  };
  const size_t line = LineOf(mWhole, caret);
  const Range window =
      FitWindow(lines.size(), edge, room, LineOf(mWhole, mStart), {line, line + 1});
  mStart = PlacesOn(mWhole, window.start).start;
  // The range ends where the first hidden line starts, or with the text when the last line is
  // shown.
  mEnd = window.end < lines.size() ? PlacesOn(mWhole, window.end).start : mLength;
}

std::vector<Rect> TextEditView::RectsBetween(size_t from, size_t to) {
  std::vector<Rect> rects;
  // Each line touched gets a rectangle of its own. An empty layout gives none.
  for (size_t line = LineOf(mShown, from); !IsEmpty(mShown) && line <= LineOf(mShown, to); ++line) {
    const Range places = PlacesOn(mShown, line);
    const TextLineInfo& info = mShown.Lines()[line];
    const float left = PenAt(mShown, std::max(from, places.start));
    // The right edge is a pen position, which stands before a character. When the selection runs
    // on past the line, the width of its last character is added to cover that one too.
    const float lastWidth = to > places.end ? At(mShown.Characters(), places.end).charWidth : 0;
    const float right = PenAt(mShown, std::min(to, places.end)) + lastWidth;
    const Vector2 min{left, info.topY - info.height};
    // An empty range has equal sides and is widened to CARET_WIDTH, which makes it the caret.
    const Vector2 max{std::max(right, left + CARET_WIDTH), info.topY};
    // Layout pixels are divided by the scale to get back to the text's space.
    rects.push_back(Rect::MinMax(min / mSettings.scaleFactor, max / mSettings.scaleFactor));
  }
  return rects;
}

}  // namespace gannet
