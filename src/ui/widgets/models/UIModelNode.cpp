/*
 * Runs one studio. The first `Use` takes a temporary texture and a pooled model by the size and
 * name that `Set` stored, later uses are counted, and the `Release` that brings the count to zero
 * gives both back through `Vacate`. The node itself survives this, so the same studio and id serve
 * one user after another. In between, callers turn the model or the camera, and `Update` lets the
 * model follow another transform.
 */
#include "ui/widgets/models/UIModelNode.h"

#include "core/utilities/XVeskTools.h"
#include "platform/render/Camera.h"
#include "platform/render/materials/Material.h"
#include "platform/render/materials/RenderState.h"
#include "platform/render/renderers/SkinnedMeshRenderer.h"
#include "resources/pools/XResManager.h"
#include "ui/widgets/models/UIModel.h"
#include "world/objects/CharacterObject.h"

namespace gannet {

namespace {

constexpr float FIT_SHARE = 0.5f * 0.66f;
// The share of the gap that is left after one update: 30 degrees become 3, then 0.3. It counts per
// call of `Update`, not per second.
constexpr float TURN_LAG = 0.1f;

int NextId() {
  static int last = 0;
  return ++last;
}

// Starts from the first renderer's bounds, so that no default box is mixed into the result.
// Without a skinned mesh there is no value, and `Fit` leaves the scale alone.
std::optional<Bounds> SkinnedBounds(const Transform& model) {
  std::optional<Bounds> all;
  for (const auto& renderer : model.GetComponentsInChildren<SkinnedMeshRenderer>()) {
    all ? all->Encapsulate(renderer->GetBounds()) : void(all = renderer->GetBounds());
  }
  return all;
}

// A glow adds to the colours and leaves the picture's coverage alone.
void KeepAlphaUnderGlow(CharacterObject& character) {
  character.SetAdditiveShaderBlend(
      static_cast<int>(BlendMode::SrcAlpha), static_cast<int>(BlendMode::One),
      static_cast<int>(BlendMode::Zero), static_cast<int>(BlendMode::One));
}

}  // namespace

UIModelNode::UIModelNode(UIModel& owner, GameObject& studio)
    : m_id(NextId()),
      m_owner(&owner),
      m_go(&studio),
      m_camera(studio.GetComponentInChildren<Camera>(true)),
      m_shadow(studio.GetTransform().Find("shadow")) {
  if (m_camera) {
    m_camera->SetEnabled(false);
  }
}

Ref<Material> UIModelNode::GetMaterial() const {
  return m_owner ? m_owner->uiMat : nullptr;
}

// Compares with what `Set` stored, so a side passed there as 0 is matched by 256, not by 0.
bool UIModelNode::Equals(std::string_view name, int width, int height) const {
  return m_name == name && m_width == width && m_height == height;
}

void UIModelNode::Set(std::string_view name, int width, int height) {
  m_name = name;
  m_width = width > 0 ? width : DEFAULT_SIDE;
  m_height = height > 0 ? height : DEFAULT_SIDE;
}

void UIModelNode::Use(RenderTextureFormat rtFormat) {
  // The texture, not the count, decides what is a first use. Without a studio or camera the user
  // is counted but nothing is taken.
  const bool isFirst = !m_texture && m_go && m_camera;
  if (isFirst) {
    TakeTexture(rtFormat);  // It refuses an impossible size before the user is counted.
  }
  ++m_refrence;
  m_visible = true;
  if (isFirst) {
    if (m_shadow) {
      m_shadow->GetGameObject().SetActive(true);
    }
    TakeModel();
  }
}

void UIModelNode::TakeTexture(RenderTextureFormat format) {
  m_texture = RenderTexture::GetTemporary(m_width, m_height, 0, format);
  m_camera->targetTexture = m_texture;
  m_camera->SetEnabled(true);
}

void UIModelNode::TakeModel() {
  // `m_res` is kept for the return in `Vacate`. If nothing comes back here, the texture stays and
  // the studio has no model.
  const Ref<XResObject> res = m_res = XResManager::Get(std::string(m_name));
  if (!res) {
    return;
  }
  m_model = &res->GetTransform();
  res->SetParent(m_go->GetTransform().Find("slot"), false);
  XVeskTools::ToInitTransform(res->GetTransform());
  SetLocalRotation(0, 180, 0);
  XVeskTools::SetLayer(&res->GetGameObject(), m_go->GetLayer());
  if (const Ref<CharacterObject> character = res.As<CharacterObject>()) {
    KeepAlphaUnderGlow(*character);
  }
}

bool UIModelNode::Release() {
  const bool wasLast = m_refrence-- == 1;
  if (wasLast) {
    Vacate();
  }
  UpdateLight();
  return wasLast;
}

// The camera is stopped and loses its target before the texture goes back. The user count is left
// alone, so users cut off by `UIModel::OnDestroy` can still release. `std::exchange` clears the
// members first, so a second call finds no model to return.
void UIModelNode::Vacate() {
  if (m_camera) {
    m_camera->SetEnabled(false);
    m_camera->targetTexture = nullptr;
  }
  RenderTexture::ReleaseTemporary(std::exchange(m_texture, nullptr));
  m_name.clear();
  m_refTrans = m_model = nullptr;
  if (const Ref<XResObject> res = std::exchange(m_res, nullptr);
      res && !res->GetGameObject().IsDying()) {
    res->Release();
  }
}

void UIModelNode::SetVisible(bool visible) {
  m_visible = visible;
  if (m_camera) {
    m_camera->SetEnabled(visible && m_model);
  }
  UpdateLight();
}

bool UIModelNode::IsShadowEnable() const {
  return m_shadow && m_shadow->GetGameObject().IsActiveSelf();
}

void UIModelNode::SetShadowEnable(bool enable) {
  if (m_shadow) {
    m_shadow->GetGameObject().SetActive(enable);
  }
  if (m_camera) {
    m_camera->renderShadows = enable;
  }
}

void UIModelNode::SetLocalRotation(float x, float y, float z) {
  if (m_model) {
    m_model->SetLocalEulerAngles({x, y, z});
  }
}

void UIModelNode::SetViewRotation(float x, float y, float z) {
  if (m_camera) {
    m_camera->GetTransform().SetLocalEulerAngles({x, y, z});
    Fit();
  }
}

void UIModelNode::SetCameraDistance(float z) {
  if (m_camera) {
    Transform& eye = m_camera->GetTransform();
    // Backs away from the parent's origin along the present view direction, so turn the camera
    // first: a later `SetViewRotation` turns it on the spot.
    eye.SetLocalPosition(eye.GetForward() * -z);
    Fit();
  }
}

void UIModelNode::Fit() {
  const std::optional<Bounds> bounds =
      m_model && m_texture ? SkinnedBounds(*m_model) : std::nullopt;
  if (!bounds) {
    return;
  }
  // The span between the two projected corners may be negative, hence the `abs` below. In a 256 by
  // 256 texture, a span of 128 by 200 gives room 2 and 1.28; the smaller times 0.33 scales the
  // model by about 0.42.
  const Vector2 span =
      m_camera->WorldToScreenPoint(bounds->Max()) - m_camera->WorldToScreenPoint(bounds->Min());
  const Vector2 room = m_texture->GetSize() / glm::abs(span);
  m_model->SetLocalScale(m_model->GetLocalScale() * (std::min(room.x, room.y) * FIT_SHARE));
}

void UIModelNode::Update() {
  if (m_refTrans && m_model) {
    m_model->SetLocalRotation(
        Slerp(m_refTrans->GetLocalRotation(), m_model->GetLocalRotation(), TURN_LAG));
  }
}

void UIModelNode::UpdateLight() const {
  if (m_owner) {
    m_owner->UpdateLight();
  }
}

}  // namespace gannet
