#pragma once

#include "platform/scene/Behaviour.h"

namespace gannet {

class Camera;

// Builds the UI root, its camera and the event system. As a component it marks the current root.
class VeskGUICreator : public Behaviour {
public:
  static constexpr std::string_view kUILayerName = "UI";
  static constexpr std::string_view kUIModelLayerName = "UIModel";

  static inline Ref<VeskGUICreator> Instance;

  // The root outlives scene loads. The second form puts it under a holder at x = `offset`.
  static Ref<GameObject> CreateNewUI(bool isPortrait);
  static Ref<GameObject> CreateNewUI(float offset, bool isPortrait);

  static Ref<Camera> CreateUICamera(GameObject& uiRoot);

  // Does nothing when the scene has one.
  static void CreateEventSystem(Transform* parent);

  void Awake() override { Instance = this; }

protected:
  void OnDestroy() override;
};

}  // namespace gannet
