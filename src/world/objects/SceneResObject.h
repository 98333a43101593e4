#pragma once

#include "platform/render/RenderSettings.h"
#include "resources/pools/XResObject.h"

namespace gannet {

class Camera;
class Light;
class PlanarReflections;
class Volume;

// A whole pooled scene. While it is in use it brings its own ambient light and fog, and has its
// lights, reflections, volumes and camera on; going back to the pool undoes all that.
class SceneResObject : public XResObject {
public:
  bool needChangeEnvRender = true;
  gannet::Color Color = gannet::Color::WHITE;  // the flat ambient light

  // Lights and volumes are found at creation when their lists are empty.
  std::vector<Ref<Light>> lightings;
  std::vector<Ref<PlanarReflections>> waterReflections;
  std::vector<Ref<Volume>> volumes;

  bool needChangeFogSetting = true;
  gannet::FogMode FogMode = gannet::FogMode::Linear;
  gannet::Color FogColor = gannet::Color::WHITE;
  float FogStartDis = 72;
  float FogEndDis = 137;
  float FogDensity = 0.01f;

  // Collects all three lists afresh.
  void Init() override;
  void OnCreate() override;
  void OnRelease() override;
  void SetVisible(bool b) override;

  // To its own ambient light and fog, and back.
  void Switch();
  void Recover();
  // It lasts until the next `Recover`.
  void SetChangeFogSettingEnable(bool enable);

  using XResObject::GetTransform;
  Ref<Transform> GetTransform(std::string_view path) const { return GetTransform().Find(path); }
  // The origin when there is no such descendant.
  Vector3 GetTransformPosition(std::string_view path) const;

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  void SaveAmbient();
  void RestoreAmbient() const;
  void ShowFog(bool shown) const;
  void SetPartsEnabled(bool enabled) const;

  Ref<Camera> scene_camera;
  AmbientMode cacheMode = AmbientMode::Skybox;
  gannet::Color cacheLightColor;
  float cacheIntensity = 0;
  gannet::Color cacheSkyColor;
  gannet::Color cacheEquatorColor;
  gannet::Color cacheGroundColor;
  bool isReset = true;                // no ambient light is waiting to be restored
  bool _needChangeFogSetting = true;  // as designed
};

}  // namespace gannet
