/*
 * Reads and changes the texts of a panel, which are named by a panel id and a label id. A label
 * call finds its text through `Get` and then works on the text itself, on a component beside it
 * through `Companion`, or on a special kind of text through a cast. `IfFound` covers a missing
 * target by skipping the call and giving an empty result. A label's words come either from plain
 * text or from a translation key held by its MultilingualText. `SetText` writes the first and
 * resets the second, so a key has to be set after it, not before.
 */
#include "ui/facades/XUIText.h"

#include "platform/base/Utf.h"
#include "platform/ui/graphics/Outline.h"
#include "platform/ui/tweens/UiTweens.h"
#include "ui/text/effects/TextOutline.h"
#include "ui/text/effects/Typewriter.h"
#include "ui/text/links/SingleLinkText.h"
#include "ui/text/localisation/MultilingualMgr.h"
#include "ui/text/localisation/MultilingualText.h"
#include "ui/widgets/animation/JumpNumber.h"
#include "ui/widgets/banners/AutoScrollRect.h"
#include "ui/widgets/graphics/Gradient.h"
#include "ui/widgets/graphics/ScrollableText.h"
#include "ui/widgets/screen/UIKeepInScreen.h"

namespace gannet {
namespace {

// The fallback has alpha 0, so what a bad colour string does depends on whether the caller uses
// the alpha, replaces it or ignores it.
Color ParseOrClear(std::string_view color) {
  return ParseColor(color).value_or(Color::CLEAR);
}

}  // namespace

MultilingualText* XUIText::GetMultilingualText(int uiId, int labelId) {
  return Companion<MultilingualText>(Get(uiId, labelId));
}

void XUIText::SetText(int uiId, int labelId, std::string_view text) {
  Text* label = Get(uiId, labelId);
  // The class name needs its namespace here, because inside XUIText a plain `LinkText` means the
  // static method.
  if (auto* linked = dynamic_cast<gannet::LinkText*>(label)) {
    linked->SetLinkedText(text);
  } else {
    IfFound(label, &Text::SetText, text);
  }
  // The key -1 releases the label from its translation. It is written for linked and plain texts
  // alike, and after the new words are in place.
  IfFound(Companion<MultilingualText>(label), &MultilingualText::SetMultilingualKey, -1);
}

std::string XUIText::GetText(int uiId, int labelId) {
  return IfFound(Get(uiId, labelId), &Text::GetText);
}

void XUIText::LinkText(int uiId, int labelId, std::string_view text) {
  if (auto* label = dynamic_cast<MultilingualLinkText*>(Get(uiId, labelId))) {
    // The words go in first, since `AddLinkStr` puts the link after them.
    label->SetLinkedText(text);
    label->AddLinkStr();
  }
}

std::string XUIText::GetSubStringByIndex(std::string_view oriStr, int index) {
  // Lengths are counted in UTF-16 units, not in bytes, so "héllo" has 5 and index 2 gives "hé",
  // while index 6 gives nothing. A character outside the basic plane counts as two. The test for a
  // positive index is needed beside the comparison, which a negative index would pass.
  return std::string(index > 0 && std::cmp_less_equal(index, Utf16Length(oriStr))
                         ? Utf16Prefix(oriStr, index)
                         : "");
}

void XUIText::SetMultilingualKey(int uiId, int labelId, int64_t key) {
  IfFound(GetMultilingualText(uiId, labelId), &MultilingualText::SetMultilingualKey, key);
}

void XUIText::FormatSetMultilingualKey(int uiId, int labelId, int64_t key,
                                       std::optional<FormatParam::List> content) {
  // The optional keeps "no arguments" apart from an empty list, and is handed on as such.
  IfFound(GetMultilingualText(uiId, labelId), &MultilingualText::FormatSetMultilingualKey, key,
          std::move(content));
}

void XUIText::InvocationLinkFormatParam(int uiId, int labelId) {
  IfFound(GetMultilingualText(uiId, labelId), &MultilingualText::InvocationLinkFormatParam);
}

void XUIText::DisableLinkFormatParam(int uiId, int labelId) {
  IfFound(GetMultilingualText(uiId, labelId), &MultilingualText::DisableLinkFormatParam);
}

void XUIText::PushFormatParam(int uiId, int labelId, const FormatParam::List& content) {
  IfFound(GetMultilingualText(uiId, labelId), &MultilingualText::PushFormatParam, content);
}

void XUIText::GenerateLinkStr(int uiId, int labelId) {
  IfFound(GetMultilingualText(uiId, labelId), &MultilingualText::GenerateLinkStr);
}

void XUIText::SetMultilingualFontIndex(int uiId, int labelId, int index) {
  if (MultilingualText* multilingual = GetMultilingualText(uiId, labelId)) {
    // This only stores the index; the label keeps its present font until `ChangeFont` is called.
    multilingual->fontIndex = index;
  }
}

void XUIText::ChangeFont(int uiId, int labelId, int languagetype) {
  IfFound(GetMultilingualText(uiId, labelId), &MultilingualText::ChangeFont, languagetype);
}

std::shared_ptr<FormatParam> XUIText::CreateFormatParam(bool needTranslate, int content) {
  return std::make_shared<FormatParam>(needTranslate, content);
}

std::shared_ptr<FormatParam> XUIText::CreateFormatParam(bool needTranslate,
                                                        std::string_view content) {
  return std::make_shared<FormatParam>(needTranslate, content);
}

FormatParam* XUIText::SetFormatParamSubFormatParam(FormatParam& parentForamtParam,
                                                   std::optional<FormatParam::List> content) {
  parentForamtParam.SetSubFormatParam(std::move(content));
  // The result is the address of the parameter passed in, not a new object. It carries no
  // ownership, so the caller must keep the parent alive.
  return &parentForamtParam;
}

std::string XUIText::GetFormatParamString(int key, const FormatParam::List& content) {
  if (key > 0) {
    const std::string format = MultilingualMgr::Instance().GetString(key);
    // Without arguments the translation is returned as it stands, and any placeholders in it stay
    // visible.
    return content.empty() ? format : FormatParam::Format(format, content);
  }
  // A negative key means that there is no translation to look up. It takes exactly one argument:
  // key -1 with two of them gives an empty string, and so does key 0 with any list.
  return key < 0 && content.size() == 1 ? Require(content.front()).Resolve() : "";
}

std::string XUIText::GetFormatParamStr(const FormatParam& param) {
  return param.Resolve();
}

void XUIText::SetFontSize(int uiId, int labelId, int size) {
  if (Text* label = Get(uiId, labelId)) {
    label->SetFontSize(size);
    // Best fit picks a size up to a maximum of its own, so the font size alone would not let the
    // text grow. The smallest size is left as it was.
    if (label->IsResizeTextForBestFit()) {
      label->SetResizeTextMaxSize(size);
    }
  }
}

int XUIText::GetFontSize(int uiId, int labelId) {
  return IfFound(Get(uiId, labelId), &Text::GetFontSize);
}

void XUIText::SetAlpha(int uiId, int labelId, float alpha) {
  IfFound(Get(uiId, labelId), &Text::SetAlpha, alpha);
}

void XUIText::SetTextColor(int uiId, int labelId, float r, float g, float b) {
  if (Text* label = Get(uiId, labelId)) {
    // The present alpha is read back and written again, so a fade set by `SetAlpha` survives a
    // change of colour.
    label->SetColor({r, g, b, label->GetColor().a});
  }
}

void XUIText::SetTextColor(int uiId, int labelId, std::string_view color) {
  const Color parsed = ParseOrClear(color);
  // The alpha of the colour string is dropped. A string that does not parse therefore turns the
  // text black at its present alpha; it does not hide it.
  SetTextColor(uiId, labelId, parsed.r, parsed.g, parsed.b);
}

void XUIText::SetTextOutLineColor(int uiId, int labelId, std::string_view color) {
  const Color parsed = ParseOrClear(color);
  // Here the parsed alpha is passed on, so a string that does not parse makes the outline
  // invisible.
  SetoutLineColor(uiId, labelId, parsed.r, parsed.g, parsed.b, parsed.a);
}

void XUIText::SetoutLineColor(int uiId, int labelId, float r, float g, float b, float alpha) {
  const Text* label = Get(uiId, labelId);
  // The two outline components are handled independently, and a label that has both gets the
  // colour on both. TextOutline takes it as a plain field, so it needs `Refresh` to pick up the
  // change.
  if (TextOutline* outline = Companion<TextOutline>(label)) {
    outline->m_OutlineColor = {r, g, b, alpha};
    outline->Refresh();
  }
  IfFound(Companion<Outline>(label), &Outline::SetEffectColor, Color{r, g, b, alpha});
}

void XUIText::SetTextGradientColor(int uiId, int labelId, std::string_view topColor,
                                   std::string_view bottomColor) {
  Text* label = Get(uiId, labelId);
  if (Gradient* gradient = Companion<Gradient>(label)) {
    gradient->topColor = ToColor32(ParseOrClear(topColor));
    gradient->bottomColor = ToColor32(ParseOrClear(bottomColor));
    // The gradient's fields are plain data, so the label must be told to rebuild its vertices. It
    // cannot be null here, as the gradient was found beside it.
    label->SetVerticesDirty();
  }
}

void XUIText::SetTextNewGradient(int uiId, int labelId, std::string_view top,
                                 std::string_view bottom) {
  Text* label = Get(uiId, labelId);
  if (NewGradient* gradient = Companion<NewGradient>(label)) {
    // Setting the alpha to 1 overrides the one in the string, so a colour that does not parse
    // comes out as opaque black here, not transparent.
    gradient->topColor = ToColor32(ParseOrClear(top).WithAlpha(1));
    gradient->bottomColor = ToColor32(ParseOrClear(bottom).WithAlpha(1));
    label->SetAllDirty();
  }
}

void XUIText::SetAlignment(int uiId, int labelId, int align) {
  // The number is cast without a range check, so it has to be a value of TextAnchor.
  IfFound(Get(uiId, labelId), &Text::SetAlignment, static_cast<TextAnchor>(align));
}

int XUIText::GetAlignment(int uiId, int labelId) {
  const Text* label = Get(uiId, labelId);
  // A missing label gives -1 because zero, the usual empty result, is itself an alignment.
  return label ? static_cast<int>(label->GetAlignment()) : -1;
}

float XUIText::GetPreferredWidth(int uiId, int labelId) {
  return IfFound(Get(uiId, labelId), &Text::PreferredWidth);
}

float XUIText::GetPreferredHeight(int uiId, int labelId) {
  return IfFound(Get(uiId, labelId), &Text::PreferredHeight);
}

void XUIText::SetActive(int uiId, int labelId, bool b) {
  if (const Text* label = Get(uiId, labelId)) {
    // This switches the whole object with its children and other components, while `SetEnabled`
    // switches the text component alone.
    label->GetGameObject().SetActive(b);
  }
}

void XUIText::SetEnabled(int uiId, int labelId, bool b) {
  IfFound(Get(uiId, labelId), &Text::SetEnabled, b);
}

void XUIText::SetRaycastTarget(int uiId, int labelId, bool b) {
  if (Text* label = Get(uiId, labelId)) {
    label->raycastTarget = b;
  }
}

void XUIText::SetLocalScale(int uiId, int labelId, float x, float y, float z) {
  IfFound(Companion<Transform>(Get(uiId, labelId)), &Transform::SetLocalScale, Vector3(x, y, z));
}

void XUIText::TweenAlpha(int uiId, int labelId, float alpha, float time, int animType) {
  if (Text* label = Get(uiId, labelId)) {
    const TweenPtr tween = UiTweens::Fade(*label, alpha, time);
    // Clearing the target is what takes the tween out of the reach of `StopTween`, which finds
    // tweens by their label.
    tween->SetTarget({});
    if (animType >= 0) {
      tween->SetEase(static_cast<Ease>(animType));
    }
  }
}

std::shared_ptr<Tween> XUIText::TweenText(int uiId, int labelId, std::string_view txt, float time) {
  return IfFound(Get(uiId, labelId), &UiTweens::Write, txt, time);
}

void XUIText::StopTween(int uiId, int labelId, bool complete) {
  // Tweens are looked up by a reference to their target, so the found pointer is held as a `Ref`
  // before the kill.
  if (const Ref<Text> label = Get(uiId, labelId)) {
    Tweens::Kill(label, complete);
  }
}

void XUIText::SetScrollText(int uiId, int labelId, std::string_view text) {
  if (Text* label = Get(uiId, labelId)) {
    label->SetText(text);
    // The scrolling component sits on the label's parent, not on the label. Its state is reset
    // after the text is written, so that it starts over with the new words.
    IfFound(Companion<AutoScrollRect>(label->GetTransform().GetParent().Get()),
            &AutoScrollRect::RestComponentState);
  }
}

void XUIText::ShowJumpNumber(int uiId, int labelId, std::string_view preString, double start,
                             double end, float jumpTime, float delayTime) {
  if (JumpNumber* number = Companion<JumpNumber>(Get(uiId, labelId))) {
    number->ShowJumpNumber(preString, start, end, jumpTime, delayTime);
  }
}

void XUIText::SetScroolbaleTextSpeed(int uiId, int labelId, float speed) {
  // ScrollableText is itself a kind of text, so it is reached by a cast of the label and not as a
  // component beside it. The same holds for the three setters below.
  if (ScrollableText* text = GetAs<ScrollableText>(uiId, labelId)) {
    text->mSpeed = speed;
  }
}

void XUIText::SetScroolbaleTextMarginRange(int uiId, int labelId, float margin) {
  if (ScrollableText* text = GetAs<ScrollableText>(uiId, labelId)) {
    text->mMarginRange = margin;
  }
}

void XUIText::SetScroolbaleTextMovement(int uiId, int labelId, bool isFroMovement, bool isFoward) {
  if (ScrollableText* text = GetAs<ScrollableText>(uiId, labelId)) {
    text->mIsFroMove = isFroMovement;
    text->mIsForward = isFoward;
  }
}

void XUIText::SetScroolbaleTextInterval(int uiId, int labelId, float val) {
  if (ScrollableText* text = GetAs<ScrollableText>(uiId, labelId)) {
    text->mResetInterval = val;
  }
}

void XUIText::SetKeepInScreenOffset(int uiId, int labelId, float x, float y) {
  if (UIKeepInScreen* keeper = Companion<UIKeepInScreen>(Get(uiId, labelId))) {
    keeper->offset = {x, y};
  }
}

float XUIText::SetTypewriter(int uiId, int labelId, std::string_view text, float spacetime) {
  // The result is whatever `Typewriter::Show` returns, or zero without the label.
  return IfFound(EnsureCompanion<Typewriter>(Get(uiId, labelId)), &Typewriter::Show, text,
                 spacetime);
}

bool XUIText::GetTypewriterIsRuning(int uiId, int labelId) {
  return IfFound(EnsureCompanion<Typewriter>(Get(uiId, labelId)), &Typewriter::IsRunning);
}

void XUIText::StopTypewriter(int uiId, int labelId) {
  IfFound(EnsureCompanion<Typewriter>(Get(uiId, labelId)), &Typewriter::StopTypewriter);
}

}  // namespace gannet
