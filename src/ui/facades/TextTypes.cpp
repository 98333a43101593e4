/*
 * Publishes the text facade, along with a few input field and transform functions, to a
 * TypeRegistry, where they are known by a type name and a member name. Each chain opens a type
 * with Statics and then adds one entry per function, pairing a string with a function pointer.
 * None of the functions is called here, and the registry passed in is the only state touched.
 * RegisterFacadeTypes in Types.cpp runs this after it has described the main part of XUITransform,
 * so that type is filled from both files.
 */
#include "platform/anim/tween/Tween.h"
#include "platform/types/TypeRegistry.h"
#include "ui/facades/ControlFacades.h"
#include "ui/facades/Types.h"
#include "ui/facades/XUIText.h"
#include "ui/facades/XUITransform.h"
#include "ui/text/links/LinkImageText.h"
#include "ui/text/localisation/MultilingualText.h"

namespace gannet {

// The compiler checks the function pointers but not the strings beside them. Renaming a C++
// function breaks the build here, while a mistyped string still compiles and registers the
// function under the wrong name.
void RegisterTextFacadeTypes(TypeRegistry& types) {
  // Spellings such as "SetScroolbaleTextSpeed" are the registered names, so changing a string
  // changes the name by which the function is known. CreateFormatParam and SetTextColor are each
  // entered twice, and Pick lists the parameter types because the address of an overloaded
  // function is ambiguous without them: Pick<int, int, std::string_view> takes the colour as text,
  // the longer list takes it as three floats. Defaults names no function, so its place in the
  // chain matters when entries are moved.
  types.Statics("Gannet.FastUI.XUIText")
      .Static("Get", &XUIText::Get)
      .Static("GetMultilingualText", &XUIText::GetMultilingualText)
      .Static("SetText", &XUIText::SetText)
      .Static("GetText", &XUIText::GetText)
      .Static("LinkText", &XUIText::LinkText)
      .Static("GetSubStringByIndex", &XUIText::GetSubStringByIndex)
      .Static("SetMultilingualKey", &XUIText::SetMultilingualKey)
      .Static("FormatSetMultilingualKey", &XUIText::FormatSetMultilingualKey)
      .Static("InvocationLinkFormatParam", &XUIText::InvocationLinkFormatParam)
      .Static("DisableLinkFormatParam", &XUIText::DisableLinkFormatParam)
      .Static("PushFormatParam", &XUIText::PushFormatParam)
      .Static("GenerateLinkStr", &XUIText::GenerateLinkStr)
      .Static("SetMultilingualFontIndex", &XUIText::SetMultilingualFontIndex)
      .Static("ChangeFont", &XUIText::ChangeFont)
      .Static("CreateFormatParam", Pick<bool, int>(&XUIText::CreateFormatParam))
      .Static("CreateFormatParam", Pick<bool, std::string_view>(&XUIText::CreateFormatParam))
      .Static("SetFormatParamSubFormatParam", &XUIText::SetFormatParamSubFormatParam)
      .Static("GetFormatParamString", &XUIText::GetFormatParamString)
      .Static("GetFormatParamStr", &XUIText::GetFormatParamStr)
      .Static("SetFontSize", &XUIText::SetFontSize)
      .Static("GetFontSize", &XUIText::GetFontSize)
      .Static("SetAlpha", &XUIText::SetAlpha)
      .Static("SetTextColor", Pick<int, int, float, float, float>(&XUIText::SetTextColor))
      .Static("SetTextColor", Pick<int, int, std::string_view>(&XUIText::SetTextColor))
      .Static("SetTextOutLineColor", &XUIText::SetTextOutLineColor)
      .Static("SetoutLineColor", &XUIText::SetoutLineColor)
      .Static("SetAlignment", &XUIText::SetAlignment)
      .Static("GetAlignment", &XUIText::GetAlignment)
      .Static("GetPreferredWidth", &XUIText::GetPreferredWidth)
      .Static("GetPreferredHeight", &XUIText::GetPreferredHeight)
      .Static("SetActive", &XUIText::SetActive)
      .Static("SetEnabled", &XUIText::SetEnabled)
      .Static("SetRaycastTarget", &XUIText::SetRaycastTarget)
      .Static("SetLocalScale", &XUIText::SetLocalScale)
      .Static("TweenAlpha", &XUIText::TweenAlpha)
      .Static("TweenText", &XUIText::TweenText)
      .Static("StopTween", &XUIText::StopTween)
      .Static("SetTextGradientColor", &XUIText::SetTextGradientColor)
      .Static("SetTextNewGradient", &XUIText::SetTextNewGradient)
      .Static("SetScrollText", &XUIText::SetScrollText)
      .Static("ShowJumpNumber", &XUIText::ShowJumpNumber)
      .Static("SetScroolbaleTextSpeed", &XUIText::SetScroolbaleTextSpeed)
      .Static("SetScroolbaleTextMarginRange", &XUIText::SetScroolbaleTextMarginRange)
      .Static("SetScroolbaleTextMovement", &XUIText::SetScroolbaleTextMovement)
      .Static("SetScroolbaleTextInterval", &XUIText::SetScroolbaleTextInterval)
      .Static("SetKeepInScreenOffset", &XUIText::SetKeepInScreenOffset)
      .Static("SetTypewriter", &XUIText::SetTypewriter)
      .Static("GetTypewriterIsRuning", &XUIText::GetTypewriterIsRuning)
      .Static("StopTypewriter", &XUIText::StopTypewriter)
      .Static("ParseLinkImageText", &XUIText::ParseLinkImageText)
      .Static("SetLinkImageText", &XUIText::SetLinkImageText)
      .Defaults(false)
      .Static("SetHyperTextOnClick", &XUIText::SetHyperTextOnClick)
      .Static("SetHyperTextOnPress", &XUIText::SetHyperTextOnPress)
      .Static("PutImageFront", &XUIText::PutImageFront)
      .Static("ClearAddedImage", &XUIText::ClearAddedImage)
      .Static("SetLinkStrInfo", &XUIText::SetLinkStrInfo)
      .Static("SetLinkTextLuaFunc", &XUIText::SetLinkTextLuaFunc)
      .Static("ChatText_SetChangeStringSize", &XUIText::ChatText_SetChangeStringSize)
      .Static("ChatText_SetTextStr", &XUIText::ChatText_SetTextStr)
      .Static("ChatText_SetShowText", &XUIText::ChatText_SetShowText)
      .Static("SkillText_SetTextStr", &XUIText::SkillText_SetTextStr)
      .Static("SkillText_SetShowText", &XUIText::SkillText_SetShowText)
      .Static("ImageText_SetShowText", &XUIText::ImageText_SetShowText);
  // This shares its member name with an entry of XUIText, and only the type name keeps the two
  // apart.
  types.Statics("Gannet.FastUI.XUIInputField")
      .Static("SetLinkImageText", &XUIInputField::SetLinkImageText);
  // Types.cpp opens this type name twice as well, so this chain adds to a type that already has
  // entries.
  types.Statics("Gannet.FastUI.XUITransform")
      .Static("SetDrawScal", &XUITransform::SetDrawScal)
      .Static("SetNativeSize", &XUITransform::SetNativeSize);
}

}  // namespace gannet
