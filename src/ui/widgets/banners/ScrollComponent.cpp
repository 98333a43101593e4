/*
 * Runs a marquee. LateUpdate measures the child once at the start of a pass, moves it at a
 * constant speed until endTime, then calls Reset, which puts it back and clears init so that the
 * next frame measures again. The watched graphic calls the same Reset, so a child whose content
 * changes is measured afresh.
 */
#include "ui/widgets/banners/ScrollComponent.h"

#include "platform/scene/Time.h"
#include "platform/ui/graphics/Graphic.h"

namespace gannet {

namespace {

constexpr Action Graphic::*CHANGE_NOTICES[] = {&Graphic::onDirtyVertices, &Graphic::onDirtyLayout,
                                               &Graphic::onDirtyMaterial};

}  // namespace

void ScrollComponent::Start() {
  // The graphic is remembered because scrollRect can be reassigned; OnDestroy must unsubscribe
  // from the object subscribed to here.
  mWatched = scrollRect ? scrollRect->GetComponent<Graphic>() : nullptr;
  if (mWatched) {
    for (const auto notice : CHANGE_NOTICES) {
      (*mWatched).*notice += MethodCallback(this, &ScrollComponent::Reset);
    }
  }
  Reset();
}

void ScrollComponent::OnDestroy() {
  if (mWatched) {
    for (const auto notice : CHANGE_NOTICES) {
      (*mWatched).*notice -= MethodCallback(this, &ScrollComponent::Reset);
    }
  }
}

void ScrollComponent::Reset() {
  if (scrollRect) {
    scrollRect->SetAnchoredPosition({0, 0});
  }
  init = false;
}

void ScrollComponent::LateUpdate() {
  if (!init) {
    needMoveContent = BeginPass();
    init = true;
  }
  // A child that fits stays idle until the next Reset, without being measured each frame.
  if (!needMoveContent) {
    return;
  }
  if (!scrollRect || Time::Now() >= endTime) {
    Reset();
  } else {
    scrollRect->SetLocalPosition(scrollRect->GetLocalPosition() +
                                 Vector3(x_speed, y_speed, 0) * Time::DeltaTime());
  }
}

// False when the content fits.
bool ScrollComponent::BeginPass() {
  if (!scrollRect) {
    return false;
  }
  const Vector2 size = scrollRect->GetRect().Size();
  // The overflow of each axis as a negative number: a view of 200 with a child of 500 gives -300,
  // with a child of 150 it gives 0.
  const Vector2 spare = glm::min(GetRectTransform().GetRect().Size() - size, Vector2(0));
  if (spare == Vector2(0)) {
    return false;
  }
  // A pass lasts as long as the slower axis needs for the child's full size: 500 at a speed of 50
  // takes 10 seconds.
  endTime = Time::Now() + std::max(std::abs(DivideOrZero(size.x, x_speed)),
                                   std::abs(DivideOrZero(size.y, y_speed)));
  if (fixedStartPos) {
    // With an overflow of -300, a positive x_speed starts at x = -150, any other at 150.
    scrollRect->SetAnchoredPosition(spare * Vector2(x_speed > 0 ? 0.5f : -0.5f, 0.5f));
  }
  return true;
}

void RestScroolRectPosition::ResetPosition() {
  // This covers a call that comes before OnEnable has filled the field.
  if (!rect) {
    rect = GetComponent<ScrollRect>();
  }
  if (rect) {
    rect->SetNormalizedPosition(restValue);
  }
}

}  // namespace gannet
