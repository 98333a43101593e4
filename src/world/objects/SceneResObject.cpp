/*
 * Puts a pooled scene's flat ambient light and fog into the global render settings while it is in
 * use. OnCreate saves the ambient values, applies the scene's own and enables its parts; OnRelease
 * reverses this, and OnDestroy recovers as well. The saved values live in this object between
 * Switch and Recover, so Switch has to come first. Fog is kept apart from them, as an entry in
 * FogSetting under the object's instance id.
 */
#include "world/objects/SceneResObject.h"

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Water.h"
#include "platform/render/volumes/Volume.h"
#include "world/fog/FogSetting.h"

namespace gannet {
namespace {

template <class T>
void SetEachEnabled(const std::vector<Ref<T>>& behaviours, bool enabled) {
  for (const Ref<T>& behaviour : behaviours) {
    if (behaviour) {
      behaviour->SetEnabled(enabled);
    }
  }
}

}  // namespace

void SceneResObject::Awake() {
  XResObject::Awake();
  scene_camera = GetComponentInChildren<Camera>();
  // Remembers the designed value, because SetChangeFogSettingEnable overwrites the public flag and
  // Recover has to bring it back for the next use.
  _needChangeFogSetting = needChangeFogSetting;
  if (lightings.empty()) {
    lightings = GetComponentsInChildren<Light>(true);
  }
  if (volumes.empty()) {
    volumes = GetComponentsInChildren<Volume>(true);
  }
}

void SceneResObject::OnDestroy() {
  XResObject::OnDestroy();
  Recover();
}

void SceneResObject::Init() {
  XResObject::Init();
  lightings = GetComponentsInChildren<Light>(true);
  waterReflections = GetComponentsInChildren<PlanarReflections>(true);
  volumes = GetComponentsInChildren<Volume>(true);
}

void SceneResObject::OnCreate() {
  XResObject::OnCreate();
  Switch();
  SetPartsEnabled(true);
}

void SceneResObject::OnRelease() {
  XResObject::OnRelease();
  Recover();
  SetPartsEnabled(false);
}

void SceneResObject::SetVisible(bool b) {
  XResObject::SetVisible(b);
  ShowFog(b);
}

void SceneResObject::Switch() {
  if (needChangeEnvRender) {
    // Saving must precede the two writes below, or the scene's own light would be stored as the
    // one to restore.
    SaveAmbient();
    RenderSettings::Current().ambientMode = AmbientMode::Flat;
    RenderSettings::Current().ambientLight = Color;
    isReset = false;
  }
  ShowFog(true);
}

void SceneResObject::Recover() {
  // A release followed by destruction comes here twice. Only the first pass restores; another
  // would overwrite ambient light set by someone else in the meantime.
  if (needChangeEnvRender && !isReset) {
    RestoreAmbient();
    isReset = true;
  }
  // The fog goes before the flag is reset, since ShowFog does nothing while the flag is off and a
  // pushed entry would stay behind.
  ShowFog(false);
  needChangeFogSetting = _needChangeFogSetting;
}

void SceneResObject::SetChangeFogSettingEnable(bool enable) {
  // Withdraws under the old flag and shows under the new one. Going from true to false, the first
  // call pops and the second does nothing; from false to true, only the second acts.
  ShowFog(false);
  needChangeFogSetting = enable;
  ShowFog(true);
}

Vector3 SceneResObject::GetTransformPosition(std::string_view path) const {
  const Ref<Transform> found = GetTransform(path);
  return found ? found->GetPosition() : Vector3(0);
}

void SceneResObject::SaveAmbient() {
  const RenderSettings& settings = RenderSettings::Current();
  cacheMode = settings.ambientMode;
  cacheLightColor = settings.ambientLight;
  cacheIntensity = settings.ambientIntensity;
  cacheSkyColor = settings.ambientSkyColor;
  cacheEquatorColor = settings.ambientEquatorColor;
  cacheGroundColor = settings.ambientGroundColor;
}

void SceneResObject::RestoreAmbient() const {
  RenderSettings& settings = RenderSettings::Current();
  settings.ambientMode = cacheMode;
  // Writes back just the values that belong to the saved mode: Trilight, for example, brings back
  // three colours but neither the flat light nor the intensity.
  if (cacheMode == AmbientMode::Flat) {
    settings.ambientLight = cacheLightColor;
  } else if (cacheMode == AmbientMode::Trilight) {
    settings.ambientSkyColor = cacheSkyColor;
    settings.ambientEquatorColor = cacheEquatorColor;
    settings.ambientGroundColor = cacheGroundColor;
  } else if (cacheMode == AmbientMode::Skybox) {
    settings.ambientIntensity = cacheIntensity;
  }
}

void SceneResObject::ShowFog(bool shown) const {
  if (!needChangeFogSetting) {
    return;
  }
  const int id = GetGameObject().GetInstanceID();
  if (shown) {
    FogSetting::Push(id, FogMode, FogColor, FogStartDis, FogEndDis, FogDensity);
  } else {
    FogSetting::Pop(id);
  }
}

void SceneResObject::SetPartsEnabled(bool enabled) const {
  SetEachEnabled(lightings, enabled);
  SetEachEnabled(waterReflections, enabled);
  SetEachEnabled(volumes, enabled);
  if (scene_camera) {
    scene_camera->SetEnabled(enabled);
  }
}

}  // namespace gannet
