/*
 * Describes the render classes, enums and functions to the type registry, and hooks rendering into
 * the frame. RegisterRenderTypes fills the registry it is given, while InstallRender adds the
 * decoders and the system that draws. A field's flags decide who reaches it: Lua opens it to
 * scripts, and Stored lets content carry it. The quoted names are what scripts and content use, so
 * a C++ member can be renamed freely, but changing its string breaks both.
 */
#include "platform/render/Types.h"

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderDecoders.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Water.h"
#include "platform/render/pipeline/Graphics.h"
#include "platform/render/pipeline/RenderPipeline.h"
#include "platform/scene/Frame.h"
#include "platform/types/TypeRegistry.h"

namespace gannet {
namespace {

// Cameras are described with their public fields and the conversions between world, screen and
// viewport. The matrices, the pixel rectangle and the list of enabled cameras are not given to
// scripts here.
void DescribeCamera(TypeRegistry& types) {
  using Flags = CameraClearFlags;
  types.Enum<Flags>("Engine.CameraClearFlags", {{"Skybox", Flags::Skybox},
                                                {"SolidColor", Flags::SolidColor},
                                                {"Depth", Flags::Depth},
                                                {"Nothing", Flags::Nothing}});
  types.Enum<CameraRenderType>("Engine.CameraRenderType", {{"Base", CameraRenderType::Base},
                                                           {"Overlay", CameraRenderType::Overlay}});
  // The callback onRenderImage has the Lua flag alone, since a function cannot be kept in content.
  // The pixel sizes have no setter and are worked out on each read: a rect half as wide as an 800
  // pixel target gives a pixelWidth of 400. An aspect that a script assigns holds until
  // ResetAspect puts it back to 0, which stands for "not set"; being a property and not a Stored
  // field, it is not kept with the camera.
  types.Class<Camera, Behaviour>("Engine.Camera")
      .StaticProperty("main", &Camera::Main)
      .Field("orthographic", &Camera::orthographic, Lua | Stored)
      .Field("orthographicSize", &Camera::orthographicSize, Lua | Stored)
      .Field("fieldOfView", &Camera::fieldOfView, Lua | Stored)
      .Field("nearClipPlane", &Camera::nearClipPlane, Lua | Stored)
      .Field("farClipPlane", &Camera::farClipPlane, Lua | Stored)
      .Field("rect", &Camera::rect, Lua | Stored)
      .Field("depth", &Camera::depth, Lua | Stored)
      .Field("cullingMask", &Camera::cullingMask, Lua | Stored)
      .Field("clearFlags", &Camera::clearFlags, Lua | Stored)
      .Field("backgroundColor", &Camera::backgroundColor, Lua | Stored)
      .Field("targetTexture", &Camera::targetTexture, Lua | Stored)
      .Field("renderType", &Camera::renderType, Lua | Stored)
      .Field("cameraStack", &Camera::cameraStack, Lua | Stored)
      .Field("clearDepth", &Camera::clearDepth, Lua | Stored)
      .Field("rendererIndex", &Camera::rendererIndex, Lua | Stored)
      .Field("requiresDepthTexture", &Camera::requiresDepthTexture, Lua | Stored)
      .Field("requiresColorTexture", &Camera::requiresColorTexture, Lua | Stored)
      .Field("renderPostProcessing", &Camera::renderPostProcessing, Lua | Stored)
      .Field("volumeLayerMask", &Camera::volumeLayerMask, Lua | Stored)
      .Field("allowHDR", &Camera::allowHDR, Lua | Stored)
      .Field("allowMSAA", &Camera::allowMSAA, Lua | Stored)
      .Field("renderShadows", &Camera::renderShadows, Lua | Stored)
      .Field("useOcclusionCulling", &Camera::useOcclusionCulling, Lua | Stored)
      .Field("onRenderImage", &Camera::onRenderImage, Lua)
      .Property("pixelWidth", &Camera::GetPixelWidth)
      .Property("pixelHeight", &Camera::GetPixelHeight)
      .Property("aspect", &Camera::GetAspect, &Camera::SetAspect)
      .Method("ResetAspect", &Camera::ResetAspect)
      .Method("Render", &Camera::Render)
      .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint)
      .Method("WorldToViewportPoint", &Camera::WorldToViewportPoint)
      .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint)
      .Method("ViewportToWorldPoint", &Camera::ViewportToWorldPoint)
      .Method("ScreenToViewportPoint", &Camera::ScreenToViewportPoint)
      .Method("ViewportToScreenPoint", &Camera::ViewportToScreenPoint)
      .Method("ScreenPointToRay", &Camera::ScreenPointToRay)
      .Method("ViewportPointToRay", &Camera::ViewportPointToRay);
}

