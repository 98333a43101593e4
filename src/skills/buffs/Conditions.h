#pragma once

#include "platform/types/Value.h"
#include "skills/model/Skill.h"

namespace gannet::skills {

// Decides whether a skill effect applies. Whatever it guards owns it. This base always passes.
class Condition : public Bindable {
public:
  virtual bool check(ISkillObject* /*skill*/, Player* /*target*/, Args /*ps*/) { return true; }
  // Null for a kind without a copy, which a copied group then lacks.
  virtual std::shared_ptr<Condition> clone() const { return nullptr; }
  virtual void resetState() {}
};

// Passes unless an operand fails. The operands get no parameters.
class AndCondition : public Condition {
public:
  bool check(ISkillObject* skill, Player* target, Args ps) override;
  std::shared_ptr<Condition> clone() const override {
    return CopyTo(std::make_shared<AndCondition>());
  }
  void resetState() override;

  std::shared_ptr<Condition> L;
  std::shared_ptr<Condition> R;

protected:
  std::shared_ptr<Condition> CopyTo(std::shared_ptr<AndCondition> copy) const;
};

// Fails unless an operand passes.
class OrCondition : public AndCondition {
public:
  bool check(ISkillObject* skill, Player* target, Args ps) override;
  std::shared_ptr<Condition> clone() const override {
    return CopyTo(std::make_shared<OrCondition>());
  }
};

// Passes when all do. Every one is asked, even after a failure.
class ListCondition : public Condition {
public:
  bool check(ISkillObject* skill, Player* target, Args ps) override;
  std::shared_ptr<Condition> clone() const override;
  void resetState() override;

  std::vector<std::shared_ptr<Condition>> conditions;
};

// Passes once a subclass has counted a hit.
class TriggerCondition : public Condition {
public:
  bool check(ISkillObject*, Player*, Args) override { return hitCount > 0; }
  void resetState() override { hitCount = 0; }

protected:
  int hitCount = 0;
};

// Described by its schema, for the server to decide: in a preview it fails.
class CustomCondition : public Condition {
public:
  CustomCondition();

  bool check(ISkillObject*, Player*, Args) override { return false; }
  std::shared_ptr<Condition> clone() const override;

  std::shared_ptr<DynamicProperty> dynamicProperty;
};

class RuntimeCondition : public Condition {
public:
  bool check(ISkillObject*, Player*, Args) override { return false; }
};

}  // namespace gannet::skills
