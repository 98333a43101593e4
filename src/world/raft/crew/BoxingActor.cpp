/*
 * Carries a catch from the hand to the box for the actors built on it. Take replaces targetObject
 * with a new catch, HandOverTo moves it below another object, and DropIntoBox ends it.
 */
#include "world/raft/crew/BoxingActor.h"

#include "platform/anim/clips/Animation.h"
#include "platform/scene/Transform.h"

namespace gannet {

void BoxingActor::OnDestroy() {
  Actor::OnDestroy();
  EndHeld(targetObject);
}

void BoxingActor::Take(FloatTreasure& treasure, const Ref<GameObject>& holder) {
  // A task that was stopped has left its catch behind.
  EndHeld(targetObject);
  targetObject = treasure.OnHook(nullptr);
  if (targetObject) {
    targetObject->SetPosition(PlaceOf(mHand).GetPosition());
  }
  HandOverTo(holder);
}

void BoxingActor::HandOverTo(const Ref<GameObject>& holder) {
  if (targetObject) {
    targetObject->GetTransform().SetParent(&PlaceOf(holder));
  }
}

void BoxingActor::DropIntoBox() {
  // This is decided before EndHeld, while targetObject still tells whether there was a catch.
  if (targetObject && mBoxAnimation) {
    mBoxAnimation->Play("shake");
  }
  EndHeld(targetObject);
}

void BoxingActor::Start() {
  if (mBoxObj) {
    // Looked up once, so a box assigned after Start does not shake.
    mBoxAnimation = mBoxObj->GetComponentInChildren<Animation>();
  }
}

Transform& BoxingActor::PlaceOf(const Ref<GameObject>& object) const {
  return object ? object->GetTransform() : GetTransform();
}

}  // namespace gannet
