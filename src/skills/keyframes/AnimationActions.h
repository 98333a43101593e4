#pragma once

#include <optional>
#include <vector>

#include "skills/model/AnimationPart.h"
#include "skills/timeline/SkillKeyframe.h"

// The keyframes that animate the caster. Each keeps its animations at the keyframe's own time.

namespace gannet::skills {

// One animation, faded in and out over `crossTime`.
class AnimationAction : public KeyframeOf<SkillKeyframe::E_Type::WholeAnimation> {
public:
  // Values of `fadeType`; any other fades both ways.
  static constexpr int NO_FADE_OUT = 1;
  static constexpr int NO_FADE_IN = 2;

  std::string getDisplayName() const override { return Labelled("动作 : " + aniName); }
  std::string getShortName() const override { return "动"; }
  void action() override;
  void stop() override;
  void update(float time) override;
  std::shared_ptr<SkillKeyframe> clone() const override;

  std::string aniName;
  bool canOverrideMoveAni = false;
  int fadeType = 0;
  float crossTime = 0.2f;
  bool needAdapDis = false;
  int baseHexDis = 1;
  // Played in place of `aniName` unless it is empty.
  std::string newAnim;

private:
  const std::string& ChosenAnimation() const { return newAnim.empty() ? aniName : newAnim; }

  // The editor may change the names while it plays.
  std::optional<std::string> mPlayed;
  bool fadeOut = false;
};

// One of several animations, chosen anew at each start. It holds the idle animation off.
class RandomAnimationAction : public KeyframeOf<SkillKeyframe::E_Type::RandomAnimation> {
public:
  using aniPart = AnimationPart;

  std::string getDisplayName() const override {
    return Labelled("动作 : " + std::to_string(aniName.size()));
  }
  std::string getShortName() const override { return "随机动"; }
  void action() override;
  void stop() override;
  void clear() override;
  void update(float time) override;
  std::shared_ptr<SkillKeyframe> clone() const override;

  std::vector<std::shared_ptr<aniPart>> aniName;
  float crossTime = 0.2f;

private:
  std::shared_ptr<aniPart> current;
  // A span entered again without being left, as after a jump over all of it, holds only once.
  bool mHoldsAnimation = false;
};

// An animation for each half of the body. It holds the idle animation off.
class UpDownAnimationAction : public KeyframeOf<SkillKeyframe::E_Type::UpDownAnimation> {
public:
  std::string getDisplayName() const override {
    return Labelled("动作 : " + upAniName + "+" + downAniName);
  }
  std::string getShortName() const override { return "动"; }
  void action() override;
  void stop() override;
  void clear() override;
  void update(float time) override;
  std::shared_ptr<SkillKeyframe> clone() const override;

  std::string upAniName;
  std::string downAniName;
  float crossTime = 0.2f;

private:
  // As in `RandomAnimationAction`.
  bool mHoldsAnimation = false;
};

}  // namespace gannet::skills
