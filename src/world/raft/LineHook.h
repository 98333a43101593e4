#pragma once

#include "platform/render/renderers/LineRenderer.h"
#include "world/raft/InteractionObject.h"

namespace gannet {

// Something that holds another interaction object.
class HookObject : public InteractionObject {
public:
  bool Hook(InteractionObject& obj) override {
    hookObject = &obj;
    return true;
  }

  Ref<InteractionObject> hookObject;
};

// A hook on a line that starts at this object. It owns what it holds. The manager does not list it.
class LineHook final : public HookObject {
public:
  Vector3 GetHookPosition() const { return hookPosition; }
  // The head, the line's end and what is held all go there.
  void SetHookPosition(Vector3 position);

  bool Hook(InteractionObject& obj) override;
  void OnHookStart() override { Show(true); }
  void OnHookEnd() override;

  Ref<Transform> hookHead;
  Ref<LineRenderer> lineRenderer;
  float width = 1;  // between the line's points; 0 or less leaves only its ends

private:
  void Awake() override { hookPosition = GetPosition(); }
  void OnDestroy() override;
  void Show(bool shown);
  void Redraw();

  Vector3 hookPosition;
};

}  // namespace gannet
