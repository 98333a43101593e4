#include "ui/widgets/lists/ReelScrollRectAnimation.h"

namespace gannet {

void ReelScrollRectAnimation::ScrollOffSet(Vector2 v, float speed) {
  scrollOffset = v;
  scrollSpeed = speed;
  Play(Goal::Offset, speed * Time::UnscaledDeltaTime());
}

void ReelScrollRectAnimation::Update() {
  const Ref<ReelScrollRect> list = m_reelScrollRect;
  // An offset scroll of a list that moves neither way waits, playing, until it is stopped.
  const bool movesEitherWay = list && (list->motion.vertical || list->motion.horizontal);
  if (!m_playing || !list || (mGoal == Goal::Offset && !movesEitherWay)) {
    return;
  }
  if (HasArrived(*list)) {
    m_playing = false;
  } else if (list) {
    list->OnScroll(*m_pointerEventData);
  }
}

void ReelScrollRectAnimation::Play(Goal goal, float step) {
  mGoal = goal;
  if (!m_reelScrollRect) {
    m_reelScrollRect = GetComponent<ReelScrollRect>();
  }
  if (m_updateModel != E_UpdateModel::fixedDuration) {
    m_pointerEventData->scrollDelta = Vector2(step);
    m_playing = true;
  }
}

// An offset that has not run out is reduced by this frame's step.
bool ReelScrollRectAnimation::HasArrived(ReelScrollRect& list) {
  if (mGoal != Goal::Offset) {
    return list.IsScrollToEndOrTop(*m_pointerEventData, mGoal == Goal::Top);
  }
  float& left = scrollOffset[list.motion.vertical ? 1 : 0];
  const bool hasRunOut = !(left > 0);
  left -= std::abs(scrollSpeed) * Time::UnscaledDeltaTime();
  return hasRunOut;
}

}  // namespace gannet
