/*
 * Finds types by reflection, locates mount points on a model, and makes marked scene objects for
 * previews.
 */
#include "skills/model/SkillTools.h"

#include "platform/base/Console.h"
#include "platform/types/Reflection.h"
#include "skills/model/Model.h"
#include "skills/model/SEMarkObject.h"

namespace gannet::skills {

const Type* SkillTools::FindType(std::string_view typeFullName) {
  return FindTypeByFullName(typeFullName);
}

std::vector<const Type*> SkillTools::GetAllSubTypes(const Type& aBaseClass) {
  return SubclassesOf(aBaseClass);
}

Ref<Transform> SkillTools::getMountPoint(const Model* model, std::string_view path) {
  const Ref<GameObject> root = model ? model->GetModel() : nullptr;
  if (!root) {
    return nullptr;
  }
  const Ref<Transform> child = root->GetTransform().Find(path);
  // A path that matches no child falls back to the root, so null means only that there is no model
  // or no object behind it.
  return child ? child.Get() : &root->GetTransform();
}

Ref<GameObject> SkillTools::Instantiate(GameObject* o) {
  const Ref<GameObject> object = o ? gannet::Instantiate(*o) : Create<GameObject>();
  if (o) {
    // Set explicitly, so the copy bears the source's name whatever name instantiation gives it.
    object->SetName(o->GetName());
  }
  object->AddComponent<SEMarkObject>();
  return object;
}

std::shared_ptr<MovePath> SkillTools::findPath(const Skill* /*skill*/) {
  // The skill is not looked at; `MasterMove::FindPath` takes the null as having no path.
  Console::LogError("findPath错误的技能类型,需要目标或者位置型技能");
  return nullptr;
}

}  // namespace gannet::skills
