/*
 * Builds the UI hierarchy in code: a root object with a canvas and a scaler, an event system below
 * it and, on request, a camera. CreateNewUI passes the scaler to ScreenAdapter, and CreateUICamera
 * passes the camera both there and to the root's canvas, so the root has to be built first. The
 * component is added to the root and, while alive, is what Instance points to.
 */
#include "ui/widgets/screen/VeskGUICreator.h"

#include "platform/render/Camera.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "platform/ui/events/EventSystem.h"
#include "ui/widgets/screen/DesignSize.h"
#include "ui/widgets/screen/PointerHitInputModule.h"
#include "ui/widgets/screen/ScreenAdapter.h"

namespace gannet {
namespace {

Ref<GameObject> CreateChild(std::string_view name, Transform* parent) {
  const Ref<GameObject> child = Create<GameObject>(name);
  child->GetTransform().SetParent(parent, false);
  return child;
}

void SetUpUICamera(Camera& camera) {
  camera.orthographic = true;
  camera.orthographicSize = 1;
  // The negative near plane puts the camera inside its own depth range, so nodes up to 10 units on
  // either side of it are drawn.
  camera.nearClipPlane = -10;
  camera.farClipPlane = 10;
  camera.cullingMask =
      Layers::Mask(VeskGUICreator::kUILayerName) | Layers::Mask(VeskGUICreator::kUIModelLayerName);
  camera.depth = 1;
  camera.allowHDR = false;
  camera.allowMSAA = false;
  camera.renderType = CameraRenderType::Base;
  camera.renderShadows = false;
  camera.requiresDepthTexture = false;
  camera.requiresColorTexture = false;
  camera.useOcclusionCulling = true;
  // Without clearing, the UI is drawn over the picture that cameras of a lower depth have left.
  camera.clearFlags = CameraClearFlags::Nothing;
}

}  // namespace

Ref<GameObject> VeskGUICreator::CreateNewUI(bool isPortrait) {
  const Ref<GameObject> root = Create<GameObject>("UI Root");
  root->SetLayer(Layers::NameToLayer(kUILayerName));
  root->AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceCamera);
  root->AddComponent<VeskGUICreator>();
  root->GetTransform().SetLocalPosition(Vector3(0));

  const Ref<CanvasScaler> scaler = root->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  // The design size is meant for portrait, so landscape swaps its two sides.
  scaler->SetReferenceResolution(isPortrait ? Vector2(DESIGN_WIDTH, DESIGN_HEIGHT)
                                            : Vector2(DESIGN_HEIGHT, DESIGN_WIDTH));
  scaler->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
  scaler->SetMatchWidthOrHeight(0.5f);

  CreateEventSystem(&root->GetTransform());
  ScreenAdapter::SetCanvasScaler(scaler);
  DontDestroyOnLoad(*root);
  return root;
}

Ref<GameObject> VeskGUICreator::CreateNewUI(float offset, bool isPortrait) {
  const Ref<GameObject> root = CreateNewUI(isPortrait);
  const Ref<GameObject> holder = Create<GameObject>("UI");
  // The holder has to outlive scene loads as well, because a child is destroyed with its parent.
  DontDestroyOnLoad(*holder);
  holder->GetTransform().SetPosition({offset, 0, 0});
  root->GetTransform().SetParent(&holder->GetTransform(), false);
  return root;
}

// `uiRoot` must already carry a Canvas, as a root from CreateNewUI does.
Ref<Camera> VeskGUICreator::CreateUICamera(GameObject& uiRoot) {
  const Ref<Canvas> canvas = &*uiRoot.GetComponent<Canvas>();
  const Ref<GameObject> object = CreateChild("Camera", &uiRoot.GetTransform());
  object->SetLayer(Layers::NameToLayer(kUILayerName));
  const Ref<Camera> camera = object->AddComponent<Camera>();
  SetUpUICamera(*camera);
  canvas->SetWorldCamera(camera);
  ScreenAdapter::SetUICamera(camera);
  return camera;
}

void VeskGUICreator::CreateEventSystem(Transform* parent) {
  if (!FindObjectOfType<EventSystem>()) {
    const Ref<GameObject> object = CreateChild("EventSystem", parent);
    object->AddComponent<EventSystem>();
    object->AddComponent<PointerHitInputModule>();
  }
}

void VeskGUICreator::OnDestroy() {
  // A newer root may have replaced this one by now, and its Instance must stay.
  if (Instance == this) {
    Instance = nullptr;
  }
}

}  // namespace gannet
