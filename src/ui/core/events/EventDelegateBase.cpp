/*
 * Carries an event from a scene object to a Lua function of the attached table. Pointer, drag and
 * selection events each have a helper that first asks Accept, which also publishes the event
 * record, then finds the handler through the cache for that kind of event and calls it with the
 * table as first argument. The caches hold functions of one table, so attaching another or
 * destroying the panel empties them. Press calls and pass-through reports bring no event record
 * and bypass Accept.
 */
#include "ui/core/events/EventDelegateBase.h"

#include "platform/ui/events/PointerEventData.h"
#include "ui/widgets/lists/GroupCell.h"

namespace gannet {

namespace {

// A trigger that refers to a button cell reports that cell's index: with 2 of its own and 7 on the
// button cell, Lua gets 7.
int ReportedIndex(const EventTriggerCell& cell) {
  return cell.buttonCell ? cell.buttonCell->dataIndex : cell.dataIndex;
}

}  // namespace

std::shared_ptr<BaseEventData> EventDelegateBase::mCurrentEventData;

void EventDelegateBase::EventTriggerCall(BaseEventData* data, GameObject* obj) {
  CallPointer(mPointerHandlers.luaEventTriggerClickFuncKV, "OnClick_", data, obj);
}

// The function is looked up at each call, not cached, and by the object's name alone: an object
// named Mask leads to OnPassthrough_Mask.
void EventDelegateBase::EventTriggerPassThrough(GameObject* obj,
                                                const std::vector<std::string>& names) {
  if (const LuaTable table = mScriptTable; table && obj) {
    const ValueList arguments(names.begin(), names.end());
    table.GetFunction("OnPassthrough_" + obj->GetName()).Call(table, Args(arguments));
  }
}

void EventDelegateBase::EventTriggerPressDownCall(BaseEventData* data, GameObject* obj) {
  CallPointer(mPointerHandlers.luaEventTriggerPressDownFuncKV, "OnPressDown_", data, obj);
}

// Without an event record there are no positions to hand over, and mCurrentEventData keeps the
// record of an earlier event.
void EventDelegateBase::EventTriggerPressCall(GameObject* obj) {
  const LuaTable table = mScriptTable;
  if (!table || !obj) {
    return;
  }
  const Ref<EventTriggerCell> cell = obj->GetComponent<EventTriggerCell>();
  const LuaFunction handler = mPointerHandlers.luaEventTriggerPressFuncKV.Get(
      *obj, table, "OnPress_", GroupCell::HandlerName(cell, *obj));
  if (cell) {
    handler.Call(table, ReportedIndex(*cell));
  } else {
    handler.Call(table);
  }
}

void EventDelegateBase::EventTriggerPressUpCall(BaseEventData* data, GameObject* obj) {
  CallPointer(mPointerHandlers.luaEventTriggerPressUpFuncKV, "OnPressUp_", data, obj);
}

void EventDelegateBase::EventTriggerBeginDragCall(BaseEventData* data, GameObject* obj) {
  CallDrag(mPointerHandlers.luaEventTriggerBeginDragFuncKV, "OnBeginDrag_", data, obj);
}

void EventDelegateBase::EventTriggerDragCall(BaseEventData* data, GameObject* obj) {
  CallDrag(mPointerHandlers.luaEventTriggerDragFuncKV, "OnDrag_", data, obj);
}

void EventDelegateBase::EventTriggerEndDragCall(BaseEventData* data, GameObject* obj) {
  CallDrag(mPointerHandlers.luaEventTriggerEndDragFuncKV, "OnEndDrag_", data, obj);
}

void EventDelegateBase::EventTriggerSelectCall(BaseEventData* data, GameObject* obj) {
  CallSelection(mPointerHandlers.luaEventTriggerSelectFuncKV, "OnSelect_", data, obj);
}

void EventDelegateBase::EventTriggerDeselectCall(BaseEventData* data, GameObject* obj) {
  CallSelection(mPointerHandlers.luaEventTriggerDeselectFuncKV, "OnDeselect_", data, obj);
}

void EventDelegateBase::EventTriggerPointerEnterCall(BaseEventData* data, GameObject* obj) {
  CallPointer(mPointerHandlers.luaEventTriggerPointerEnterFuncKV, "OnPointerEnter_", data, obj);
}

void EventDelegateBase::EventTriggerPointerExitCall(BaseEventData* data, GameObject* obj) {
  CallPointer(mPointerHandlers.luaEventTriggerPointerExitFuncKV, "OnPointerExit_", data, obj);
}

void EventDelegateBase::AttachScript(LuaTable table, bool callawake) {
  // A pooled panel gets a new table at every open, so handlers found in the last one must go.
  ForgetPointerHandlers();
  XBehaviour::AttachScript(std::move(table), callawake);
}

void EventDelegateBase::OnDestroy() {
  ForgetPointerHandlers();
  XBehaviour::OnDestroy();
}

// True means that obj is not null and that data is a PointerEventData, which the static_cast in
// CallPointer and CallDrag relies on. A refused event leaves the former record in place.
bool EventDelegateBase::Accept(BaseEventData* data, GameObject* obj) const {
  if (!dynamic_cast<PointerEventData*>(data) || !obj || !mScriptTable) {
    return false;
  }
  // Stored before the handler is looked up, so it is current during the call, and it is stored
  // even when the table has no such function.
  mCurrentEventData = Share(data);
  return true;
}

void EventDelegateBase::CallPointer(HandlerCache& cache, std::string_view prefix,
                                    BaseEventData* data, GameObject* obj) {
  if (!Accept(data, obj)) {
    return;
  }
  // The local handle keeps lookup and call on one table, even if the handler makes the panel
  // attach another.
  const LuaTable table = mScriptTable;
  const auto& pointer = static_cast<const PointerEventData&>(*data);
  const Ref<EventTriggerCell> cell = obj->GetComponent<EventTriggerCell>();
  const LuaFunction handler = cache.Get(*obj, table, prefix, GroupCell::HandlerName(cell, *obj));
  if (cell) {
    // With a cell the index comes before the positions: for index 3 the arguments are table, 3,
    // press position, position, pointer id.
    handler.Call(table, ReportedIndex(*cell), pointer.pressPosition, pointer.position,
                 pointer.pointerId);
  } else {
    handler.Call(table, pointer.pressPosition, pointer.position, pointer.pointerId);
  }
}

// Drags look for a GroupCell instead of an EventTriggerCell, and its dataIndex comes last: table,
// press position, position, pointer id, 3. Scripts depend on this order, so it cannot be merged
// with that of CallPointer.
void EventDelegateBase::CallDrag(HandlerCache& cache, std::string_view prefix, BaseEventData* data,
                                 GameObject* obj) {
  if (!Accept(data, obj)) {
    return;
  }
  const LuaTable table = mScriptTable;
  const auto& pointer = static_cast<const PointerEventData&>(*data);
  const Ref<GroupCell> cell = obj->GetComponent<GroupCell>();
  const LuaFunction handler = cache.Get(*obj, table, prefix, GroupCell::HandlerName(cell, *obj));
  if (cell) {
    handler.Call(table, pointer.pressPosition, pointer.position, pointer.pointerId,
                 cell->dataIndex);
  } else {
    handler.Call(table, pointer.pressPosition, pointer.position, pointer.pointerId);
  }
}

// The handler is named after the object even when a cell sits on it, and it gets nothing but the
// table.
void EventDelegateBase::CallSelection(HandlerCache& cache, std::string_view prefix,
                                      BaseEventData* data, GameObject* obj) {
  if (Accept(data, obj)) {
    const LuaTable table = mScriptTable;
    cache.Get(*obj, table, prefix, obj->GetName()).Call(table);
  }
}

}  // namespace gannet
