/*
 * Forwards pointer events to the Lua scripts. OnEnable takes a weak handle on the scripts, and
 * Start fills the object's event trigger with one entry per row of HANDLERS. The handlers share
 * `isDrag`, which mutes release, enter and exit while a drag is on.
 */
#include "core/utilities/XClickTrigger.h"

#include "core/startup/XApp.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/events/EventTrigger.h"

namespace gannet {
namespace {

constexpr const char* SENDER = "XClickTrigger";

struct Handler {
  EventTriggerType type;
  void (XClickTrigger::*method)(PointerEventData&);
};

constexpr Handler HANDLERS[] = {
    {EventTriggerType::PointerDown, &XClickTrigger::OnPointerDown},
    {EventTriggerType::PointerUp, &XClickTrigger::OnPointerUp},
    {EventTriggerType::Drag, &XClickTrigger::OnDarg},
    {EventTriggerType::EndDrag, &XClickTrigger::OnEndDrag},
    {EventTriggerType::PointerExit, &XClickTrigger::OnPointerExit},
    {EventTriggerType::PointerEnter, &XClickTrigger::OnPointerEnter},
    {EventTriggerType::BeginDrag, &XClickTrigger::OnBeginDrag},
};

}  // namespace

void XClickTrigger::OnEnable() {
  script = XApp::Scripts();
}

void XClickTrigger::Start() {
  const Ref<EventTrigger> trigger = GetComponent<EventTrigger>();
  if (!trigger) {
    return;
  }
  // Entries added by others before this point are lost.
  trigger->triggers.clear();
  for (const Handler& handler : HANDLERS) {
    trigger->AddEntry(handler.type,
                      [self = Ref(this), method = handler.method](BaseEventData& event) {
                        // The trigger may still hold this entry when the component is gone, hence
                        // the test of `self`. An event without pointer data is dropped.
                        auto* pointer = dynamic_cast<PointerEventData*>(&event);
                        if (self && pointer != nullptr) {
                          (*self.*method)(*pointer);
                        }
                      });
  }
}

void XClickTrigger::OnPointerDown(PointerEventData& event) {
  // A new press clears a drag that never saw its end, so that its release is not muted.
  isDrag = false;
  Post("OnPointerDown", event);
}

void XClickTrigger::OnBeginDrag(PointerEventData& event) {
  isDrag = true;
  Post("OnBeginDrag", event);
}

void XClickTrigger::OnDarg(PointerEventData& event) {
  const auto scripts = script.lock();
  const Ref<Camera> camera = Camera::Main();
  if (!scripts || !camera) {
    return;
  }
  // Set before the ray is cast, so a drag off the ground still counts as one, though it posts
  // nothing.
  isDrag = true;
  const Ray ray = camera->ScreenPointToRay({event.position, 0});
  if (const auto hit = Physics::Raycast(ray, MAX_RAY_LENGTH, Layers::Bit(GROUND_LAYER))) {
    scripts->PostMessage(
        ValueList{SENDER, "OnDarg", funcID, dataId, ToValue(hit->point), event.pointerId});
  }
}

void XClickTrigger::OnEndDrag(PointerEventData& event) {
  if (!script.expired()) {
    isDrag = false;
    Post("OnEndDrag", event);
  }
}

void XClickTrigger::Post(const char* name, const PointerEventData& event) const {
  // The lock keeps the scripts alive for the length of the call; once they are gone, events are
  // dropped silently.
  if (const auto scripts = script.lock()) {
    scripts->PostMessage(ValueList{SENDER, name, funcID, dataId, event.pointerId});
  }
}

void XClickTrigger::PostUnlessDragging(const char* name, const PointerEventData& event) const {
  if (!isDrag) {
    Post(name, event);
  }
}

}  // namespace gannet
