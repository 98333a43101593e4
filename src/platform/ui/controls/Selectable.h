#pragma once

#include "platform/base/Color.h"
#include "platform/ui/canvas/UIBehaviour.h"
#include "platform/ui/events/EventHandlers.h"

namespace gannet {

class Graphic;
class Sprite;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

struct ColorBlock {
  Color normalColor = Color::WHITE;
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;

  // With the multiplier applied. Black for an unknown state.
  Color TintOf(SelectionState state) const;
};

// A state without a sprite shows the image's own.
struct SpriteState {
  Ref<Sprite> highlightedSprite;
  Ref<Sprite> pressedSprite;
  Ref<Sprite> selectedSprite;
  Ref<Sprite> disabledSprite;

  Ref<Sprite> SpriteOf(SelectionState state) const;
};

// The base of all controls: it follows hover, press and selection, and shows that state on its
// target graphic, which is the graphic of its own object unless one is set.
class Selectable : public UIBehaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
  enum class Transition { None, ColorTint, SpriteSwap };

  // Its own switch.
  bool GetInteractable() const { return mInteractable; }
  void SetInteractable(bool interactable);

  // The switch is on and no canvas group forbids it.
  bool IsInteractable() const;

  // Active, enabled and interactable.
  bool IsUsable() const { return IsActiveAndEnabled() && IsInteractable(); }

  Transition GetTransition() const { return mTransition; }
  void SetTransition(Transition transition);
  ColorBlock GetColors() const { return mColors; }
  void SetColors(const ColorBlock& colors);
  SpriteState GetSpriteState() const { return mSpriteState; }
  void SetSpriteState(const SpriteState& sprites);
  Ref<Graphic> GetTargetGraphic() const { return mTargetGraphic; }
  void SetTargetGraphic(Graphic* graphic);

  SelectionState CurrentState() const;

  // Makes its object the event system's selected one.
  void Select();

  void OnPointerEnter(PointerEventData& event) override;
  void OnPointerExit(PointerEventData& event) override;
  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;
  void OnSelect(BaseEventData& event) override;
  void OnDeselect(BaseEventData& event) override;

protected:
  virtual void DoStateTransition(SelectionState state, bool instant);

  // Whether it is usable and the event is of the left button or a finger.
  bool Accepts(const PointerEventData& event) const { return event.IsLeftButton() && IsUsable(); }

  // Whether it is usable and the key is Return or Space.
  bool Confirms(const KeyEventData& event) const;

  // A template is silent while its fields are read.
  bool MayNotify() const { return !GetGameObject().IsTemplate(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnCanvasGroupChanged() override { ShowState(); }
  void OnTransformParentChanged() override { ShowState(true); }

private:
  void ShowState(bool instant = false);
  void ClearLook();

  ColorBlock mColors;
  SpriteState mSpriteState;
  Ref<Graphic> mTargetGraphic;
  Transition mTransition = Transition::ColorTint;
  bool mInteractable = true;
  bool mHovered = false;
  bool mPressed = false;
  bool mSelected = false;
};

}  // namespace gannet
