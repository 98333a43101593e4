/*
 * Plays, times and stops an animation that fills one layer or splits into two: with `b` set,
 * `full` goes to layer 2 and `down` to layer 1; otherwise `full` takes layer 1 alone.
 */
#include "skills/model/AnimationPart.h"

#include "skills/model/Player.h"

namespace gannet::skills {

void AnimationPart::Play(Player& actor, float crossTime) const {
  actor.PlayAnimation(full, b ? Player::UPPER_BODY_LAYER : Player::ACTION_LAYER, crossTime);
  if (b) {
    actor.PlayAnimation(down, Player::ACTION_LAYER, crossTime);
  }
}

void AnimationPart::SetTime(Player& actor, float time) const {
  actor.UpdateAniTime(full, time);
  actor.UpdateAniTime(down, time);
}

void AnimationPart::Stop(Player& actor) const {
  actor.StopAnimation(full);
  if (!b) {
    actor.StopAnimation(down);
  }
}

}  // namespace gannet::skills