// Each setting is a field of the structure that scenes store, and a static of the current one.
template <auto FIELD>
void DescribeSetting(ClassBuilder<RenderSettings>& builder, ClassBuilder<void>& statics,
                     const char* name) {
  using T = std::remove_reference_t<decltype(RenderSettings().*FIELD)>;
  // Stored without Lua, because scripts go through the static below and not through a scene's
  // copy.
  builder.Field(name, FIELD, Stored);
  // FIELD is a template argument, so the two functions capture nothing and each setting gets its
  // own pair; for fogDensity, T is float. Both ask for the current settings on every call, so they
  // see what a scene has just brought. The getter returns a copy: changing one channel of a colour
  // that was read has no effect until the whole colour is assigned back.
  statics.StaticProperty(
      name, [] { return RenderSettings::Current().*FIELD; },
      [](T value) { RenderSettings::Current().*FIELD = value; });
}

// A new member of RenderSettings needs its own DescribeSetting line here. Without one, content
// cannot give it and scripts cannot reach it, yet SceneRenderSettings would still copy its default
// over the current value when it awakes, as it assigns the whole structure.
void DescribeLighting(TypeRegistry& types) {
  types.Enum<FogMode>("Engine.FogMode", {{"Linear", FogMode::Linear},
                                         {"Exponential", FogMode::Exponential},
                                         {"ExponentialSquared", FogMode::ExponentialSquared}});
  types.Enum<AmbientMode>("Engine.AmbientMode", {{"Skybox", AmbientMode::Skybox},
                                                 {"Trilight", AmbientMode::Trilight},
                                                 {"Flat", AmbientMode::Flat},
                                                 {"Custom", AmbientMode::Custom}});
  // One C++ structure appears under two names: a hidden structure for what scenes store, and a set
  // of statics for scripts. Each call below adds the same name to both.
  auto stored = types.Struct<RenderSettings>("Engine.StoredRenderSettings").Hidden();
  auto current = types.Statics("Engine.RenderSettings");
  DescribeSetting<&RenderSettings::fog>(stored, current, "fog");
  DescribeSetting<&RenderSettings::fogMode>(stored, current, "fogMode");
  DescribeSetting<&RenderSettings::fogColor>(stored, current, "fogColor");
  DescribeSetting<&RenderSettings::fogStartDistance>(stored, current, "fogStartDistance");
  DescribeSetting<&RenderSettings::fogEndDistance>(stored, current, "fogEndDistance");
  DescribeSetting<&RenderSettings::fogDensity>(stored, current, "fogDensity");
  DescribeSetting<&RenderSettings::ambientMode>(stored, current, "ambientMode");
  DescribeSetting<&RenderSettings::ambientLight>(stored, current, "ambientLight");
  DescribeSetting<&RenderSettings::ambientSkyColor>(stored, current, "ambientSkyColor");
  DescribeSetting<&RenderSettings::ambientEquatorColor>(stored, current, "ambientEquatorColor");
  DescribeSetting<&RenderSettings::ambientGroundColor>(stored, current, "ambientGroundColor");
  DescribeSetting<&RenderSettings::ambientIntensity>(stored, current, "ambientIntensity");
  // The settings are copied once, in Awake. A later change through the statics alters the current
  // settings and leaves this component's copy as it was.
  types.Class<SceneRenderSettings, Behaviour>("Engine.SceneRenderSettings")
      .Field("settings", &SceneRenderSettings::settings, Stored);
  types.Class<Light, Behaviour>("Engine.Light")
      .Field("color", &Light::color, Lua | Stored)
      .Field("intensity", &Light::intensity, Lua | Stored)
      .Field("cullingMask", &Light::cullingMask, Lua | Stored);
  // The two water markers have no fields of their own; they are registered so that content and
  // scripts can name them.
  types.Class<PlanarReflections, Behaviour>("Engine.PlanarReflections");
  types.Class<BuoyantObject, Behaviour>("Engine.BuoyantObject");
}

