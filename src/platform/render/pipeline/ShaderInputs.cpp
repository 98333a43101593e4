/*
 * Answers what a shader asks for by property id: numbers, textures and render state. View,
 * viewport and item are set separately, from the least to the most often changed, and the item's
 * matrices build on the view's, so the view must be set before the item. Built-in values are spans
 * over this object's own fields, registered once; other values are searched for through a fixed
 * chain of property sheets, from the item's own to the globals. Many results are views into
 * storage kept here or in the item, so they are to be used before the next item is set.
 */
#include "platform/render/pipeline/ShaderInputs.h"

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/textures/Texture2D.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace gannet {
namespace {

constexpr float FAR_AWAY = 1e30f;

std::span<const float> Floats(const Vector4& vector) {
  return {&vector.x, 4};
}

// A view of the same memory, sixteen floats a matrix, so the matrices must outlive it.
std::span<const float> Floats(std::span<const Matrix4x4> matrices) {
  return {reinterpret_cast<const float*>(matrices.data()), matrices.size() * 16};
}

// Stands in for a texture that no sheet supplies. The declared default's numbers choose it:
// undeclared or w = 0 gives clear, otherwise x = 0 gives black and other values give white.
Texture& PlainTexture(const PropertyValue* declared) {
  if (declared == nullptr || declared->numbers.w == 0) {
    return Texture2D::Clear();
  }
  return declared->numbers.x == 0 ? Texture2D::Black() : Texture2D::White();
}

}  // namespace

// The spans point at the fields themselves, so later writes to a field reach the shader without
// registering again. They would still point at the old object if this one were copied or moved.
ShaderInputs::ShaderInputs() {
  Provide("_ObjectToWorld", Floats({&mObjectToWorld, 1}));
  Provide("_ObjectToClip", Floats({&mObjectToClip, 1}));
  Provide("_WorldToView", Floats({&mWorldToView, 1}));
  Provide("_WorldToClip", Floats({&mWorldToClip, 1}));
  Provide("_ClipToWorld", Floats({&mClipToWorld, 1}));
  Provide("_MeshClipRect", Floats(mClipRect));
  Provide("_ScreenSize", Floats(mScreenSize));
  Provide("_ScreenOrigin", {&mScreenOrigin.x, 2});
}

void ShaderInputs::SetView(const CameraView& view) {
  mWorldToView = view.worldToView;
  // The projection is applied last, so it stands on the left. The inverse is taken once per view,
  // not per item.
  mWorldToClip = view.projection * view.worldToView;
  mClipToWorld = glm::inverse(mWorldToClip);
  const Camera* camera = view.camera;
  mScene.SetVector("_CameraPosition", {view.position, 1});
  // A view without a camera, as for the overlay, gets planes 0 and 1.
  mScene.SetVector("_CameraPlanes", {camera ? camera->nearClipPlane : 0,
                                     camera ? camera->farClipPlane : 1, view.orthographic, 0});
  SetFogAndLight(view.cullingMask);
}

void ShaderInputs::SetViewport(const PixelRect& viewport) {
  static const PropertyId TIME("_Time");
  const Vector2 size(viewport.width, viewport.height);
  // Size, then its reciprocal: a viewport of 200 by 100 gives (200, 100, 0.005, 0.01).
  mScreenSize = {size, 1.0f / size};
  mScreenOrigin = {viewport.x, viewport.y};
  // Time is read whenever the target is set, not per item. After 20 seconds the vector is (1, 20,
  // 40, 60).
  mScene.SetVector(TIME, Vector4(0.05f, 1, 2, 3) * Time::SinceLevelLoad());
}

void ShaderInputs::SetItem(const DrawItem& item) {
  // Only the address is kept, so the item must stay alive until its pass has been drawn.
  mItem = &item;
  mObjectToWorld = item.objectToWorld;
  mObjectToClip = item.coversTarget ? Matrix4x4(1) : mWorldToClip * item.objectToWorld;
  // Unclipped items get a rectangle so large that it contains any ordinary position, so the value
  // is always filled.
  mClipRect = item.clipRect ? Vector4(item.clipRect->Min(), item.clipRect->Max())
                            : Vector4(-1, -1, 1, 1) * FAR_AWAY;
  mTexelSizesUsed = 0;
}

// Looks among the built-in values first, then bones, then texture sizes, then the sheets; a
// material therefore cannot override a built-in. An empty span means that nobody has set the
// number.
std::span<const float> ShaderInputs::Numbers(const Shader::Variant::Input& input) {
  static const PropertyId BONES("_Bones");
  if (InRange(mProvided, input.id.value) && !mProvided[input.id.value].empty()) {
    return mProvided[input.id.value];
  }
  if (input.id == BONES) {
    return Floats(mItem->bones);
  }
  if (input.sizeOf != PropertyId()) {
    const Vector2 size = TextureOf(input.sizeOf).GetSize();
    // Each size asked for since the item was set takes a slot of its own, so a second one does not
    // overwrite the first. A texture of 256 by 128 gives (1/256, 1/128, 256, 128).
    mTexelSizes.resize(std::max(mTexelSizes.size(), mTexelSizesUsed + 1));
    return Floats(mTexelSizes[mTexelSizesUsed++] = {1.0f / size, size});
  }
  const PropertyValue* value = FindNumbers(input.id);
  return value ? Floats(value->numbers) : std::span<const float>();
}

// The item's own texture wins for "_MainTex"; after it the first sheet with a texture does. A
// global is passed over when the shader declares the property, so the declared default is used
// instead.
Texture& ShaderInputs::TextureOf(PropertyId id) const {
  static const PropertyId MAIN_TEXTURE("_MainTex");
  if (id == MAIN_TEXTURE && mItem->texture != nullptr) {
    return *mItem->texture;
  }
  const PropertyValue* declared = mItem->material->GetShader().Defaults()->Find(id);
  for (const PropertySheet* sheet : Sheets()) {
    const PropertyValue* value = sheet ? sheet->Find(id) : nullptr;
    if (value && value->texture && !(declared && sheet == &Shader::Globals())) {
      return *value->texture;
    }
  }
  return PlainTexture(declared);
}

// The number comes from the named property if a sheet sets it, otherwise from the setting's
// constant. Clamping keeps the cast within the enum; for a bool, whose highest is 1, a property of
// 3 reads as true.
template <class Setting>
Setting ShaderInputs::Read(const StateSetting& setting, Setting highest) const {
  const PropertyValue* value =
      setting.property == PropertyId() ? nullptr : FindNumbers(setting.property);
  const int number = value ? Truncate(value->numbers.x) : setting.constant;
  return static_cast<Setting>(Clamp(number, 0, static_cast<int>(highest)));
}

// An item's stencil replaces the pass's unless its compare is Disabled, while colour is written
// only if both the item and the pass allow it.
RenderState ShaderInputs::StateOf(const ShaderPass& pass) const {
  const auto factor = [this](const StateSetting& setting) {
    return Read(setting, BlendMode::OneMinusSrcAlpha);
  };
  RenderState state{.blend = {factor(pass.sourceColor), factor(pass.destinationColor),
                              factor(pass.sourceAlpha), factor(pass.destinationAlpha)},
                    .stencil = mItem->stencil.compare == CompareFunction::Disabled ? pass.stencil
                                                                                   : mItem->stencil,
                    .cull = Read(pass.cull, CullMode::Back),
                    .depthTest = Read(pass.depthTest, CompareFunction::Always),
                    .depthWrite = Read(pass.depthWrite, true),
                    .colorWrite = mItem->colorWrite && Read(pass.colorWrite, true)};
  // A mirroring transform reverses the winding of triangles, so the culled side must swap too. A
  // scale of (-1, 1, 1) has determinant -1 and turns Back into Front.
  if (state.cull != CullMode::Off && glm::determinant(glm::mat3(mObjectToWorld)) < 0) {
    state.cull = state.cull == CullMode::Back ? CullMode::Front : CullMode::Back;
  }
  return state;
}

void ShaderInputs::Provide(const char* name, std::span<const float> numbers) {
  const size_t index = PropertyId(name).value;
  // The table is indexed by property id. Ids in the gaps keep empty spans, which Numbers takes as
  // not provided.
  mProvided.resize(std::max(mProvided.size(), index + 1));
  mProvided[index] = numbers;
}

void ShaderInputs::SetFogAndLight(int layerMask) {
  const RenderSettings& settings = RenderSettings::Current();
  mScene.SetColor("_SceneFogColor", settings.fogColor);
  mScene.SetVector("_SceneFog",
                   {settings.fog ? static_cast<int>(settings.fogMode) : 0,
                    settings.fogStartDistance, settings.fogEndDistance, settings.fogDensity});

  // Skybox scales each side by the intensity and Trilight takes it unchanged; any other mode gives
  // all three sides the same flat light.
  const auto ambient = [&settings](const Color& side) {
    return settings.ambientMode == AmbientMode::Skybox     ? side * settings.ambientIntensity
           : settings.ambientMode == AmbientMode::Trilight ? side
                                                           : settings.ambientLight;
  };
  mScene.SetColor("_AmbientSky", ambient(settings.ambientSkyColor));
  mScene.SetColor("_AmbientEquator", ambient(settings.ambientEquatorColor));
  mScene.SetColor("_AmbientGround", ambient(settings.ambientGroundColor));

  const Light* light = Light::Brightest(layerMask);
  // Negated, so it points from the surface towards the light. When no light is found for the
  // layers, the direction is up and the colour black.
  mScene.SetVector("_LightDirection", {light ? -light->GetTransform().GetForward() : UP, 0});
  mScene.SetColor("_LightColor", light ? light->color * light->intensity : Color::BLACK);
}

// The order is the precedence: the first sheet that has a value wins. Entries may be null, so
// callers test each one.
std::array<const PropertySheet*, 5> ShaderInputs::Sheets() const {
  return {mItem->slotProperties, mItem->properties, mItem->material, &mScene, &Shader::Globals()};
}

bool ShaderInputs::AsksGrey() const {
  static const PropertyId GRAY("_Gray");
  static const PropertyId IS_GRAY("_IsGray");
  const PropertySheet& defaults = *mItem->material->GetShader().Defaults();
  return std::ranges::any_of(std::array{GRAY, IS_GRAY}, [&](PropertyId id) {
    const PropertyValue* value = FindNumbers(id);
    // The sheets do not include the shader's declared defaults, so these are asked separately; a
    // shader that is grey by default then gets the grey variant too.
    value = value ? value : defaults.Find(id);
    // As the shader's clamp reads it, NaN asks for nothing.
    return value && value->numbers.x > 0;
  });
}

// A texture stored under the id does not end the search, as a later sheet may still hold numbers.
// On null the callers fall back on their own: an empty span, a constant or the shader's default.
const PropertyValue* ShaderInputs::FindNumbers(PropertyId id) const {
  for (const PropertySheet* sheet : Sheets()) {
    const PropertyValue* value = sheet ? sheet->Find(id) : nullptr;
    if (value && value->kind != PropertyKind::Texture) {
      return value;
    }
  }
  return nullptr;
}

}  // namespace gannet
