#pragma once

#include "platform/scene/Behaviour.h"

namespace gannet {

class Camera;
class RectTransform;

// Keeps its UI element where a point of the world is on the screen. Without a target, a camera or
// a rectangle the element stays where it is.
class Follow3DTarget : public Behaviour {
public:
  // Each adds the component when it is missing, and takes a step at once.
  static void Follow(GameObject& obj, Transform* target, Vector3 offset);
  static void Follow(GameObject& obj, Transform* target, Vector3 offset, Camera* camera);
  static void UIFollow(int uiId, Transform* target, Vector3 offset, Camera* camera);
  static void ClearTarget(int uiId);

  // Fills the cameras that are not set: the main one, and that of the canvas.
  void ResetCamera();
  // After a step.
  Vector3 GetCacheTransLocalPosition();

  Vector3 offset{0};
  Ref<Transform> target;
  Ref<Camera> gameCamera;
  Ref<Camera> uiCamera;
  // Of the last step. A point behind the camera counts too.
  bool isInScreen = false;
  Vector2 m_ChanegPos{0};

protected:
  void OnEnable() override;
  void Start() override { Step(); }
  void OnDestroy() override;

private:
  void LateUpdate() override { Step(); }
  void Step();

  Ref<RectTransform> cacheTrans;
};

}  // namespace gannet
