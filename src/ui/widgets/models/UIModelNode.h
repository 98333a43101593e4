#pragma once

#include <string>

#include "platform/render/textures/RenderTexture.h"
#include "platform/scene/Transform.h"

namespace gannet {

class Camera;
class Material;
class UIModel;
class XResObject;

// One off-screen studio: a camera that draws a pooled model into a temporary texture. It holds both
// while it has users. The `UIModel` that made it owns its scene objects and keeps it for reuse.
class UIModelNode : public Bindable {
public:
  static constexpr int DEFAULT_SIDE = 256;

  UIModelNode(UIModel& owner, GameObject& studio);

  int GetId() const { return m_id; }
  Ref<Camera> GetCamera() const { return m_camera; }
  Ref<RenderTexture> GetTexture() const { return m_texture; }
  Ref<Transform> GetModel() const { return m_model; }
  Ref<Material> GetMaterial() const;
  bool IsFree() const { return m_refrence == 0 && m_go; }
  bool Equals(std::string_view name, int width, int height) const;

  // A side of 0 or less means the default. It counts from the next first use.
  void Set(std::string_view name, int width, int height);
  void Use(RenderTextureFormat rtFormat);
  // True when that was the last user.
  bool Release();

  bool IsVisible() const { return m_visible; }
  void SetVisible(bool visible);
  bool IsShadowEnable() const;
  void SetShadowEnable(bool enable);

  // The model turns with this transform.
  Ref<Transform> GetRelated() const { return m_refTrans; }
  void SetRelated(Transform* related) { m_refTrans = related; }
  void SetLocalRotation(float x, float y, float z);

  // Each then scales a skinned model to fit the picture.
  void SetViewRotation(float x, float y, float z);
  void SetCameraDistance(float z);
  void SetBounds(float /*x*/, float /*y*/, float /*z*/) {}

  void Update();
  // Gives the texture and the model back, whoever still uses them.
  void Vacate();

private:
  void TakeTexture(RenderTextureFormat format);
  void TakeModel();
  void Fit();
  void UpdateLight() const;

  int m_id;
  std::string m_name;
  int m_width = DEFAULT_SIDE;
  int m_height = DEFAULT_SIDE;
  int m_refrence = 0;
  bool m_visible = false;
  Ref<RenderTexture> m_texture;
  Ref<UIModel> m_owner;
  Ref<GameObject> m_go;
  Ref<Camera> m_camera;
  Ref<XResObject> m_res;
  Ref<Transform> m_model;
  Ref<Transform> m_refTrans;
  Ref<Transform> m_shadow;
};

}  // namespace gannet
