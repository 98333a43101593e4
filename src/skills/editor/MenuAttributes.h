#pragma once

#include <array>
#include <string>

#include "core/editor/Attribute.h"

namespace gannet::skills {

// Marks a class of the skill editor as the editor of the objects of another.
class ObjectEditorsAttribute : public Attribute {
public:
  explicit ObjectEditorsAttribute(const Type* type) : targetType(type) {}

  const Type* TargetType() const { return targetType; }

private:
  const Type* targetType;
};

// Offers a class in the skill editor's creation menus. A "/" in the name opens a submenu.
class CustomMenuAttribute : public ObjectEditorsAttribute {
public:
  CustomMenuAttribute(std::string name, const Type* type, bool target = true, bool pos = true,
                      bool dir = true, bool self = true)
      : ObjectEditorsAttribute(type), fliterType{target, pos, dir, self}, name(std::move(name)) {}
  explicit CustomMenuAttribute(std::string name, bool isSkillAction = false)
      : ObjectEditorsAttribute(nullptr), isSkillAction(isSkillAction), name(std::move(name)) {}
  CustomMenuAttribute(std::string name, bool target, bool pos, bool dir, bool self)
      : CustomMenuAttribute(std::move(name), nullptr, target, pos, dir, self) {}
  explicit CustomMenuAttribute(const Type* type, bool target = true, bool pos = true,
                               bool dir = true, bool self = true)
      : CustomMenuAttribute(std::string(), type, target, pos, dir, self) {}

  const std::string& Name() const { return name; }
  bool IsSkillAction() const { return isSkillAction; }

  // Whether it is offered for each e_SKILL_SPELL_CONDITION_TYPE.
  std::array<bool, 4> fliterType{true, true, true, true};

private:
  bool isSkillAction = false;
  std::string name;
};

}  // namespace gannet::skills
