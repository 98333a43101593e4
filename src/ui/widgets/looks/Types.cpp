/*
 * Enters the look widgets in a `TypeRegistry`, pairing strings with pointers to C++ members so
 * that types, fields and methods can be reached by name. `RegisterLookTypes` passes one registry
 * through three helpers: subtree switches, renderer effects, then pictures. The code keeps no
 * state of its own. The strings are independent of the C++ identifiers, so renaming a member
 * leaves its registered name as it was until the string is changed too.
 */
#include "ui/widgets/looks/Types.h"

#include "platform/render/materials/Material.h"
#include "platform/render/materials/Shader.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/types/TypeRegistry.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/text/Text.h"
#include "ui/text/effects/TextOutline.h"
#include "ui/widgets/looks/CameraPictures.h"
#include "ui/widgets/looks/DarkInChildren.h"
#include "ui/widgets/looks/EffectAdded.h"
#include "ui/widgets/looks/GrayInChildren.h"
#include "ui/widgets/looks/PlaneShadow.h"
#include "ui/widgets/looks/ScreenCapture.h"

namespace gannet {

namespace {

// `noChangeGo` is described once, on the base; the two switches name `SubtreeSwitch` as their base
// and do not list it again.
void DescribeSwitches(TypeRegistry& types) {
  types.Class<SubtreeSwitch, Behaviour>("SubtreeSwitch")
      .Hidden()
      .Field("noChangeGo", &SubtreeSwitch::noChangeGo, Lua | Stored);

  using Gray = GrayInChildren;
  // Of these fields `mMat` alone carries the `Lua` flag; the others are just `Stored`. A field
  // added here needs the same choice.
  types.Class<Gray, SubtreeSwitch>("GrayInChildren")
      .Field("mMat", &Gray::mMat, Lua | Stored)
      .Field("_graphics", &Gray::_graphics, Stored)
      .Field("_texts", &Gray::_texts, Stored)
      .Field("_txtOutlines", &Gray::_txtOutlines, Stored)
      .Field("grayInChildrenList", &Gray::grayInChildrenList, Stored)
      .Field("_isint", &Gray::_isint, Stored)
      .Field("_gray", &Gray::_gray, Stored)
      .Method("Init", &Gray::Init)
      .Method("SetGray", &Gray::SetGray);

  using Dark = DarkInChildren;
  // As above, one field has the `Lua` flag, here `rate`, and the rest are just `Stored`.
  types.Class<Dark, SubtreeSwitch>("DarkInChildren")
      .Field("rate", &Dark::rate, Lua | Stored)
      .Field("_images", &Dark::_images, Stored)
      .Field("_texts", &Dark::_texts, Stored)
      .Field("_rawImages", &Dark::_rawImages, Stored)
      .Field("_imageColors", &Dark::_imageColors, Stored)
      .Field("_textsColors", &Dark::_textsColors, Stored)
      .Field("_rawImagesColors", &Dark::_rawImagesColors, Stored)
      .Field("darkInChildrens", &Dark::darkInChildrens, Stored)
      .Field("_Dark", &Dark::_Dark, Stored)
      .Field("_init", &Dark::_init, Stored)
      .Method("Init", &Dark::Init)
      .Method("SetDark", &Dark::SetDark);
}

void DescribeRendererEffects(TypeRegistry& types) {
  // `STRenderInfo` is an alias of this struct, so this one description also serves the entries of
  // `ScreenToRenderer::sTRenders`.
  types.Struct<EffRenderInfo>("EffRenderInfo")
      .Field("render", &EffRenderInfo::render, Lua | Stored)
      .Field("peopertyName", &EffRenderInfo::peopertyName, Lua | Stored);
  types.Class<EffectRenderer, Behaviour>("EffectRenderer")
      .Field("sTRenders", &EffectRenderer::sTRenders, Lua | Stored)
      .Method("UpdateTexture", &EffectRenderer::UpdateTexture)
      .Method("Clear", &EffectRenderer::Clear);
  types.Class<EffectAdded, Behaviour>("EffectAdded")
      .Method("SetEffectWave", &EffectAdded::SetEffectWave)
      .Method("ResetParam", &EffectAdded::ResetParam);
  types.Class<PlaneShadow, Behaviour>("PlaneShadow")
      .Field("mLightDir", &PlaneShadow::mLightDir, Lua | Stored)
      .Field("mPlaneDir", &PlaneShadow::mPlaneDir, Lua | Stored)
      .Field("mDistance", &PlaneShadow::mDistance, Lua | Stored)
      .Field("mColor", &PlaneShadow::mColor, Lua | Stored)
      .Field("mEnableUpdate", &PlaneShadow::mEnableUpdate, Lua | Stored);
}

void DescribePictures(TypeRegistry& types) {
  // The names are spelled out beside their values, so an enumerator added in the header needs a
  // pair here as well.
  types.Enum<ScreenCaptureType>("ScreenCaptureType",
                                {{"UI", ScreenCaptureType::UI}, {"Game", ScreenCaptureType::Game}});
  // A pointer to a member function carries no default arguments, so `Defaults` repeats the `false`
  // that the header gives `fixParticalRenderSize`; the two must be changed together. The private
  // `savedTex` is not described.
  types.Class<ScreenToRenderer, Behaviour>("ScreenToRenderer")
      .Field("sTRenders", &ScreenToRenderer::sTRenders, Lua | Stored)
      .Field("CaptureType", &ScreenToRenderer::CaptureType, Lua | Stored)
      .Method("Do", &ScreenToRenderer::Do)
      .Defaults(false)
      .Method("Clear", &ScreenToRenderer::Clear);
  // `Start` already calls `Do` once, so a call by name copies the screen again.
  types.Class<ScreenToRT, Behaviour>("ScreenToRT")
      .Field("texteure", &ScreenToRT::texteure, Lua | Stored)
      .Method("Do", &ScreenToRT::Do);

  using View = RenderTextureToCamera;
  types.Class<View, Behaviour>("RenderTextureToCamera")
      .Field("mWidth", &View::mWidth, Lua | Stored)
      .Field("mHeight", &View::mHeight, Lua | Stored)
      .Field("mTextureFilterMode", &View::mTextureFilterMode, Lua | Stored)
      .Field("mTargetTexture", &View::mTargetTexture, Lua | Stored)
      .Method("SetTargetTexture", &View::SetTargetTexture);
  types.Class<XUIBlurLayer, Behaviour>("XUIBlurLayer")
      .Field("rImg", &XUIBlurLayer::rImg, Lua | Stored)
      .Field("m_shr", &XUIBlurLayer::m_shr, Lua | Stored)
      .Field("DownSampleNum", &XUIBlurLayer::DownSampleNum, Lua | Stored)
      .Field("BlurSpreadSize", &XUIBlurLayer::BlurSpreadSize, Lua | Stored)
      .Field("BlurIterations", &XUIBlurLayer::BlurIterations, Lua | Stored)
      .Field("renderRate", &XUIBlurLayer::renderRate, Lua | Stored);
}

}  // namespace

// `DescribeRendererEffects` runs before `DescribePictures`, so `EffRenderInfo` is described before
// `ScreenToRenderer`, whose list uses it.
void RegisterLookTypes(TypeRegistry& types) {
  DescribeSwitches(types);
  DescribeRendererEffects(types);
  DescribePictures(types);
}

}  // namespace gannet
