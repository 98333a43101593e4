#pragma once

#include "platform/scene/Behaviour.h"

namespace gannet {

class IXScripts;
class PointerEventData;

// Posts the pointer events of its object to Lua as ("XClickTrigger", event, funcID, dataId,
// pointer id). It takes over the object's event trigger, and is silent without one.
class XClickTrigger : public Behaviour {
public:
  // What a drag's ray can hit, and how far.
  static constexpr int GROUND_LAYER = 10;
  static constexpr float MAX_RAY_LENGTH = 1000;

  void OnPointerDown(PointerEventData& event);
  void OnBeginDrag(PointerEventData& event);
  // Only over the ground, with the point that was hit before the pointer id.
  void OnDarg(PointerEventData& event);
  void OnEndDrag(PointerEventData& event);
  // These three are silent during a drag.
  void OnPointerUp(PointerEventData& event) { PostUnlessDragging("OnPointerUp", event); }
  void OnPointerEnter(PointerEventData& event) { PostUnlessDragging("OnPointerEnter", event); }
  void OnPointerExit(PointerEventData& event) { PostUnlessDragging("OnPointerExit", event); }

  int funcID = 0;
  int dataId = 0;

private:
  void OnEnable() override;
  void Start() override;

  void Post(const char* name, const PointerEventData& event) const;
  void PostUnlessDragging(const char* name, const PointerEventData& event) const;

  std::weak_ptr<IXScripts> script;
  bool isDrag = false;
};

}  // namespace gannet
