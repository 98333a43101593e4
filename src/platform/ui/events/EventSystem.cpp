/*
 * Runs the current event system's input module in the Input phase of each frame and keeps the
 * selected object. Enabled systems queue in the order in which they were enabled and the front one
 * is current, so a later one takes over once those before it are disabled. The frame step and the
 * layer test both reach the module through that front system.
 */
#include "platform/ui/events/EventSystem.h"

#include "platform/base/Scope.h"
#include "platform/host/Input.h"
#include "platform/scene/Frame.h"
#include "platform/ui/InteractionTypes.h"
#include "platform/ui/events/ExecuteEvents.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "platform/ui/events/InputModule.h"

namespace gannet {
namespace {

struct EnabledSystems : std::vector<EventSystem*> {};

Ref<InputModule> ActiveModule() {
  const Ref<EventSystem> system = EventSystem::Current();
  return system ? system->CurrentInputModule() : nullptr;
}

}  // namespace

void InstallEventSystem() {
  Frame::AddSystem(FramePhase::Input, [] {
    if (const Ref<InputModule> module = ActiveModule()) {
      // Current() cannot be null here, because the module was just found through it.
      module->Process(*EventSystem::Current());
    }
  });
}

Ref<EventSystem> EventSystem::Current() {
  const EnabledSystems& systems = Immortal<EnabledSystems>();
  return systems.empty() ? nullptr : systems.front();
}

bool EventSystem::AnyPointerOnLayer(int layer) {
  const Ref<InputModule> module = ActiveModule();
  if (!module) {
    return false;
  }
  const auto isOnLayer = [&](int pointerId) {
    const Ref<GameObject> object = module->ObjectUnderPointer(pointerId);
    return object && object->GetLayer() == layer;
  };
  return isOnLayer(PointerEventData::MOUSE_LEFT_ID) ||
         std::ranges::any_of(Input::Touches(), isOnLayer, &Touch::fingerId);
}

Ref<InputModule> EventSystem::CurrentInputModule() const {
  for (Component* component : GetGameObject().Components()) {
    if (auto* module = dynamic_cast<InputModule*>(component);
        module != nullptr && module->IsActiveAndEnabled()) {
      return module;
    }
  }
  return nullptr;
}

std::vector<RaycastResult> EventSystem::RaycastAll(const PointerEventData& event) {
  return GraphicRaycaster::RaycastAll(event.position);
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
  if (selected == mSelected) {
    return;
  }
  const auto event = std::make_shared<BaseEventData>();
  // The new selection is stored before any handler runs, so a handler that selects something else
  // starts from it. When A gives way to B and A's handler picks C, the nested call sets C, and the
  // test below then keeps B from being told that it is selected.
  const Ref<GameObject> previous = std::exchange(mSelected, selected);
  ExecuteEvents::Execute(previous, EventTriggerType::Deselect, *event);
  // The handler of the deselection may have chosen something else.
  if (selected == mSelected) {
    ExecuteEvents::Execute(selected, EventTriggerType::Select, *event);
  }
}

void EventSystem::OnEnable() {
  Immortal<EnabledSystems>().push_back(this);
}

void EventSystem::OnDisable() {
  // This comes before the cancel, so handlers that run during it already get the next system, or
  // null, from Current().
  std::erase(Immortal<EnabledSystems>(), this);
  if (const Ref<InputModule> module = CurrentInputModule()) {
    module->CancelPointers();
  }
}

}  // namespace gannet
