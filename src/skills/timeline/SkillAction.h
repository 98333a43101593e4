#pragma once

#include <vector>

#include "skills/timeline/SkillKeyframe.h"

namespace gannet::skills {

// A timeline: keyframes that are stepped in list order. Its skill owns it through a shared pointer.
class SkillAction : public Bindable {
public:
  void Update(float time);
  void Clear();

  void AddKey(std::shared_ptr<SkillKeyframe> action, bool sort);
  void RemoveKey(std::shared_ptr<SkillKeyframe> action, bool sort);
  // The keyframe keeps its `parent`.
  void RemoveKey(int index, bool sort);
  void Sort();
  void updateDuration();

  // The copy belongs to no skill yet, and leaves out the keyframes that give no copy.
  virtual std::shared_ptr<SkillAction> clone() const {
    return CopyTo(std::make_shared<SkillAction>());
  }

  std::shared_ptr<Skill> GetAffectedSkill() const { return affectedSkill.lock(); }
  // Passes it on to every keyframe.
  void SetAffectedSkill(const std::shared_ptr<Skill>& skill);

  std::vector<std::shared_ptr<SkillKeyframe>> internalKeyframes;
  // The end of the latest keyframe.
  float duration = 0;

protected:
  std::shared_ptr<SkillAction> CopyTo(std::shared_ptr<SkillAction> copy) const;

private:
  void OnKeysChanged(bool sort);

  std::weak_ptr<Skill> affectedSkill;
};

// The timeline of the cast-up.
class SkillSingingAction : public SkillAction {
public:
  std::shared_ptr<SkillAction> clone() const override {
    return CopyTo(std::make_shared<SkillSingingAction>());
  }
};

}  // namespace gannet::skills
