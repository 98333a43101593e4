/*
 * Describes the world object classes to the type registry, tying each registered name to a C++
 * member. Every class is declared together with its base, and its fields carry flags that say how
 * they are exposed. RegisterWorldObjectTypes is the entry point and hands the scene class, which
 * has the longest description, to a helper. The name strings are independent of the member
 * pointers, so renaming a C++ member breaks the build here but leaves the registered name as it
 * was.
 */
#include "world/objects/Types.h"

#include "platform/render/Light.h"
#include "platform/render/Water.h"
#include "platform/render/volumes/Volume.h"
#include "platform/types/TypeRegistry.h"
#include "world/objects/CharacterObject.h"
#include "world/objects/EffectObject.h"
#include "world/objects/ModelBindPoints.h"
#include "world/objects/PlatformStrip.h"
#include "world/objects/SceneResObject.h"

namespace gannet {
namespace {

void DescribeSceneObject(TypeRegistry& types) {
  using S = SceneResObject;
  // GetTransform is overloaded, so its plain address would be ambiguous; Pick selects the version
  // that takes a path. The lightings list is the one field here without the Lua flag.
  types.Class<S, XResObject>("SceneResObject")
      .Field("needChangeEnvRender", &S::needChangeEnvRender, Lua | Stored)
      .Field("Color", &S::Color, Lua | Stored)
      .Field("lightings", &S::lightings, Stored)
      .Field("waterReflections", &S::waterReflections, Lua | Stored)
      .Field("volumes", &S::volumes, Lua | Stored)
      .Field("needChangeFogSetting", &S::needChangeFogSetting, Lua | Stored)
      .Field("FogMode", &S::FogMode, Lua | Stored)
      .Field("FogColor", &S::FogColor, Lua | Stored)
      .Field("FogStartDis", &S::FogStartDis, Lua | Stored)
      .Field("FogEndDis", &S::FogEndDis, Lua | Stored)
      .Field("FogDensity", &S::FogDensity, Lua | Stored)
      .Method("GetTransform", Pick<std::string_view>(&S::GetTransform))
      .Method("GetTransformPosition", &S::GetTransformPosition)
      .Method("Switch", &S::Switch)
      .Method("Recover", &S::Recover)
      .Method("SetChangeFogSettingEnable", &S::SetChangeFogSettingEnable);
}

}  // namespace

void RegisterWorldObjectTypes(TypeRegistry& types) {
  using C = CharacterObject;
  // The four blend ids are static, so they are registered by the address of a variable and not
  // through a member pointer.
  types.Class<C, XResObject>("CharacterObject")
      .Field("mainLayer", &C::mainLayer, Lua | Stored)
      .StaticField("_SRC_Color_ID", &C::_SRC_Color_ID)
      .StaticField("_DST_Color_ID", &C::_DST_Color_ID)
      .StaticField("_SRC_Alpha_ID", &C::_SRC_Alpha_ID)
      .StaticField("_DST_Alpha_ID", &C::_DST_Alpha_ID)
      .Method("SetAdditiveShaderBlend", &C::SetAdditiveShaderBlend)
      .Method("SetChildEffectObjectSpeed", &C::SetChildEffectObjectSpeed);
  types.Class<EffectObject, XResObject>("EffectObject")
      .Method("StopEffect", &EffectObject::StopEffect)
      .Method("PlayEffect", &EffectObject::PlayEffect);
  DescribeSceneObject(types);
  types.Class<PlatformStrip, Behaviour>("PlatformStrip")
      .Field("WebGLStripObjs", &PlatformStrip::WebGLStripObjs, Stored);
  types.Class<ModelBindPoints, Behaviour>("ModelBindPoints")
      .Field("pointList", &ModelBindPoints::pointList, Lua | Stored)
      .Method("getBindPointByOrder", &ModelBindPoints::getBindPointByOrder);
}

}  // namespace gannet
