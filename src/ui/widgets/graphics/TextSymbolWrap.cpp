#include "ui/widgets/graphics/TextSymbolWrap.h"

#include <optional>

#include "platform/base/StringMap.h"
#include "platform/base/Utf.h"
#include "platform/ui/canvas/RectTransform.h"

namespace gannet {

namespace {

bool MayNotStartLine(char16_t unit) {
  return unit == TextSymbolWrap::Non_breaking_space ||
         TextSymbolWrap::strPunctuation.find(unit) != std::u16string_view::npos;
}

// The character that must go down to the line that begins at `start`, if any. It never comes from
// a line that a line feed ends, and is never the first of its own.
std::optional<int> FindCharacterToMove(std::u16string_view text,
                                       const std::vector<TextCharInfo>& characters,
                                       int previousStart, int start) {
  if (!InRange(text, start) || !MayNotStartLine(text[start])) {
    return std::nullopt;
  }
  for (int at = start - 1; at > previousStart && text[at] != u'\n'; --at) {
    // Tags and the second halves of surrogate pairs have no width, and must not be cut.
    if (!MayNotStartLine(text[at]) && At(characters, at).charWidth > 0) {
      return at;
    }
  }
  return std::nullopt;
}

}  // namespace

void TextSymbolWrap::OnEnable() {
  BaseMeshEffect::OnEnable();
  StopAllCoroutines();
  isReplacing = false;
}

void TextSymbolWrap::Update() {
  if (!textCom) {
    textCom = GetComponent<Text>();
  }
  if (!textCom || isReplacing) {
    return;
  }
  if (textCom->GetText() != replaceStr) {
    ForgetBreaks();
  } else if (!hasChange) {
    return;
  }
  // A pass that is cut off is made again.
  hasChange = true;
  isReplacing = true;
  StartCoroutine(RunPass());
}

void TextSymbolWrap::ForgetBreaks() {
  replaceStr = textCom->GetText();
  if (!pullDic.empty()) {
    pullDic.clear();
    SetGraphicDirty();
  }
}

// The waits let the layout give the text its box.
Task TextSymbolWrap::RunPass() {
  co_await NextFrame();
  co_await NextFrame();
  isReplacing = false;
  hasChange = false;
  if (textCom) {
    if (textCom->GetText() != replaceStr) {
      ForgetBreaks();
    }
    InsertNextBreak();
  }
}

void TextSymbolWrap::InsertNextBreak() {
  TextGenerator& layout = textCom->LayoutGenerator();
  layout.Populate(replaceStr,
                  textCom->GetGenerationSettings(textCom->GetRectTransform().GetRect().Size()));
  std::u16string text = ToUtf16(replaceStr);
  for (int line = 1; line < layout.LineCount(); ++line) {
    const int previousStart = layout.Lines()[line - 1].startCharIdx;
    if (const auto at = FindCharacterToMove(text, layout.Characters(), previousStart,
                                            layout.Lines()[line].startCharIdx)) {
      hasChange = true;
      pullDic[line - 1] = *at - previousStart;
      replaceStr = ToUtf8(text.insert(*at, 1, u'\n'));
      textCom->SetText(replaceStr);
      return;
    }
  }
}

void TextSymbolWrap::ModifyMesh(VertexStream& vh) {
  if (pullDic.empty() || !textCom) {
    return;
  }
  const auto oneWordWidth = static_cast<float>(textCom->GetFontSize());
  int line = -1;
  float step = 0;
  float shift = 0;
  float previousX = 0;
  for (std::span<UIVertex> rest = vh.Vertices(); rest.size() >= 4; rest = rest.subspan(4)) {
    if (line < 0 || rest[0].position.x <= previousX) {
      const int* length = Find(pullDic, ++line);
      step = length ? oneWordWidth / static_cast<float>(*length) : 0;
      shift = 0;
    }
    previousX = rest[0].position.x;
    for (UIVertex& corner : rest.first(4)) {
      corner.position.x += shift;
    }
    shift += step;
  }
}

}  // namespace gannet
