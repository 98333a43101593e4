/*
 * Describes the screen components to the type registry and connects ScreenAdapter to the startup
 * hooks. RegisterScreenTypes goes through the adapter, the UI root and the fullscreen nodes in
 * turn, then describes UIKeepInScreen itself. InstallScreenAdapter is a separate entry: neither
 * function calls the other, and installing the hooks does not yet measure the screen.
 */
#include "ui/widgets/screen/Types.h"

#include "core/startup/ScreenHooks.h"
#include "platform/render/Camera.h"
#include "platform/types/TypeRegistry.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "platform/ui/graphics/RawImage.h"
#include "ui/widgets/screen/FullscreenBackground.h"
#include "ui/widgets/screen/FullscreenNodes.h"
#include "ui/widgets/screen/PointerHitInputModule.h"
#include "ui/widgets/screen/ScreenAdapter.h"
#include "ui/widgets/screen/UIKeepInScreen.h"
#include "ui/widgets/screen/VeskGUICreator.h"

namespace gannet {
namespace {

void DescribeAdapter(TypeRegistry& types) {
  using A = ScreenAdapter;
  using enum A::ScreenType;
  // Described ahead of the class, whose static `screenType` field has this type. The names keep
  // their underscores, just as in the enum.
  types.Enum<A::ScreenType>(
      "ScreenAdapter.ScreenType",
      {{"_LESS_16_9_", _LESS_16_9_}, {"_UP_16_9_", _UP_16_9_}, {"_NEAR_16_9_", _NEAR_16_9_}});
  // The static fields are the bare shared state: `hairWidth` stays 0 until Init has run, whereas
  // GetHairWidth and HasHair run it first. Likewise, writing `_hdr` changes just the flag, while
  // writing `allowHDR` goes through SetAllowHDR and also updates the active adapters. Clearing
  // `isInit` makes the next Init measure the screen again.
  types.Class<A, Behaviour>("ScreenAdapter")
      .StaticField("original_screen_width", &A::original_screen_width)
      .StaticField("original_screen_height", &A::original_screen_height)
      .StaticField("screen_factor_wh", &A::screen_factor_wh)
      .StaticField("isInit", &A::isInit)
      .StaticField("screenType", &A::screenType)
      .StaticField("hairWidth", &A::hairWidth)
      .StaticField("camera_rect", &A::camera_rect)
      .StaticField("scaleFOV", &A::scaleFOV)
      .StaticField("_hdr", &A::_hdr)
      .StaticProperty("allowHDR", &A::GetAllowHDR, &A::SetAllowHDR)
      .StaticProperty("isScreenLess_16_9", &A::isScreenLess_16_9)
      .Static("Init", &A::Init)
      .Static("IsPortrait", &A::IsPortrait)
      .Static("hairFormSafeArea", &A::hairFormSafeArea)
      .Static("GetHairWidth", &A::GetHairWidth)
      .Static("HasHair", &A::HasHair)
      .Static("SetCanvasScaler", &A::SetCanvasScaler)
      .Static("SetUICamera", &A::SetUICamera)
      .Static("SetCamera", &A::SetCamera)
      .Field("isUICamera", &A::isUICamera, Lua | Stored)
      .Method("ChangeFov", &A::ChangeFov)
      .Method("GetFov", &A::GetFov)
      .Method("SetHDR", &A::SetHDR)
      .Method("OnEnable", &A::OnEnable);
}

void DescribeRoot(TypeRegistry& types) {
  using C = VeskGUICreator;
  // Both CreateNewUI overloads share one name, and Pick selects each by its parameter types. A
  // further overload needs its own line here to be reachable by name.
  types.Class<C, Behaviour>("VeskGUICreator")
      .Constant("kUILayerName", C::kUILayerName)
      .Constant("kUIModelLayerName", C::kUIModelLayerName)
      .StaticField("Instance", &C::Instance)
      .Static("CreateNewUI", Pick<bool>(&C::CreateNewUI))
      .Static("CreateNewUI", Pick<float, bool>(&C::CreateNewUI))
      .Static("CreateUICamera", &C::CreateUICamera)
      .Static("CreateEventSystem", &C::CreateEventSystem)
      .Method("Awake", &C::Awake);
  using M = PointerHitInputModule;
  // The empty Pick stands for the overload without arguments, which asks about the left mouse
  // button; the other takes a pointer id.
  types.Class<M, StandardInputModule>("PointerHitInputModule")
      .Method("ObjectUnderPointer", Pick<>(&M::ObjectUnderPointer))
      .Method("ObjectUnderPointer", Pick<int>(&M::ObjectUnderPointer));
}

void DescribeNodes(TypeRegistry& types) {
  using B = FullscreenBackground;
  // The three fitting functions are static, so they can be applied to a node that has no
  // FullscreenBackground.
  types.Class<B, Behaviour>("FullscreenBackground")
      .Field("textureWidth", &B::textureWidth, Lua | Stored)
      .Field("textureHeight", &B::textureHeight, Lua | Stored)
      .Field("isAnchorBottom", &B::isAnchorBottom, Lua | Stored)
      .Static("FullscreenFitByRatio", &B::FullscreenFitByRatio)
      .Static("Fit", &B::Fit)
      .Static("FitRawImage", &B::FitRawImage);
  // Without members of its own, but still needed as the base that AlphaBackground names next.
  types.Class<FullscreenNode, Behaviour>("FullscreenNode");
  types.Class<AlphaBackground, FullscreenNode>("AlphaBackground")
      .Method("SetAlpha", &AlphaBackground::SetAlpha);
  types.Class<FullscreenTopNode, Behaviour>("FullscreenTopNode")
      .Method("TestSet", &FullscreenTopNode::TestSet);
  types.Class<FullscreenOffsetNode, Behaviour>("FullscreenOffsetNode")
      .Field("offsetPer", &FullscreenOffsetNode::offsetPer, Lua | Stored);
  types.Class<FullscreenScale, Behaviour>("FullscreenScale");
  // Awake computes `srcRatio` from the texture size, so changing `textureWidth` or `textureHeight`
  // afterwards does not alter the ratio that Start compares with the screen.
  types.Class<FullscreenSpine, Behaviour>("FullscreenSpine")
      .Field("textureWidth", &FullscreenSpine::textureWidth, Lua | Stored)
      .Field("textureHeight", &FullscreenSpine::textureHeight, Lua | Stored)
      .Field("srcScale", &FullscreenSpine::srcScale, Lua | Stored)
      .Field("srcRatio", &FullscreenSpine::srcRatio, Lua | Stored)
      .Field("ignoreHair", &FullscreenSpine::ignoreHair, Lua | Stored);
  types.Class<AdapterCanvas, Behaviour>("AdapterCanvas");
}

}  // namespace

// The order of the three helpers is free as far as their bases go, since none of them names a base
// that another one describes.
void RegisterScreenTypes(TypeRegistry& types) {
  DescribeAdapter(types);
  DescribeRoot(types);
  DescribeNodes(types);
  using K = UIKeepInScreen;
  // `cachePosition` is the one field here with Lua alone. Start, OnEnable and LateUpdate are
  // described as methods, so they can also be called by name.
  types.Class<K, Behaviour>("UIKeepInScreen")
      .Field("judgmentWidth", &K::judgmentWidth, Lua | Stored)
      .Field("judgmentHeight", &K::judgmentHeight, Lua | Stored)
      .Field("offset", &K::offset, Lua | Stored)
      .Field("delayTime", &K::delayTime, Lua | Stored)
      .Field("cachePosition", &K::cachePosition, Lua)
      .Method("JudgmentUiInScreen", &K::JudgmentUiInScreen)
      .Method("Start", &K::Start)
      .Method("OnEnable", &K::OnEnable)
      .Method("LateUpdate", &K::LateUpdate);
}

// Lets code that knows just ScreenHooks reach the adapter without including its header. ReInit has
// no entry in the description above, so this hook is its way out of the C++ class. Calling this
// again stores the same two functions and changes nothing.
void InstallScreenAdapter() {
  ScreenHooks::init = &ScreenAdapter::Init;
  ScreenHooks::reInit = &ScreenAdapter::ReInit;
}

}  // namespace gannet
