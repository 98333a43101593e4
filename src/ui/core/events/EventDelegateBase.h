#pragma once

#include "core/objects/XBehaviour.h"
#include "ui/core/events/HandlerCache.h"

namespace gannet {

class BaseEventData;

// Turns the pointer events of scene objects into calls of its table's functions, each named by a
// prefix such as "OnClick_" and the object's name, or the call name of the object's cell. Nothing
// happens without a table, an object, a pointer's event record or such a function.
class EventDelegateBase : public XBehaviour {
public:
  // The record of the latest event.
  static std::shared_ptr<BaseEventData> mCurrentEventData;

  virtual void EventTriggerCall(BaseEventData* data, GameObject* obj);
  virtual void EventTriggerPassThrough(GameObject* obj, const std::vector<std::string>& names);
  virtual void EventTriggerPressDownCall(BaseEventData* data, GameObject* obj);
  virtual void EventTriggerPressCall(GameObject* obj);
  virtual void EventTriggerPressUpCall(BaseEventData* data, GameObject* obj);
  virtual void EventTriggerBeginDragCall(BaseEventData* data, GameObject* obj);
  virtual void EventTriggerDragCall(BaseEventData* data, GameObject* obj);
  virtual void EventTriggerEndDragCall(BaseEventData* data, GameObject* obj);
  virtual void EventTriggerSelectCall(BaseEventData* data, GameObject* obj);
  virtual void EventTriggerDeselectCall(BaseEventData* data, GameObject* obj);
  virtual void EventTriggerPointerEnterCall(BaseEventData* data, GameObject* obj);
  virtual void EventTriggerPointerExitCall(BaseEventData* data, GameObject* obj);

  void AttachScript(LuaTable table, bool callawake) override;

protected:
  void OnDestroy() override;
  void ForgetPointerHandlers() { mPointerHandlers = {}; }

private:
  struct PointerHandlers {
    HandlerCache luaEventTriggerClickFuncKV;
    HandlerCache luaEventTriggerPressDownFuncKV;
    HandlerCache luaEventTriggerPressFuncKV;
    HandlerCache luaEventTriggerPressUpFuncKV;
    HandlerCache luaEventTriggerBeginDragFuncKV;
    HandlerCache luaEventTriggerDragFuncKV;
    HandlerCache luaEventTriggerEndDragFuncKV;
    HandlerCache luaEventTriggerSelectFuncKV;
    HandlerCache luaEventTriggerDeselectFuncKV;
    HandlerCache luaEventTriggerPointerEnterFuncKV;
    HandlerCache luaEventTriggerPointerExitFuncKV;
  };

  bool Accept(BaseEventData* data, GameObject* obj) const;
  void CallPointer(HandlerCache& cache, std::string_view prefix, BaseEventData* data,
                   GameObject* obj);
  void CallDrag(HandlerCache& cache, std::string_view prefix, BaseEventData* data, GameObject* obj);
  void CallSelection(HandlerCache& cache, std::string_view prefix, BaseEventData* data,
                     GameObject* obj);

  PointerHandlers mPointerHandlers;
};

}  // namespace gannet
