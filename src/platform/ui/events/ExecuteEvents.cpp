/*
 * Delivers an event to the behaviours of one object and finds which object would take it. Asking
 * and delivering share one path: Offer with a null event only reports whether a component takes
 * the kind, and with an event it also makes the call. Both therefore agree on what counts as a
 * handler, including that disabled behaviours do not.
 */
#include "platform/ui/events/ExecuteEvents.h"

#include "platform/base/Console.h"
#include "platform/scene/Behaviour.h"

namespace gannet {
namespace {

// Tells whether the behaviour has the interface, and with an event also calls it.
template <class Handler, class Data>
bool Offer(Behaviour& behaviour, void (Handler::*method)(Data&), BaseEventData* event) {
  auto* handler = dynamic_cast<Handler*>(&behaviour);
  // A cast of a null event gives null, so a mere question calls nothing. The same test skips the
  // call when the event is not of the class that the interface expects, yet the answer below
  // depends on the interface alone.
  if (auto* data = dynamic_cast<Data*>(event); handler != nullptr && data != nullptr) {
    LogExceptions([&] { (handler->*method)(*data); });
  }
  return handler != nullptr;
}

// Ties each kind to its interface method. A new kind needs a case here, or only behaviours with
// IAnyEventHandler can receive it.
bool OfferByInterface(Behaviour& behaviour, EventTriggerType type, BaseEventData* event) {
  switch (type) {
    case EventTriggerType::PointerEnter:
      return Offer(behaviour, &IPointerEnterHandler::OnPointerEnter, event);
    case EventTriggerType::PointerExit:
      return Offer(behaviour, &IPointerExitHandler::OnPointerExit, event);
    case EventTriggerType::PointerMove:
      return Offer(behaviour, &IPointerMoveHandler::OnPointerMove, event);
    case EventTriggerType::PointerDown:
      return Offer(behaviour, &IPointerDownHandler::OnPointerDown, event);
    case EventTriggerType::PointerUp:
      return Offer(behaviour, &IPointerUpHandler::OnPointerUp, event);
    case EventTriggerType::PointerClick:
      return Offer(behaviour, &IPointerClickHandler::OnPointerClick, event);
    case EventTriggerType::InitializePotentialDrag:
      return Offer(behaviour, &IInitializePotentialDragHandler::OnInitializePotentialDrag, event);
    case EventTriggerType::BeginDrag:
      return Offer(behaviour, &IBeginDragHandler::OnBeginDrag, event);
    case EventTriggerType::Drag:
      return Offer(behaviour, &IDragHandler::OnDrag, event);
    case EventTriggerType::EndDrag:
      return Offer(behaviour, &IEndDragHandler::OnEndDrag, event);
    case EventTriggerType::Scroll:
      return Offer(behaviour, &IScrollHandler::OnScroll, event);
    case EventTriggerType::Select:
      return Offer(behaviour, &ISelectHandler::OnSelect, event);
    case EventTriggerType::Deselect:
      return Offer(behaviour, &IDeselectHandler::OnDeselect, event);
    case EventTriggerType::Key:
      return Offer(behaviour, &IKeyHandler::OnKey, event);
  }
  return false;
}

bool Offer(Component& component, EventTriggerType type, BaseEventData* event) {
  auto* behaviour = dynamic_cast<Behaviour*>(&component);
  if (behaviour == nullptr || !behaviour->IsActiveAndEnabled()) {
    return false;
  }
  // A behaviour that accepts the kind at run time gets it through OnEvent alone, not through the
  // matching interface as well. One that declines it can still receive it through that interface.
  auto* any = dynamic_cast<IAnyEventHandler*>(behaviour);
  if (any == nullptr || !any->Handles(type)) {
    return OfferByInterface(*behaviour, type, event);
  }
  if (event != nullptr) {
    LogExceptions([&] { any->OnEvent(type, *event); });
  }
  return true;
}

}  // namespace

bool ExecuteEvents::Execute(GameObject* target, EventTriggerType type, BaseEventData& event) {
  if (target == nullptr || !CanHandle(*target, type)) {
    return false;
  }
  // A handler can send further events from within its own, so the depth is checked on every
  // delivery, before any handler runs.
  CheckStackDepth();
  // The loop walks a copy, since a handler may add components to the object. Those added now do
  // not get this event, and Offer checks again for each component whether it is still enabled.
  const std::vector<Component*> components = target->Components();
  for (Component* component : components) {
    Offer(*component, type, &event);
  }
  return true;
}

bool ExecuteEvents::CanHandle(const GameObject& target, EventTriggerType type) {
  return std::ranges::any_of(target.Components(), [type](Component* component) {
    return Offer(*component, type, nullptr);
  });
}

// The search begins with `start` itself and climbs through the parents. For a label inside a
// button that alone handles clicks, it returns the button. A null start, or a chain without a
// handler, gives null.
Ref<GameObject> ExecuteEvents::FindHandler(GameObject* start, EventTriggerType type) {
  for (Transform* node = start ? &start->GetTransform() : nullptr; node; node = node->GetParent()) {
    if (CanHandle(node->GetGameObject(), type)) {
      return &node->GetGameObject();
    }
  }
  return nullptr;
}

}  // namespace gannet
