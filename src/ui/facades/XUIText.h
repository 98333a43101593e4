#pragma once

#include "platform/ui/text/Text.h"
#include "ui/facades/Facade.h"
#include "ui/text/localisation/FormatParam.h"

namespace gannet {

class LinkImageText;
class MultilingualText;
class Tween;

// The facade of a panel's texts. An operation for one kind of text does nothing on another. Without
// the element a getter gives zero, empty or null, or -1 for the alignment. XUITextMarkup.cpp has
// the operations on images and links.
class XUIText {
public:
  static Text* Get(int uiId, int itemId) { return FindElement(uiId, itemId, &XUI::labels, "Text"); }
  static MultilingualText* GetMultilingualText(int uiId, int labelId);

  // The text no longer follows a key afterwards.
  static void SetText(int uiId, int labelId, std::string_view text);
  static std::string GetText(int uiId, int labelId);
  // Of a MultilingualLinkText, with its link after it.
  static void LinkText(int uiId, int labelId, std::string_view text);
  // So many characters from the start; empty when the text has fewer.
  static std::string GetSubStringByIndex(std::string_view oriStr, int index);

  // These go to the element's MultilingualText.
  static void SetMultilingualKey(int uiId, int labelId, int64_t key);
  static void FormatSetMultilingualKey(int uiId, int labelId, int64_t key,
                                       std::optional<FormatParam::List> content);
  static void InvocationLinkFormatParam(int uiId, int labelId);
  static void DisableLinkFormatParam(int uiId, int labelId);
  static void PushFormatParam(int uiId, int labelId, const FormatParam::List& content);
  static void GenerateLinkStr(int uiId, int labelId);
  // The font changes at the next `ChangeFont`.
  static void SetMultilingualFontIndex(int uiId, int labelId, int index);
  static void ChangeFont(int uiId, int labelId, int languagetype);

  static std::shared_ptr<FormatParam> CreateFormatParam(bool needTranslate, int content);
  static std::shared_ptr<FormatParam> CreateFormatParam(bool needTranslate,
                                                        std::string_view content);
  static FormatParam* SetFormatParamSubFormatParam(FormatParam& parentForamtParam,
                                                   std::optional<FormatParam::List> content);
  // A positive key's translation filled with the arguments; for a negative key the text of the only
  // argument.
  static std::string GetFormatParamString(int key, const FormatParam::List& content);
  static std::string GetFormatParamStr(const FormatParam& param);

  // Under best fit it is the largest size too.
  static void SetFontSize(int uiId, int labelId, int size);
  static int GetFontSize(int uiId, int labelId);
  static void SetAlpha(int uiId, int labelId, float alpha);
  // Both keep the alpha. A colour text that does not parse is transparent black, here and below.
  static void SetTextColor(int uiId, int labelId, float r, float g, float b);
  static void SetTextColor(int uiId, int labelId, std::string_view color);
  // For an Outline and a TextOutline.
  static void SetTextOutLineColor(int uiId, int labelId, std::string_view color);
  static void SetoutLineColor(int uiId, int labelId, float r, float g, float b, float alpha);
  // Both show in the next frame; the second is always opaque.
  static void SetTextGradientColor(int uiId, int labelId, std::string_view topColor,
                                   std::string_view bottomColor);
  static void SetTextNewGradient(int uiId, int labelId, std::string_view top,
                                 std::string_view bottom);
  static void SetAlignment(int uiId, int labelId, int align);
  static int GetAlignment(int uiId, int labelId);
  static float GetPreferredWidth(int uiId, int labelId);
  static float GetPreferredHeight(int uiId, int labelId);
  static void SetActive(int uiId, int labelId, bool b);
  static void SetEnabled(int uiId, int labelId, bool b);
  static void SetRaycastTarget(int uiId, int labelId, bool b);
  static void SetLocalScale(int uiId, int labelId, float x, float y, float z);

  // A negative ease is the default one. `StopTween` does not reach this tween.
  static void TweenAlpha(int uiId, int labelId, float alpha, float time, int animType);
  static std::shared_ptr<Tween> TweenText(int uiId, int labelId, std::string_view txt, float time);
  static void StopTween(int uiId, int labelId, bool complete);

  // For the text widgets on the element, or for scrolling on its parent.
  static void SetScrollText(int uiId, int labelId, std::string_view text);
  static void ShowJumpNumber(int uiId, int labelId, std::string_view preString, double start,
                             double end, float jumpTime, float delayTime);
  static void SetScroolbaleTextSpeed(int uiId, int labelId, float speed);
  static void SetScroolbaleTextMarginRange(int uiId, int labelId, float margin);
  static void SetScroolbaleTextMovement(int uiId, int labelId, bool isFroMovement, bool isFoward);
  static void SetScroolbaleTextInterval(int uiId, int labelId, float val);
  static void SetKeepInScreenOffset(int uiId, int labelId, float x, float y);
  // Each of these adds a Typewriter where there is none.
  static float SetTypewriter(int uiId, int labelId, std::string_view text, float spacetime);
  static bool GetTypewriterIsRuning(int uiId, int labelId);
  static void StopTypewriter(int uiId, int labelId);

  // Each marker [#name] becomes a transparent quad tag of the size that the scripts list for the
  // sprite. `sizeLimit` holds its height to that of a line.
  static std::string ParseLinkImageText(LinkImageText* linkText, std::string_view text,
                                        bool sizeLimit);
  static void SetLinkImageText(int uiId, int labelId, std::string_view text, bool sizeLimit);
  static void SetHyperTextOnClick(int uiId, int labelId, const Callback<void(std::string)>& call);
  static void SetHyperTextOnPress(int uiId, int labelId, float delay, float interval,
                                  const Callback<void(int)>& call);

  // Shows a sprite in the child "AddImg", and makes room for it with three more spaces.
  static void PutImageFront(int uiId, int labelId, std::string_view resName);
  static void ClearAddedImage(int uiId, int labelId);

  // For a MultilingualLinkText and the markup texts. `lineHeight` is the thickness of the
  // underline.
  static void SetLinkStrInfo(int uiId, int labelId, int key, int lineHeight,
                             const LuaFunction& func, int param, bool addOutLine,
                             std::string_view colTag);
  static void SetLinkTextLuaFunc(int uiId, int labelId, const LuaFunction& func);
  static void ChatText_SetChangeStringSize(int uiId, int labelId, bool changeSize, int size);
  static void ChatText_SetTextStr(int uiId, int labelId, std::string_view str);
  static void ChatText_SetShowText(int uiId, int labelId, std::string_view str);
  static void SkillText_SetTextStr(int uiId, int labelId, std::string_view str);
  static void SkillText_SetShowText(int uiId, int labelId, std::string_view str);
  static void ImageText_SetShowText(int uiId, int labelId, std::string_view str);

private:
  template <class Kind>
  static Kind* GetAs(int uiId, int labelId) {
    return dynamic_cast<Kind*>(Get(uiId, labelId));
  }
};

}  // namespace gannet
