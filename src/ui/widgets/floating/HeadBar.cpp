/*
 * Switches a template between three kinds of head bar and keeps the bar turned to the camera.
 * SetHeadType shows one child tree and caches its texts, images and frame in the members; the
 * other setters write to those cached parts and never look a child up themselves. Rotation and
 * scale are worked out afresh from the main camera in each late update, and PvpPlayerBeat adds a
 * countdown after which its root is hidden.
 */
#include "ui/widgets/floating/HeadBar.h"

#include "platform/render/Camera.h"
#include "platform/render/materials/Material.h"
#include "platform/render/materials/Shader.h"
#include "platform/scene/Time.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/TextMesh.h"
#include "ui/widgets/graphics/ImageSwitcher.h"

namespace gannet {

namespace {

// The head type is the index, so the order is part of the contract with callers, and TITLED_TYPE
// must stay the index of the entry that has the title parts.
constexpr std::array<std::string_view, 3> TYPE_ROOTS = {"Root/monster", "Root/teamer", "Root/npc"};
constexpr int TITLED_TYPE = 2;
constexpr int NO_STATE = -1;

constexpr float NEAR_DISTANCE = 0.3f;
constexpr float FAR_DISTANCE = 5.5f;
constexpr float LEAST_SCALE = 0.1f;

template <class T>
Ref<T> Part(const Transform& root, std::string_view path) {
  const Ref<Transform> node = root.Find(path);
  return node ? node->GetComponent<T>() : nullptr;
}

void SetTexts(std::span<const Ref<TextMesh>> texts, std::string_view content) {
  for (const Ref<TextMesh>& text : texts) {
    if (text) {
      text->SetText(content);
    }
  }
}

void ReplaceTextShader(TextMesh* text) {
  const Ref<Shader> shader = Shader::Find("GUI/3D Text Shader");
  if (text && shader && text->GetSharedMaterial()) {
    text->GetMaterial()->SetShader(shader);
  }
}

}  // namespace

void HeadBar::SetHeadType(int headType) {
  // All three are switched off first, so a type out of range leaves none showing. The result of
  // Find is used untested, so the template needs all three paths.
  for (const std::string_view path : TYPE_ROOTS) {
    GetTransform().Find(path)->GetGameObject().SetActive(false);
  }
  if (InRange(TYPE_ROOTS, headType)) {
    const Ref<Transform> root = GetTransform().Find(TYPE_ROOTS[headType]);
    root->GetGameObject().SetActive(true);
    TakeParts(*root, headType == TITLED_TYPE);
  }
  for (const Ref<TextMesh>& text : {mName, mName1, mName2}) {
    ReplaceTextShader(text);
  }
  SetNameActive(false);
}

void HeadBar::TakeParts(const Transform& root, bool hasTitle) {
  mName = Part<TextMesh>(root, "Name");
  mName1 = Part<TextMesh>(root, "Name_bg1");
  mName2 = Part<TextMesh>(root, "Name_bg2");
  if (hasTitle) {
    mTitleNameList = {Part<TextMesh>(root, "Icon/Name"), Part<TextMesh>(root, "Icon/Name_bg1"),
                      Part<TextMesh>(root, "Icon/Name_bg2")};
    mStateImageSwitcher = Part<ImageSwitcher>(root, "Icon/State");
    mTitleIcon = Part<Image>(root, "Icon/Image");
    SetTitleState(NO_STATE);
  } else {
    mHp = Part<Image>(root, "Hp/Fg");
    const Ref<Transform> frame = root.Find("Hp/light");
    mNameFrame = frame ? &frame->GetGameObject() : nullptr;
  }
}

void HeadBar::SetShownName(std::string_view name) {
  SetTexts(std::array{mName, mName1, mName2}, name);
}

void HeadBar::SetTitleName(std::string_view name) {
  SetTexts(mTitleNameList, name);
}

void HeadBar::SetTitleState(int state) {
  if (mStateImageSwitcher) {
    mStateImageSwitcher->GetGameObject().SetActive(state != NO_STATE);
  }
  if (mStateImageSwitcher && state != NO_STATE) {
    mStateImageSwitcher->SetSpriteIndex(state);
  }
}

void HeadBar::SetNameActive(bool active) {
  if (mNameFrame) {
    mNameFrame->SetActive(active);
  }
}

void HeadBar::SetHp(float val) {
  if (mHp) {
    mHp->SetFillAmount(val);
  }
}

void HeadBar::SetHPHeight(float val) {
  if (mHp) {
    RectTransform& rect = mHp->GetRectTransform();
    rect.SetSizeDelta({rect.GetSizeDelta().x, val});
  }
}

void HeadBar::FaceCamera(float scaleDistance) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) {
    return;
  }
  Transform& bar = GetTransform();
  bar.SetRotation(camera->GetTransform().GetRotation());
  const float distance = Distance(bar.GetPosition(), camera->GetTransform().GetPosition());
  // With a scaleDistance of 5.2, a camera 2.9 away gives (2.9 - 0.3) / 5.2 = 0.5 and so a scale of
  // 0.5 * 0.9 + 0.1 = 0.55. Beyond FAR_DISTANCE the bar has its full size whatever scaleDistance
  // is.
  const float growth = distance < NEAR_DISTANCE ? 0
                       : distance > FAR_DISTANCE
                           ? 1
                           : Clamp01((distance - NEAR_DISTANCE) / scaleDistance);
  bar.SetLocalScale(Vector3(growth * (1 - LEAST_SCALE) + LEAST_SCALE));
}

void PvpPlayerBeat::ShowPvpPlayerBeat(float stayTimeVal) {
  stayTime = stayTimeVal;
  // Hiding it first makes whatever plays on showing start again.
  if (root && root->IsActiveInHierarchy()) {
    root->SetActive(false);
  }
  if (root) {
    root->SetActive(true);
  }
}

void PvpPlayerBeat::LateUpdate() {
  // The time runs on below zero, so the root is switched off again in every frame until
  // ShowPvpPlayerBeat sets a new stay.
  stayTime -= Time::DeltaTime();
  if (stayTime < 0 && root) {
    root->SetActive(false);
  }
  // This override replaces the base's, so the turning has to be asked for here, with
  // m_scaleDistance instead of _scaleDistance.
  FaceCamera(m_scaleDistance);
}

}  // namespace gannet
