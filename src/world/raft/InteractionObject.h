#pragma once

#include "platform/scene/Behaviour.h"
#include "world/raft/HangupInterfaces.h"

namespace gannet {

// Something that the raft's crew can find and take, or take things with. The manager lists it from
// its creation to its destruction, and ticks it even while its object is inactive.
class InteractionObject : public Behaviour, public IHangupInteractionObject {
public:
  float GetSortValue() const final { return sortValue; }
  void SetSortValue(float value) final { sortValue = value; }
  int GetObjType() const override { return 1; }
  Vector3 GetPosition() const final;
  void SetPosition(Vector3 position) final;
  Vector3 GetLocalPosition() const;
  void SetLocalPosition(Vector3 position);

  // Takes hold of the other, and tells whether it could.
  virtual bool Hook(InteractionObject& /*obj*/) { return false; }
  // It is being taken. Gives what the taker then holds, and must end with `OnHookEnd`.
  virtual Ref<InteractionObject> OnHook(InteractionObject* hook) { return hook; }
  virtual void OnHookEnd() {}
  virtual void OnHookStart() {}
  virtual void OnLateUpdate(float /*dtTime*/, float /*unscaleDtTime*/) {}

  float sortValue = 0;
  bool interactable = true;  // it may be chosen as a target

protected:
  void Awake() override;
  void OnDestroy() override;
};

// Ends what a taker holds, if anything, and empties the hand.
void EndHeld(Ref<InteractionObject>& held);

// A treasure on the water. A taker gets a small copy, and the treasure hides for ten seconds.
class FloatTreasure final : public InteractionObject {
public:
  Ref<InteractionObject> OnHook(InteractionObject* hook) override;
  void OnHookEnd() override { Destroy(&GetGameObject()); }
  void OnLateUpdate(float dtTime, float unscaleDtTime) override;

  Vector3 _scale{0.5f};  // of a copy

private:
  float visibleTimer = 0;
};

}  // namespace gannet
