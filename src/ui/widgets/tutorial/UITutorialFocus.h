#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/ui/events/EventHandlers.h"
#include "ui/widgets/tutorial/HighLight.h"

namespace gannet {

class Button;
class XUI;

// One step of a tutorial, put on the element that the player must use. It lifts the element above
// everything else, switches off what could take the pointer from it, and waits for the trigger. Lua
// hears "event_tutorial_finish" when the step ends, and "event_tutorial_retry" when the component
// goes, or its panel closes, before that. It owns the pointer object.
class UITutorialFocus : public Behaviour,
                        public IPointerClickHandler,
                        public IPointerDownHandler,
                        public IDragHandler {
public:
  using HighLight = gannet::HighLight;
  enum TriggerType : int { CLICK = 1, PRESS = 2, DRAG = 3 };

  // It also runs before the first update. A running step is undone first.
  void TutorialBegin();
  // The component goes at the end of the frame. A step ends only once.
  void TutorialEnd(bool finishPost = true);
  // Works the button or toggle for the player, and ends the step. Without one nothing happens.
  void AutoEnd();
  bool IsEnd() const { return mIsEnd; }

  // For a click, an element without a button gets its first child button as the target.
  void SetTriggerType(int trggerType);
  void SetNeedHighLight(bool b, int sortingOrder);
  void SetOrder(int order);
  void SetHighLightObj(GameObject* go) { mHighLight = go; }
  void SetTutorialId(int id) { mTutorialId = id; }
  // Only recorded: a lifted object always takes pointers.
  void SetRaycasterEnable(bool enabled) { mRaycasterEnable = enabled; }
  // Shows a copy of `obj` over the element, in place of the last one.
  Ref<GameObject> AddExternalObject(GameObject* obj, float off_x, float off_y, float off_z);

  void OnPointerClick(PointerEventData& /*event*/) override { OnClicked(); }
  void OnPointerDown(PointerEventData& /*event*/) override { EndBy(PRESS); }
  void OnDrag(PointerEventData& event) override;

  int defaultSortingOrder = 1;

protected:
  void Awake() override { WatchPanel(); }
  void Start() override;
  void OnDestroy() override;

private:
  // Behaviours with the enabled states that they had.
  using SavedStates = std::vector<std::pair<Ref<Behaviour>, bool>>;

  static void SwitchOff(Behaviour* behaviour, SavedStates& saved);
  static void Restore(SavedStates& saved);

  void CanvasAdd();
  void CanvasCancel();
  void SortExternalObject() const;
  void SwitchRivalsOff();
  void UndoStep();
  bool PerformAction();

  void WatchPanel();
  void LeavePanel();
  void ForgetChildButton();
  void OnPanelDisabled() { Destroy(this); }
  void OnClicked() { EndBy(CLICK); }
  void OnOwnButtonClicked();
  void OnOwnButtonPressed();
  void EndBy(TriggerType trigger);

  std::vector<HighLight> highLights;
  bool mNeedHighLight = true;
  Ref<GameObject> mHighLight;
  Ref<GameObject> mExternalObject;
  bool mRaycasterEnable = true;
  SavedStates mUIPasses;
  SavedStates mOtherChildBtns;
  Ref<Button> mChildBtn;
  Ref<Button> mOwnBtn;
  bool mIsEnd = false;
  int mTriggerType = CLICK;
  int mTutorialId = 0;
  Ref<XUI> mPanel;
};

}  // namespace gannet
