/*
 * Copies, aims, enables and removes the floating texts of a panel, which callers name by panel id
 * and array index. A template is looked up, cloned beside itself and stored in the same array, and
 * the index of the copy becomes its id. A Follow3DTarget on the same object, where there is one,
 * carries the target and the height. Calls with an id that finds no text do nothing, or return -1
 * from Add.
 */
#include "ui/facades/XUIAnimationText.h"

#include "core/utilities/XVeskTools.h"
#include "ui/widgets/floating/AnimationText.h"
#include "ui/widgets/floating/Follow3DTarget.h"

namespace gannet {

namespace {

// The height goes into y alone, so a height of 2 gives the offset (0, 2, 0).
void Aim(Follow3DTarget& follower, Transform* target, float height) {
  follower.target = target;
  follower.offset = {0, height, 0};
}

}  // namespace

AnimationText* XUIAnimationText::GetAnimationText(int uiId, int animationTextId) {
  return FindElement(uiId, animationTextId, &XUI::animationText, "animationText");
}

int XUIAnimationText::Add(int uiId, int animationTextId, bool followTarget, Transform* target,
                          float height) {
  AnimationText* original = GetAnimationText(uiId, animationTextId);
  if (!original) {
    return -1;
  }
  const Ref<XUI> ui = XUI::GetUI(uiId);
  const Ref<AnimationText> copy = Instantiate(*original, original->GetTransform().GetParent());
  // The copy is named after the template and the target, and keeps the template's name alone when
  // there is no target.
  copy->SetName(original->GetName() + IfFound(target, &Transform::GetName));
  XVeskTools::ToInitTransform(copy->GetTransform());
  SetElementActive(*copy, true);
  if (followTarget) {
    Follow3DTarget* follower = EnsureCompanion<Follow3DTarget>(copy);
    // The follower gets its target before it is enabled, so it does not start out with an old one.
    Aim(Require(follower), target, height);
    follower->SetEnabled(true);
  }
  return StoreInFreeSlot(ui->animationText, *copy);
}

int XUIAnimationText::AddAnimationText(int uiId, int animationTextId, Transform* target,
                                       float height, bool followTarget) {
  return Add(uiId, animationTextId, followTarget, target, height);
}

void XUIAnimationText::RemoveAnimationText(int uiId, int animationTextId) {
  if (const AnimationText* text = GetAnimationText(uiId, animationTextId)) {
    Destroy(&text->GetGameObject());
    // The slot is emptied and not erased, because ids are indexes and erasing would shift those
    // behind it.
    XUI::GetUI(uiId)->animationText[animationTextId] = nullptr;
  }
}

void XUIAnimationText::SetAnimationTextEnable(int uiId, int animationTextId, bool b) {
  AnimationText* text = GetAnimationText(uiId, animationTextId);
  IfFound(text, &AnimationText::SetEnabled, b);
  Follow3DTarget* follower = Companion<Follow3DTarget>(text);
  IfFound(follower, &Follow3DTarget::SetEnabled, b);
  if (follower && b) {
    follower->target = nullptr;
    follower->ResetCamera();
  }
}

void XUIAnimationText::ChangeTargetAndHeight(int uiId, int animationTextId, Transform* target,
                                             float height) {
  const AnimationText* text = GetAnimationText(uiId, animationTextId);
  if (text && target) {
    // This must come before Aim, since enabling clears the target that Aim then sets.
    SetAnimationTextEnable(uiId, animationTextId, true);
  }
  IfFound(Companion<Follow3DTarget>(text), Aim, target, height);
}

void XUIAnimationText::Create(int uiId, int animationTextId, std::string_view text, float scale,
                              std::string_view sprName) {
  if (AnimationText* pool = GetAnimationText(uiId, animationTextId)) {
    pool->Create(text, scale, sprName);
  }
}

void XUIAnimationText::Create(int uiId, int animationTextId, std::string_view text, Color c,
                              float scale, std::string_view sprName) {
  // A single colour is passed on with white as the second one.
  Create(uiId, animationTextId, text, c, Color::WHITE, scale, sprName);
}

void XUIAnimationText::Create(int uiId, int animationTextId, std::string_view text, Color c1,
                              Color c2, float scale, std::string_view sprName) {
  if (AnimationText* pool = GetAnimationText(uiId, animationTextId)) {
    pool->Create(text, c1, c2, scale, sprName);
  }
}

}  // namespace gannet
