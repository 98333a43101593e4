/*
 * Describes the text and picture widgets of this folder to a TypeRegistry, giving each class its
 * name, its base and the members that can be reached by name. RegisterGraphicWidgetTypes runs two
 * helpers, one for text effects and one for pictures. The flags beside a field mark it for Lua,
 * for storage or for both. The strings are keys that a lookup has to match, so an odd spelling in
 * one of them is part of the interface.
 */
#include "ui/widgets/graphics/Types.h"

#include "platform/types/TypeRegistry.h"
#include "ui/widgets/graphics/EliminateImage.h"
#include "ui/widgets/graphics/Gradient.h"
#include "ui/widgets/graphics/ImageSwitcher.h"
#include "ui/widgets/graphics/ScrollableText.h"
#include "ui/widgets/graphics/TextSymbolWrap.h"
#include "ui/widgets/graphics/WebGLTextureLoader.h"

namespace gannet {

namespace {

void DescribeTextWidgets(TypeRegistry& types) {
  // Both spellings of a colour point at one member, so a write through TopColor is read back
  // through topColor. Only the lower-case names are marked Stored, which keeps one value from
  // being stored under two names.
  types.Class<TwoColorEffect, BaseMeshEffect>("TwoColorEffect")
      .Field("topColor", &TwoColorEffect::topColor, Lua | Stored)
      .Field("bottomColor", &TwoColorEffect::bottomColor, Lua | Stored)
      .Field("TopColor", &TwoColorEffect::topColor, Lua)
      .Field("BottomColor", &TwoColorEffect::bottomColor, Lua);
  // Gradient and NewGradient list no members of their own; their colours belong to the base
  // described above.
  types.Class<Gradient, TwoColorEffect>("Gradient");
  types.Class<NewGradient, TwoColorEffect>("NewGradient");
  types.Class<ScrollableText, Text>("ScrollableText")
      .Field("mMarginRange", &ScrollableText::mMarginRange, Lua | Stored)
      .Field("mSpeed", &ScrollableText::mSpeed, Lua | Stored)
      .Field("mResetInterval", &ScrollableText::mResetInterval, Lua | Stored)
      .Field("mIsForward", &ScrollableText::mIsForward, Lua | Stored)
      .Field("mIsFroMove", &ScrollableText::mIsFroMove, Lua | Stored)
      .Method("CopyFromText", &ScrollableText::CopyFromText)
      .Method("SetClipRect", &ScrollableText::SetClipRect);
  types.Class<TextSymbolWrap, BaseMeshEffect>("TextSymbolWrap")
      .Field("textCom", &TextSymbolWrap::textCom, Lua | Stored);
}

void DescribePictureWidgets(TypeRegistry& types) {
  // _defualtSprite is marked for storage alone. Lua goes through the defualtSprite property
  // instead, so that a change from a script runs SetDefualtSprite.
  types.Class<ImageSwitcher, Behaviour>("ImageSwitcher")
      .Field("target", &ImageSwitcher::target, Lua | Stored)
      .Field("extraSprties", &ImageSwitcher::extraSprties, Lua | Stored)
      .Field("_defualtSprite", &ImageSwitcher::_defualtSprite, Stored)
      .Property("spriteIndex", &ImageSwitcher::GetSpriteIndex, &ImageSwitcher::SetSpriteIndex)
      .Property("spriteName", &ImageSwitcher::GetSpriteName, &ImageSwitcher::SetSpriteName)
      .Property("sprite", &ImageSwitcher::GetSprite, &ImageSwitcher::SetSprite)
      .Property("defualtSprite", &ImageSwitcher::GetDefualtSprite,
                &ImageSwitcher::SetDefualtSprite);
  // The settings are Stored, but texture is marked for Lua alone and so is no part of the stored
  // data.
  types.Class<EliminateImage, UIBehaviour>("EliminateImage")
      .Field("graphic", &EliminateImage::graphic, Lua | Stored)
      .Field("mainCanvas", &EliminateImage::mainCanvas, Lua | Stored)
      .Field("pixelSize", &EliminateImage::pixelSize, Lua | Stored)
      .Field("picSize", &EliminateImage::picSize, Lua | Stored)
      .Method("ClearData", &EliminateImage::ClearData)
      .Method("SetPicSize", &EliminateImage::SetPicSize)
      .Method("SetPixelSize", &EliminateImage::SetPixelSize)
      .Method("SetAllRectCheckRate", &EliminateImage::SetAllRectCheckRate)
      .Method("SetFinishMoveCall", &EliminateImage::SetFinishMoveCall)
      .Method("SetCheckRect", &EliminateImage::SetCheckRect)
      .Method("ResetState", &EliminateImage::ResetState)
      .Method("SetImageData", &EliminateImage::SetImageData)
      .Method("EliminateImageShow", &EliminateImage::EliminateImageShow)
      .Method("EliminateImageHide", &EliminateImage::EliminateImageHide)
      .Method("CheckRectEliminateFinish", &EliminateImage::CheckRectEliminateFinish)
      .Method("OnPointerDown", &EliminateImage::OnPointerDown)
      .Method("OnPointerMove", &EliminateImage::OnPointerMove)
      .Method("OnPointerUp", &EliminateImage::OnPointerUp)
      .Field("texture", &EliminateImage::texture, Lua);
  // Reading Instance calls GetInstance, which makes the loader if there is none yet. LoadFromWeb
  // is overloaded, so its plain address would be ambiguous; Pick names the overload that takes a
  // LuaFunction.
  types.Class<WebGLTextureLoader, Behaviour>("WebGLTextureLoader")
      .StaticProperty("Instance", &WebGLTextureLoader::GetInstance)
      .Static("_getUrl", &WebGLTextureLoader::_getUrl)
      .Method("LoadFromWeb", Pick<std::string_view, LuaFunction>(&WebGLTextureLoader::LoadFromWeb));
}

}  // namespace

void RegisterGraphicWidgetTypes(TypeRegistry& types) {
  DescribeTextWidgets(types);
  DescribePictureWidgets(types);
}

}  // namespace gannet