// Scripts can switch a feature on and off through isActive, but the lists of features and
// renderers are only Stored, so they are set up in content.
void DescribePipeline(TypeRegistry& types) {
  using When = RenderPassEvent;
  types.Enum<When>("Engine.RenderPassEvent",
                   {{"BeforeRendering", When::BeforeRendering},
                    {"BeforeRenderingOpaques", When::BeforeRenderingOpaques},
                    {"AfterRenderingOpaques", When::AfterRenderingOpaques},
                    {"BeforeRenderingTransparents", When::BeforeRenderingTransparents},
                    {"AfterRenderingTransparents", When::AfterRenderingTransparents},
                    {"BeforeRenderingPostProcessing", When::BeforeRenderingPostProcessing},
                    {"AfterRenderingPostProcessing", When::AfterRenderingPostProcessing},
                    {"AfterRendering", When::AfterRendering}});
  types.Enum<RenderPassInput>("Engine.RenderPassInput", {{"None", RenderPassInput::None},
                                                         {"Depth", RenderPassInput::Depth},
                                                         {"Color", RenderPassInput::Color}});
  types.Class<RendererFeature, Bindable>("Engine.RendererFeature")
      .Field("isActive", &RendererFeature::isActive, Lua | Stored);
  types.Class<RendererData, Bindable>("Engine.RendererData")
      .Field("rendererFeatures", &RendererData::rendererFeatures, Stored)
      .Field("shadowTransparentReceive", &RendererData::shadowTransparentReceive, Stored);
  types.Class<RenderPipelineAsset, Asset>("Engine.RenderPipelineAsset")
      .Field("renderers", &RenderPipelineAsset::renderers, Stored);
  // The statics of Engine.Graphics come from two C++ classes, Graphics and RenderPipeline.
  // Defaults belongs to the Blit entry before it and supplies its last two arguments, null and all
  // passes, when a script leaves them out; it has to stay directly after that entry.
  types.Statics("Engine.Graphics")
      .StaticProperty("pipelineAsset", &RenderPipeline::GetAsset, &RenderPipeline::SetAsset)
      .Static("Blit", &Graphics::Blit)
      .Defaults(nullptr, Graphics::ALL_PASSES)
      .Static("CaptureScreenshotAsTexture", &Graphics::CaptureScreenshotAsTexture)
      .Static("CountDrawCalls", &RenderPipeline::CountDrawCalls);
}

}  // namespace

// The groups described elsewhere go first, then the three of this file. A new group has to be
// called from here to become known.
void RegisterRenderTypes(TypeRegistry& types) {
  RegisterTextureTypes(types);
  RegisterMaterialTypes(types);
  RegisterRendererTypes(types);
  RegisterTilemapTypes(types);
  RegisterVolumeTypes(types);
  DescribeCamera(types);
  DescribeLighting(types);
  DescribePipeline(types);
}

// RunFrame is handed over as a plain function, so the frame's Render phase calls it without any
// object to own or keep alive.
void InstallRender() {
  AddRenderDecoders();
  Frame::AddSystem(FramePhase::Render, &RenderPipeline::RunFrame);
}

}  // namespace gannet
