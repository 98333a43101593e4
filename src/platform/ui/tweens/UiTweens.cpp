/*
 * Makes tweens that move, resize, tint, fade or write out UI components. All but the writing one
 * pair a getter with a setter and leave the rest to Tweens::Of. Writing has a tween class of its
 * own: it counts the characters of the rich text once, turns progress into a count, and rebuilds
 * the visible prefix from the full text when that count changes. Tags take no time of their own.
 */
#include "platform/ui/tweens/UiTweens.h"

#include "platform/base/Utf.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/text/RichText.h"
#include "platform/ui/text/Text.h"

namespace gannet {
namespace {

using Kind = RichTextToken::Kind;

struct TagPair {
  Kind begin;
  Kind end;
  std::string_view closing;
};

constexpr TagPair TAG_PAIRS[] = {
    {Kind::BeginColor, Kind::EndColor, "</color>"},
    {Kind::BeginSize, Kind::EndSize, "</size>"},
    {Kind::BeginBold, Kind::EndBold, "</b>"},
    {Kind::BeginItalic, Kind::EndItalic, "</i>"},
};

bool TakesTime(const RichTextToken& token) {
  return token.kind == Kind::Character || token.kind == Kind::Quad;
}

int CountCharacters(std::string_view text) {
  RichTextReader reader(text, true);
  int count = 0;
  for (RichTextToken token; reader.Next(token);) {
    count += TakesTime(token) ? 1 : 0;
  }
  return count;
}

// Entries are addresses of TAG_PAIRS elements, compared by pointer. An end tag removes the
// innermost open tag of its kind, also when tags cross: after "<b><i></b>" italic alone stays
// open. An end tag without a begin changes nothing.
void TrackOpenTags(Kind kind, std::vector<const TagPair*>& open) {
  for (const TagPair& pair : TAG_PAIRS) {
    if (kind == pair.begin) {
      open.push_back(&pair);
    } else if (kind == pair.end) {
      if (const auto last = std::find(open.rbegin(), open.rend(), &pair); last != open.rend()) {
        // base() points one past the element that the reverse iterator means, hence the step back.
        open.erase(std::prev(last.base()));
      }
    }
  }
}

// For "<b>Hi</b>" and a count of 1, the tag adds 3 units and "H" adds 1. The count is then 0 and
// the loop ends, so the first 4 units plus "</b>" give "<b>H</b>".
std::string FirstCharacters(std::string_view text, int count) {
  RichTextReader reader(text, true);
  std::vector<const TagPair*> open;
  size_t units = 0;
  for (RichTextToken token; count > 0 && reader.Next(token); units += token.utf16Length) {
    count -= TakesTime(token) ? 1 : 0;
    TrackOpenTags(token.kind, open);
  }
  std::string shown(Utf16Prefix(text, units));
  for (auto tag = open.rbegin(); tag != open.rend(); ++tag) {
    shown += (*tag)->closing;
  }
  return shown;
}

class WritingTween final : public Tween {
public:
  WritingTween(Text& text, std::string_view content, float duration)
      : Tween(&text, duration), mText(&text), mTo(content), mCount(CountCharacters(content)) {}

private:
  static constexpr int NOT_BEGUN = -1;

  void Begin() override { mFrom = mText->GetText(); }

  void Show(double time, Calls) override {
    // A time before the start brings the old text back. Otherwise progress is rounded to whole
    // characters: 0.26 of 10 is 2.6, so 3 show.
    const int count = time < 0 ? NOT_BEGUN : RoundToInt(Clamp01(ProgressAt(time)) * mCount);
    // Many frames can fall on the same count; those skip the rebuilding and leave the text
    // component alone.
    if (std::exchange(mShown, count) != count) {
      const bool isWhole = count >= mCount;
      mText->SetText(count == NOT_BEGUN ? mFrom : isWhole ? mTo : FirstCharacters(mTo, count));
    }
  }

  Ref<Text> mText;
  std::string mFrom;
  std::string mTo;
  int mCount;
  int mShown = NOT_BEGUN;
};

}  // namespace

TweenPtr UiTweens::AnchoredMove(RectTransform& rect, Vector2 end, float duration) {
  return Tweens::Of(rect, &RectTransform::GetAnchoredPosition, &RectTransform::SetAnchoredPosition,
                    end, duration);
}

TweenPtr UiTweens::SizeDelta(RectTransform& rect, Vector2 end, float duration) {
  return Tweens::Of(rect, &RectTransform::GetSizeDelta, &RectTransform::SetSizeDelta, end,
                    duration);
}

TweenPtr UiTweens::Tint(Graphic& graphic, Color end, float duration) {
  return Tweens::Of(graphic, &Graphic::GetColor, &Graphic::SetColor, end, duration);
}

TweenPtr UiTweens::Fade(Graphic& graphic, float end, float duration) {
  const auto alpha = [](const Graphic& self) { return self.GetColor().a; };
  return Tweens::Of(graphic, alpha, &Graphic::SetAlpha, end, duration);
}

TweenPtr UiTweens::Fade(CanvasGroup& group, float end, float duration) {
  return Tweens::Of(group, &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha, end, duration);
}

TweenPtr UiTweens::Write(Text& text, std::string_view content, float duration) {
  TweenPtr tween = Tweens::Add(std::make_shared<WritingTween>(text, content, duration));
  // Linear ease makes equal times bring equal numbers of characters.
  tween->SetEase(Ease::Linear).SetTarget(&text);
  return tween;
}

}  // namespace gannet
