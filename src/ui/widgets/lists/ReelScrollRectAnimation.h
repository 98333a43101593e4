#pragma once

#include "platform/anim/AnimationCurve.h"
#include "ui/widgets/lists/ReelScrollRect.h"

namespace gannet {

// Scrolls the recycling list beside it by itself, with one wheel step in every frame.
class ReelScrollRectAnimation : public Behaviour {
public:
  // `fixedDuration` starts nothing, and `loop` is the same as `fixedVelocity`.
  enum class E_UpdateModel { fixedVelocity, fixedDuration, loop };

  void ScrollToEnd() { Play(Goal::End, -m_velocity); }
  void ScrollToTop() { Play(Goal::Top, m_velocity); }
  // The speed is in units a second, and its sign gives the direction.
  void ScrollOffSet(Vector2 v, float speed);
  void StopPlaying() { m_playing = false; }

  float m_velocity = 8;  // the wheel step towards the end or the top
  E_UpdateModel m_updateModel = E_UpdateModel::fixedVelocity;
  Ref<ReelScrollRect> m_reelScrollRect;

  // Templates may store these two; nothing reads them.
  AnimationCurve m_curve;
  float m_duration = 1;

protected:
  void Update() override;

private:
  enum class Goal { End, Top, Offset };

  void Play(Goal goal, float step);
  bool HasArrived(ReelScrollRect& list);

  Goal mGoal = Goal::End;
  Vector2 scrollOffset{0, 0};  // what is left of it
  float scrollSpeed = 0;
  std::shared_ptr<PointerEventData> m_pointerEventData = std::make_shared<PointerEventData>();
  bool m_playing = false;
};

}  // namespace gannet
