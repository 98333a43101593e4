/*
 * Composes a text from a translation key or from pushed arguments and puts it into the label found
 * on the same object. Setting a key, enabling and a language switch lead to ShowLabel, which lets
 * Compose make the text and SetLabelText hand it over. Custom mode needs
 * InvocationLinkFormatParam, then PushFormatParam as often as wanted, then GenerateLinkStr;
 * setting a key leaves that mode. The language subscription ends on disabling, while the font one
 * lasts from Awake until destruction.
 */
#include "ui/text/localisation/MultilingualText.h"

#include <algorithm>

#include "platform/base/Console.h"
#include "ui/text/links/SingleLinkText.h"
#include "ui/text/localisation/MultilingualMgr.h"

namespace gannet {

void MultilingualText::Accompany(Text& text) {
  const Ref<Font> font = text.GetFont();
  const Ref<MultilingualText> companion =
      text.GetGameObject().GetOrAddComponent<MultilingualText>();
  if (!companion) {
    return;
  }
  const std::vector<std::string>& names = MultilingualFontData::Instance()->data;
  const auto found = font ? std::ranges::find(names, font->GetName()) : names.end();
  // An unlisted font other than the default leaves the index alone, and a negative one keeps
  // ChangeFont from replacing the font.
  if (found != names.end()) {
    companion->fontIndex = static_cast<int>(found - names.begin());
  } else if (font == Font::Default()) {
    companion->fontIndex = 0;
  }
}

void MultilingualText::FormatSetMultilingualKey(int64_t k,
                                                std::optional<FormatParam::List> content) {
  DisableLinkFormatParam();
  labelContent = std::move(content);
  key = k;
  // Key 0 is shown here, but FollowLanguage passes over it.
  if (key >= 0) {
    FollowLanguage();
    ShowLabel();
  }
}

void MultilingualText::InvocationLinkFormatParam() {
  formatParams.clear();
  useCustomKey = true;
}

void MultilingualText::PushFormatParam(const FormatParam::List& arguments) {
  formatParams.insert(formatParams.end(), arguments.begin(), arguments.end());
}

void MultilingualText::GenerateLinkStr() {
  customKey.clear();
  for (size_t i = 0; i < formatParams.size(); ++i) {
    // Doubled braces are literal ones in fmt, so three arguments give "{0}{1}{2}".
    customKey += fmt::format("{{{}}}", i);
  }
  ShowLabel();
}

void MultilingualText::DisableLinkFormatParam() {
  formatParams.clear();
  useCustomKey = false;
}

void MultilingualText::ChangeLanguage(int /*languageType*/) {
  if (key < 0) {
    AddLinkStr();
  } else if (FindLabel()) {
    ShowLabel();
  }
}

void MultilingualText::ChangeFont(int languageType) {
  if (fontIndex < 0 || !FindLabel()) {
    return;
  }
  const Ref<Font> font = MultilingualMgr::Instance().GetFont(languageType, fontIndex);
  const Ref<Font> present = label->GetFont();
  // Fonts are compared by name, so an equal one is not set again.
  if (font && !(present && present->GetName() == font->GetName())) {
    label->SetFont(font);
  }
}

void MultilingualText::ShowLabel() {
  try {
    // Compose may throw, and it runs before the label is touched.
    SetLabelText(Compose());
    if (!useCustomKey) {
      AddLinkStr();
    }
  } catch (const std::exception& error) {
    Console::LogError(useCustomKey
                          ? fmt::format("customKey  error  {}    {}", customKey, Describe(error))
                          : fmt::format("key  error  {}    {}", key, Describe(error)));
  }
}

void MultilingualText::AddLinkStr() {
  if (auto* linked = dynamic_cast<MultilingualLinkText*>(FindLabel())) {
    linked->AddLinkStr();
  }
}

void MultilingualText::Awake() {
  MultilingualMgr& manager = MultilingualMgr::Instance();
  mFontSubscription.Begin(manager.changeFont, MethodCallback(this, &MultilingualText::ChangeFont));
  if (key > 0) {
    ChangeLanguage(manager.GetLanguageType());
  }
  ChangeFont(manager.GetLanguageType());
}

void MultilingualText::OnEnable() {
  FollowLanguage();
  // Switches made while disabled were missed, so the present language is applied again.
  ChangeLanguage(MultilingualMgr::Instance().GetLanguageType());
  ChangeFont(MultilingualMgr::Instance().GetLanguageType());
}

void MultilingualText::OnDestroy() {
  mLanguageSubscription.End();
  mFontSubscription.End();
  labelContent.reset();
  formatParams.clear();
}

Text* MultilingualText::FindLabel() {
  // The lookup is repeated on later calls until a label is found.
  if (!label && !IsDestroyed()) {
    label = GetComponent<Text>();
  }
  return label;
}

void MultilingualText::FollowLanguage() {
  if (key > 0) {
    mLanguageSubscription.Begin(MultilingualMgr::Instance().changeLanguage,
                                MethodCallback(this, &MultilingualText::ChangeLanguage));
  }
}

std::string MultilingualText::Compose() const {
  if (useCustomKey) {
    return FormatParam::Format(customKey, formatParams);
  }
  std::string text = MultilingualMgr::Instance().GetString(key);
  // An absent list returns the translation as it is, braces included; an empty list still runs it
  // through the formatter.
  return labelContent ? FormatParam::Format(std::move(text), *labelContent) : text;
}

void MultilingualText::SetLabelText(std::string_view text) {
  // FindLabel also fills the label that the second branch tests.
  if (auto* linked = dynamic_cast<LinkText*>(FindLabel())) {
    linked->SetLinkedText(text);
  } else if (label) {
    label->SetText(text);
  }
}

}  // namespace gannet
