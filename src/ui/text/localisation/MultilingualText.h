#pragma once

#include "platform/scene/Behaviour.h"
#include "ui/text/localisation/FormatParam.h"
#include "ui/text/localisation/LanguageEvent.h"

namespace gannet {

class Text;

// Shows the translation of a key in the text component beside it, and gives that the language's
// font. Only a positive key follows later language switches. A failure while showing is logged, and
// the text stays as it was.
class MultilingualText : public Behaviour {
public:
  // For a text that joins a panel: it gets this component, with the index of its present font.
  static void Accompany(Text& text);

  void SetMultilingualKey(int64_t k) { FormatSetMultilingualKey(k, std::nullopt); }
  void FormatSetMultilingualKey(int64_t k, std::optional<FormatParam::List> content);

  // Custom mode shows the texts of the pushed arguments one after another.
  void InvocationLinkFormatParam();
  void PushFormatParam(const FormatParam::List& arguments);
  void GenerateLinkStr();
  void DisableLinkFormatParam();

  void ChangeLanguage(int languageType);
  void ChangeFont(int languageType);
  void ShowLabel();
  std::string GetFormatParamStr(const FormatParam& p) const { return p.Resolve(); }
  void AddLinkStr();

  int64_t key = -1;    // negative when the text was set directly
  int fontIndex = -1;  // within a language's fonts; negative never changes the font

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { mLanguageSubscription.End(); }
  void OnDestroy() override;

private:
  Text* FindLabel();
  void FollowLanguage();
  std::string Compose() const;
  void SetLabelText(std::string_view text);

  Ref<Text> label;
  std::optional<FormatParam::List> labelContent;
  std::string customKey;
  bool useCustomKey = false;
  FormatParam::List formatParams;
  LanguageSubscription mLanguageSubscription;
  LanguageSubscription mFontSubscription;
};

}  // namespace gannet
