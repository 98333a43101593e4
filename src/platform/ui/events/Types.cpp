/*
 * Describes the types of the UI event system to the TypeRegistry, under names that begin with
 * "Engine.". RegisterUiEventTypes is the entry: it has the event records and the trigger types
 * described first, then adds the components itself. Fields of the event records carry the Lua flag
 * alone, while those of the triggers and the drag threshold carry Stored as well. A member that is
 * not listed here is not registered by this code.
 */
#include "platform/render/Camera.h"
#include "platform/types/TypeRegistry.h"
#include "platform/ui/InteractionTypes.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/EventTrigger.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "platform/ui/events/StandardInputModule.h"

namespace gannet {
namespace {

void DescribeRecords(TypeRegistry& types) {
  // Names are paired with enumerators by hand, so a new button needs a line here as well as in the
  // enum.
  types.Enum<InputButton>("Engine.InputButton", {{"Left", InputButton::Left},
                                                 {"Right", InputButton::Right},
                                                 {"Middle", InputButton::Middle}});
  types.Struct<RaycastResult>("Engine.RaycastResult")
      .Field("gameObject", &RaycastResult::gameObject, Lua);
  types.Class<BaseEventData, Bindable>("Engine.BaseEventData");
  using P = PointerEventData;
  // The only class here that is given New. The pointer's id goes through a getter with no setter
  // beside it, unlike the plain fields, and the two cameras are worked out by member functions
  // when asked for.
  types.Class<P, BaseEventData>("Engine.PointerEventData")
      .New<>()
      .Property("pointerId", [](P& self) { return self.pointerId; })
      .Field("button", &P::button, Lua)
      .Field("position", &P::position, Lua)
      .Field("delta", &P::delta, Lua)
      .Field("pressPosition", &P::pressPosition, Lua)
      .Field("scrollDelta", &P::scrollDelta, Lua)
      .Field("dragging", &P::dragging, Lua)
      .Field("useDragThreshold", &P::useDragThreshold, Lua)
      .Field("pointerCurrentRaycast", &P::pointerCurrentRaycast, Lua)
      .Field("pointerPressRaycast", &P::pointerPressRaycast, Lua)
      .Field("pointerPress", &P::pointerPress, Lua)
      .Field("pointerDrag", &P::pointerDrag, Lua)
      .Property("enterEventCamera", &P::EnterEventCamera)
      .Property("pressEventCamera", &P::PressEventCamera);
  // Only the key and its text are listed. StandardInputModule sends Tab to Navigation instead, so
  // it does not reach handlers as a Key event from there.
  types.Class<KeyEventData, BaseEventData>("Engine.KeyEventData")
      .Field("key", &KeyEventData::key, Lua)
      .Field("text", &KeyEventData::text, Lua);
}

void DescribeTrigger(TypeRegistry& types) {
  using enum EventTriggerType;
  // The strings are the names under which the events are registered, so renaming an enumerator in
  // C++ need not change them, while a changed string changes the registered name.
  types.Enum<EventTriggerType>("Engine.EventTriggerType",
                               {{"PointerEnter", PointerEnter},
                                {"PointerExit", PointerExit},
                                {"PointerMove", PointerMove},
                                {"PointerDown", PointerDown},
                                {"PointerUp", PointerUp},
                                {"PointerClick", PointerClick},
                                {"InitializePotentialDrag", InitializePotentialDrag},
                                {"BeginDrag", BeginDrag},
                                {"Drag", Drag},
                                {"EndDrag", EndDrag},
                                {"Scroll", Scroll},
                                {"Select", Select},
                                {"Deselect", Deselect},
                                {"Key", Key}});
  // Both fields of an entry carry Stored, as does the list of triggers below, so the flags of the
  // three should be kept in step.
  types.Struct<EventTrigger::Entry>("Engine.EventTrigger.Entry")
      .Field("eventID", &EventTrigger::Entry::eventID, Lua | Stored)
      .Field("callback", &EventTrigger::Entry::callback, Lua | Stored);
  types.Class<EventTrigger, Behaviour>("Engine.EventTrigger")
      .Field("triggers", &EventTrigger::triggers, Lua | Stored)
      .Method("AddEntry", &EventTrigger::AddEntry);
}

}  // namespace

void RegisterUiEventTypes(TypeRegistry& types) {
  DescribeRecords(types);
  DescribeTrigger(types);
  types.Class<GraphicRaycaster, Behaviour>("Engine.GraphicRaycaster");
  // Listed without members, but named as the base of StandardInputModule in the next statement.
  types.Class<InputModule, Behaviour>("Engine.InputModule");
  types.Class<StandardInputModule, InputModule>("Engine.StandardInputModule");
  // The selection is registered with a getter only. Changes go through SetSelectedGameObject,
  // which is listed as a method.
  types.Class<EventSystem, Behaviour>("Engine.EventSystem")
      .Field("pixelDragThreshold", &EventSystem::pixelDragThreshold, Lua | Stored)
      .StaticProperty("current", &EventSystem::Current)
      .Property("currentInputModule", &EventSystem::CurrentInputModule)
      .Property("currentSelectedGameObject", &EventSystem::GetSelectedGameObject)
      .Method("SetSelectedGameObject", &EventSystem::SetSelectedGameObject)
      .Static("RaycastAll", &EventSystem::RaycastAll);
}

}  // namespace gannet
