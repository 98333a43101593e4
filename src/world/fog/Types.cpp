/*
 * Describes the fog components, render features, timeline assets and their enums to the type
 * registry, pairing C++ members with text names. RegisterFogTypes is the way in: it runs a helper
 * for each larger group and then adds the fog stack and the timeline types itself. The names are
 * written out by hand, so renaming a C++ member leaves its registered name as it was.
 */
#include "world/fog/Types.h"

#include "platform/render/volumes/DescribeVolumeParameter.h"
#include "platform/types/TypeRegistry.h"
#include "world/fog/DistortionFeature.h"
#include "world/fog/FogFeature.h"
#include "world/fog/FogOfWarController.h"
#include "world/fog/FogSetting.h"
#include "world/fog/FogTrack.h"
#include "world/fog/FogVolme.h"

namespace gannet {
namespace {

void DescribeFogVolume(TypeRegistry& types) {
  using C = FogVolme;
  using Mode = FogVolmeFogMode;
  // The mode enum comes first, then the parameter type that wraps it, then the class whose fogMode
  // field has that type.
  types
      .Enum<Mode>("FogVolmeFogMode",
                  {{"off", Mode::off}, {"distance", Mode::distance}, {"high", Mode::high}})
      .Hidden();
  DescribeVolumeParameter<Mode>(types, "FogModeParameter");
  types.Class<C, VolumeComponent>("FogVolme")
      .Hidden()
      .Field("intensity", &C::intensity, Stored)
      .Field("fogColor", &C::fogColor, Stored)
      .Field("begin", &C::begin, Stored)
      .Field("end", &C::end, Stored)
      .Field("fogMode", &C::fogMode, Stored);
}

void DescribeFogFeature(TypeRegistry& types) {
  using C = FogFeature;
  types.Class<C, RendererFeature>("FogFeature")
      .Hidden()
      .Field("PassEvent", &C::PassEvent, Stored)
      .Field("distanceMaterial", &C::distanceMaterial, Stored)
      .Field("highMaterial", &C::highMaterial, Stored);
}

void DescribeDistortionFeature(TypeRegistry& types) {
  using C = DistortionFeature;
  using Point = C::InjectionPoint;
  using Input = RenderPassInput;
  // A nested enum carries its class's name and a dot in front of its own.
  types
      .Enum<Point>("DistortionFeature.InjectionPoint",
                   {{"BeforeRenderingTransparents", Point::BeforeRenderingTransparents},
                    {"BeforeRenderingPostProcessing", Point::BeforeRenderingPostProcessing},
                    {"AfterRenderingPostProcessing", Point::AfterRenderingPostProcessing}})
      .Hidden();
  types
      .Enum<Input>("Engine.RenderPassInput",
                   {{"None", Input::None}, {"Depth", Input::Depth}, {"Color", Input::Color}})
      .Hidden();
  types.Class<C, RendererFeature>("DistortionFeature")
      .Hidden()
      .Field("injectionPoint", &C::injectionPoint, Stored)
      .Field("downSample", &C::downSample, Stored)
      .Field("requirements", &C::requirements, Stored)
      .Field("disableInSceneView", &C::disableInSceneView, Stored);
}

void DescribeFogOfWar(TypeRegistry& types) {
  using C = FogOfWarController;
  // The registered name has a FogOfWar prefix that the C++ class lacks. OnClickCell is the one
  // method listed, so Unlock, SetSelected and the painting calls have no name here.
  types.Class<C, Behaviour>("FogOfWar.FogOfWarController")
      .Hidden()
      .Field("mapSize", &C::mapSize, Stored)
      .Field("cellPixelSize", &C::cellPixelSize, Stored)
      .Field("fogMaterial", &C::fogMaterial, Stored)
      .Field("dissolveDuration", &C::dissolveDuration, Stored)
      .Method("OnClickCell", &C::OnClickCell, Listener);
}

}  // namespace

void RegisterFogTypes(TypeRegistry& types) {
  DescribeFogVolume(types);
  DescribeFogFeature(types);
  DescribeDistortionFeature(types);
  DescribeFogOfWar(types);
  // The instance forms _Push and _Pop are listed beside the static calls that lead to them;
  // _SetEnable is not, and is reached by name through SetEnable.
  types.Class<FogSetting, Behaviour>("FogSetting")
      .Static("Init", &FogSetting::Init)
      .Static("Push", &FogSetting::Push)
      .Static("Pop", &FogSetting::Pop)
      .Static("SetEnable", &FogSetting::SetEnable)
      .Static("IsEnable", &FogSetting::IsEnable)
      .Method("_Push", &FogSetting::_Push)
      .Method("_Pop", &FogSetting::_Pop);
  types.Class<FogTrack, TrackAsset>("FogTrack").Hidden();
  types.Class<BasePlayableAsset, PlayableAsset>("BasePlayableAsset").Hidden();
  // The four fields belong to FogClipValues, a base without an entry here, so they are listed on
  // the asset itself.
  types.Class<FogPlayableAsset, BasePlayableAsset>("FogPlayableAsset")
      .Hidden()
      .Field("fog", &FogPlayableAsset::fog, Stored)
      .Field("color", &FogPlayableAsset::color, Stored)
      .Field("start", &FogPlayableAsset::start, Stored)
      .Field("end", &FogPlayableAsset::end, Stored);
}

}  // namespace gannet
