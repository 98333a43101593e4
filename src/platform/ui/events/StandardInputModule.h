#pragma once

#include "platform/ui/events/InputModule.h"
#include "platform/ui/events/PointerEventData.h"

namespace gannet {

struct Touch;

// Sends the events of fingers, mouse and keyboard. Since a finger also drives the mouse, the mouse
// sends nothing while one is down, nor afterwards until it is used itself.
class StandardInputModule : public InputModule {
public:
  void Process(EventSystem& system) override;
  void CancelPointers() override;

  // Null for a pointer that has not been seen. A finger's record lasts through the frame in which
  // it was lifted.
  std::shared_ptr<PointerEventData> LastPointerEventData(int pointerId) const;

protected:
  void OnDisable() override { CancelPointers(); }
  void OnApplicationPause(bool paused) override;

private:
  using Pointer = std::shared_ptr<PointerEventData>;

  Pointer Track(int pointerId, Vector2 position);
  void ForgetLiftedFingers();
  void ProcessTouches(EventSystem& system);
  void ProcessTouch(EventSystem& system, const Touch& touch);
  void ParkMouse();
  bool WakeMouse();
  void ProcessMouse(EventSystem& system);
  void ProcessMouseButton(EventSystem& system, int button, const PointerEventData& mouse);
  void ProcessKeys(EventSystem& system);

  std::vector<Pointer> mPointers;
  Vector2 mMousePosition{0, 0};
  bool mMouseAwake = false;
};

}  // namespace gannet
