/*
 * Registers the image and raw image facades and the component that holds the assets made for
 * elements. RegisterPictureFacadeTypes describes OwnAssets as a class, then lets two helpers
 * describe XUIImage and XUIRawImage as sets of static functions in the same registry. Only names
 * and function addresses are handed over; images, textures and materials are not touched. The two
 * facades repeat many method names, but each chain belongs to the type that opens it, so SetAlpha
 * of one is separate from SetAlpha of the other.
 */
#include "platform/render/Camera.h"
#include "platform/render/materials/Material.h"
#include "platform/render/textures/Texture2D.h"
#include "platform/types/TypeRegistry.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RawImage.h"
#include "ui/facades/OwnAssets.h"
#include "ui/facades/Types.h"
#include "ui/facades/XUIImage.h"
#include "ui/facades/XUIRawImage.h"
#include "ui/text/localisation/MultilingualImage.h"
#include "ui/widgets/animation/FrameAnimation.h"

namespace gannet {

namespace {

using Name = std::string_view;

void DescribeImage(TypeRegistry& types) {
  // Three names carry two overloads each, told apart by what follows the two ids. SetSpriteName
  // takes a Name with or without a bool, SetSpriteColor a Name or three floats, SetUVOffset two
  // floats or five. The two Defaults belong to the lines above them: 0.0f is the last argument of
  // SetGrayVC and false that of SetGrayInChildren, so moving either method means moving its
  // default along with it.
  types.Statics("Gannet.FastUI.XUIImage")
      .Static("Get", &XUIImage::Get)
      .Static("GetMultilingualImage", &XUIImage::GetMultilingualImage)
      .Static("InstantiateByTemp", &XUIImage::InstantiateByTemp)
      .Static("Delete", &XUIImage::Delete)
      .Static("SetActive", &XUIImage::SetActive)
      .Static("SetEnable", &XUIImage::SetEnable)
      .Static("SetRaycastTarget", &XUIImage::SetRaycastTarget)
      .Static("SetSpriteName", Pick<int, int, Name>(&XUIImage::SetSpriteName))
      .Static("SetSpriteName", Pick<int, int, Name, bool>(&XUIImage::SetSpriteName))
      .Static("SetMultilingualImageName", &XUIImage::SetMultilingualImageName)
      .Static("AddSpriteNameToChild", &XUIImage::AddSpriteNameToChild)
      .Static("SetSpriteNameFromWebGL", &XUIImage::SetSpriteNameFromWebGL)
      .Static("PlayFrameAnimation", &XUIImage::PlayFrameAnimation)
      .Static("PlayFrameAnimationOnStep", &XUIImage::PlayFrameAnimationOnStep)
      .Static("SetSize", &XUIImage::SetSize)
      .Static("SetNativeSize", &XUIImage::SetNativeSize)
      .Static("SetAnchoredPosition", &XUIImage::SetAnchoredPosition)
      .Static("SetScale", &XUIImage::SetScale)
      .Static("SetLocalScale", &XUIImage::SetLocalScale)
      .Static("GetFillAmount", &XUIImage::GetFillAmount)
      .Static("SetFillAmount", &XUIImage::SetFillAmount)
      .Static("SetFillAmountAnimation", &XUIImage::SetFillAmountAnimation)
      .Static("SetSpriteColor", Pick<int, int, Name>(&XUIImage::SetSpriteColor))
      .Static("SetSpriteColor", Pick<int, int, float, float, float>(&XUIImage::SetSpriteColor))
      .Static("GetSpriteColor", &XUIImage::GetSpriteColor)
      .Static("SetImageGradientColor", &XUIImage::SetImageGradientColor)
      .Static("SetDark", &XUIImage::SetDark)
      .Static("SetGrayVC", &XUIImage::SetGrayVC)
      .Defaults(0.0f)
      .Static("SetGrayInChildren", &XUIImage::SetGrayInChildren)
      .Defaults(false)
      .Static("SetAlpha", &XUIImage::SetAlpha)
      .Static("GetAlpha", &XUIImage::GetAlpha)
      .Static("TweenAlpha", &XUIImage::TweenAlpha)
      .Static("DoTweenAlpha", &XUIImage::DoTweenAlpha)
      .Static("StopTween", &XUIImage::StopTween)
      .Static("CopyMaterial", &XUIImage::CopyMaterial)
      .Static("MaterialDuplicate", &XUIImage::MaterialDuplicate)
      .Static("SetGrayValue", &XUIImage::SetGrayValue)
      .Static("DestroyMaterial", &XUIImage::DestroyMaterial)
      .Static("SetUVOffset", Pick<int, int, float, float>(&XUIImage::SetUVOffset))
      .Static("SetUVOffset",
              Pick<int, int, float, float, float, float, float>(&XUIImage::SetUVOffset))
      .Static("GetScreenEffectTexture", &XUIImage::GetScreenEffectTexture)
      .Static("SetScreenEffectToImage", &XUIImage::SetScreenEffectToImage);
}

void DescribeRawImage(TypeRegistry& types) {
  // SetMaterialProperty has three overloads with four parameters each, so only the type of the
  // last one, float, Texture or Color, selects between them. SetUVOffset goes by count instead,
  // with two, five or six floats after the ids. Of the two SetTexture overloads only the one that
  // takes a Name has a default: its bool may be left out and is then false, while the one that
  // takes a Texture needs the bool in each call.
  types.Statics("Gannet.FastUI.XUIRawImage")
      .Static("Get", &XUIRawImage::Get)
      .Static("GetMultilingualRawImage", &XUIRawImage::GetMultilingualRawImage)
      .Static("SetActive", &XUIRawImage::SetActive)
      .Static("SetEnabled", &XUIRawImage::SetEnabled)
      .Static("SetRaycastTarget", &XUIRawImage::SetRaycastTarget)
      .Static("SetNativeSize", &XUIRawImage::SetNativeSize)
      .Static("SetTexture", Pick<int, int, Name, bool>(&XUIRawImage::SetTexture))
      .Defaults(false)
      .Static("SetTexture", Pick<int, int, Texture*, bool>(&XUIRawImage::SetTexture))
      .Static("SetMultilingualImageName", &XUIRawImage::SetMultilingualImageName)
      .Static("SetTextureFromWebGL", &XUIRawImage::SetTextureFromWebGL)
      .Static("HasTexture", &XUIRawImage::HasTexture)
      .Static("GetRender", &XUIRawImage::GetRender)
      .Static("ClearRender", &XUIRawImage::ClearRender)
      .Static("SetColor", &XUIRawImage::SetColor)
      .Static("SetGrayVC", &XUIRawImage::SetGrayVC)
      .Defaults(0.0f)
      .Static("PlayColorAnimation", &XUIRawImage::PlayColorAnimation)
      .Static("ResetColorAnimation", &XUIRawImage::ResetColorAnimation)
      .Static("SetAlpha", &XUIRawImage::SetAlpha)
      .Static("TweenAlpha", &XUIRawImage::TweenAlpha)
      .Static("StopTween", &XUIRawImage::StopTween)
      .Static("SetMaterial", &XUIRawImage::SetMaterial)
      .Static("SetMaterialProperty", Pick<int, int, Name, float>(&XUIRawImage::SetMaterialProperty))
      .Static("SetMaterialProperty",
              Pick<int, int, Name, Texture*>(&XUIRawImage::SetMaterialProperty))
      .Static("SetMaterialProperty", Pick<int, int, Name, Color>(&XUIRawImage::SetMaterialProperty))
      .Static("SetUVOffset", Pick<int, int, float, float>(&XUIRawImage::SetUVOffset))
      .Static("SetUVOffset",
              Pick<int, int, float, float, float, float, float>(&XUIRawImage::SetUVOffset))
      .Static("SetUVOffset",
              Pick<int, int, float, float, float, float, float, float>(&XUIRawImage::SetUVOffset));
}

}  // namespace

void RegisterPictureFacadeTypes(TypeRegistry& types) {
  // OwnAssets is added to objects as a component, so it is described with its base class instead
  // of as Statics. No constructor or method is listed, so this entry does not offer Add and
  // Destroy by name.
  types.Class<OwnAssets, Component>("OwnAssets").Hidden();
  DescribeImage(types);
  DescribeRawImage(types);
}

}  // namespace gannet
