/*
 * Describes the classes behind multilingual texts, fonts and pictures to a TypeRegistry, so that
 * they can be reached by name. RegisterLocalisationTypes runs three describers in turn: the font
 * data and the manager, then the texts, then the pictures and renderers. Each call of Class names
 * a C++ class and its base, and the calls chained to it add constructors or pair a string with a
 * member. Nothing is kept here; the result goes into the registry passed in. The strings are
 * separate from the C++ names, so renaming a member must leave its string alone.
 */
#include "ui/text/localisation/Types.h"

#include "platform/render/particles/ParticleSystem.h"
#include "platform/types/TypeRegistry.h"
#include "platform/ui/text/Font.h"
#include "ui/text/localisation/MultiRenderers.h"
#include "ui/text/localisation/MultilingualImage.h"
#include "ui/text/localisation/MultilingualMgr.h"
#include "ui/text/localisation/MultilingualText.h"

namespace gannet {
namespace {

// The event is a template argument, so both lambdas capture nothing and every event gets its own
// pair of accessors. Reading goes to Get, and assigning goes to Set with the handlers given.
template <LanguageEvent MultilingualMgr::*EVENT>
void DescribeEvent(ClassBuilder<MultilingualMgr>& manager, const char* name) {
  manager.Property(
      name, [](MultilingualMgr& self) { return (self.*EVENT).Get(); },
      [](MultilingualMgr& self, LanguageEvent::Handler handlers) { (self.*EVENT).Set(handlers); });
}

void DescribeManager(TypeRegistry& types) {
  types.Class<MultilingualFontData, Asset>("MultilingualFontData")
      .New<>()
      .Constant("fontConfigName", std::string(MultilingualFontData::fontConfigName))
      .StaticProperty("Instance", &MultilingualFontData::Instance)
      .Static("GetLoader", &MultilingualFontData::GetLoader)
      .Static("Reload", &MultilingualFontData::Reload)
      .Method("Add", &MultilingualFontData::Add)
      .Field("data", &MultilingualFontData::data, Lua | Stored)
      .Field("languageCount", &MultilingualFontData::languageCount, Lua | Stored)
      .Field("fontCount", &MultilingualFontData::fontCount, Lua | Stored);
  // Held in a variable because DescribeEvent adds the two events after the chain has ended.
  auto manager = types.Class<MultilingualMgr, Bindable>("MultilingualMgr");
  // Instance() gives a reference, so its address goes through Share to make what the property
  // returns. No constructor is described: the manager is reached through this property. GetString
  // is bound to FindString, the one method in this chain whose string differs from its member.
  manager.StaticProperty("Instance", [] { return Share(&MultilingualMgr::Instance()); })
      .Method("SetLuaTable", &MultilingualMgr::SetLuaTable)
      .Method("GetString", &MultilingualMgr::FindString)
      .Method("SwitchLanguage", &MultilingualMgr::SwitchLanguage)
      .Method("GetLanguageType", &MultilingualMgr::GetLanguageType)
      .Method("SetImageExtension", &MultilingualMgr::SetImageExtension)
      .Method("GetImageExtension", &MultilingualMgr::GetImageExtension)
      .Method("SetFontInitStr", &MultilingualMgr::SetFontInitStr)
      .Method("GetFont", &MultilingualMgr::GetFont);
  DescribeEvent<&MultilingualMgr::changeLanguage>(manager, "changeLanguage");
  DescribeEvent<&MultilingualMgr::changeFont>(manager, "changeFont");
}

void DescribeTexts(TypeRegistry& types) {
  // Made from a bool with either a number or a string. needTranslate and subFormatParamLs carry
  // Lua without Stored, unlike the fields of MultilingualText below. Assigning subFormatParamLs
  // runs SetSubFormatParam, which is also offered as a method.
  types.Class<FormatParam, Bindable>("FormatParam")
      .New<bool, int>()
      .New<bool, std::string_view>()
      .Field("needTranslate", &FormatParam::needTranslate, Lua)
      .Property("subFormatParamLs", &FormatParam::GetSubFormatParam,
                &FormatParam::SetSubFormatParam, Lua)
      .Method("SetSubFormatParam", &FormatParam::SetSubFormatParam)
      .Method("GetNumKey", &FormatParam::GetNumKey)
      .Method("GetString", &FormatParam::GetString)
      .Method("Clear", &FormatParam::Clear)
      .Method("Dispose", &FormatParam::Dispose);
  types.Class<MultilingualText, Behaviour>("MultilingualText")
      .Field("key", &MultilingualText::key, Lua | Stored)
      .Field("fontIndex", &MultilingualText::fontIndex, Lua | Stored)
      .Method("SetMultilingualKey", &MultilingualText::SetMultilingualKey)
      .Method("FormatSetMultilingualKey", &MultilingualText::FormatSetMultilingualKey)
      .Method("InvocationLinkFormatParam", &MultilingualText::InvocationLinkFormatParam)
      .Method("PushFormatParam", &MultilingualText::PushFormatParam)
      .Method("GenerateLinkStr", &MultilingualText::GenerateLinkStr)
      .Method("DisableLinkFormatParam", &MultilingualText::DisableLinkFormatParam)
      .Method("ChangeLanguage", &MultilingualText::ChangeLanguage)
      .Method("ChangeFont", &MultilingualText::ChangeFont)
      .Method("ShowLabel", &MultilingualText::ShowLabel)
      .Method("GetFormatParamStr", &MultilingualText::GetFormatParamStr)
      .Method("AddLinkStr", &MultilingualText::AddLinkStr);
}

void DescribePictures(TypeRegistry& types) {
  types.Class<MultilingualPicture, Behaviour>("MultilingualPicture")
      .Field("imageName", &MultilingualPicture::imageName, Lua | Stored)
      .Method("SetMultilingualImageName", &MultilingualPicture::SetMultilingualImageName)
      .Method("ChangeLanguage", &MultilingualPicture::ChangeLanguage);
  types.Class<MultilingualImage, MultilingualPicture>("MultilingualImage")
      .Method("SetName", Pick<>(&MultilingualImage::SetName));
  // The entry lists no members, only the name and the base.
  types.Class<MultilingualRawImage, MultilingualPicture>("MultilingualRawImage");
  // Described before MultiRenderer, MultiSpriteRenderer and MultiObject, which name it as their
  // base and do not list ChangeLanguage again.
  types.Class<LanguageFollower, Behaviour>("LanguageFollower")
      .Method("ChangeLanguage", &LanguageFollower::ChangeLanguage);
  types.Class<MultiRenderer, LanguageFollower>("MultiRenderer")
      .Field("textureName", &MultiRenderer::textureName, Lua | Stored)
      .Field("propertyName", &MultiRenderer::propertyName, Lua | Stored);
  types.Class<MultiSpriteRenderer, LanguageFollower>("MultiSpriteRenderer")
      .Field("textureName", &MultiSpriteRenderer::textureName, Lua | Stored);
  types.Class<MultiObject, LanguageFollower>("MultiObject")
      .Field("particleSystems", &MultiObject::particleSystems, Lua | Stored)
      .Method("InitData", &MultiObject::InitData);
}

}  // namespace

void RegisterLocalisationTypes(TypeRegistry& types) {
  DescribeManager(types);
  DescribeTexts(types);
  DescribePictures(types);
}

}  // namespace gannet
