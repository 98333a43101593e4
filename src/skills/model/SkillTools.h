#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/types/Object.h"
#include "skills/math/EngineVector.h"

namespace gannet {
class GameObject;
class Transform;
}  // namespace gannet

namespace gannet::skills {

class Model;
class MovePath;
class Skill;

// Something that the host steps every frame. Once cleared, it does nothing.
class updateInterface {
public:
  virtual ~updateInterface() = default;

  virtual bool update(float dt) = 0;
  virtual void clear() = 0;
};

// What the skill model shares with its host. For the host's thread only.
class SkillTools {
public:
  using UpdateList = std::vector<std::shared_ptr<updateInterface>>;

  // The model only adds to these. The host steps them, by index since a step may add to them, and
  // clears and drops the first one's instances when a preview ends.
  static inline UpdateList updateListWhenPlay;
  static inline UpdateList alwaysUpdateList;

  // Makes a preview instance and adds it to `updateListWhenPlay`.
  template <class Instance, class... A>
  static std::shared_ptr<Instance> Start(A&&... arguments) {
    const auto instance = std::make_shared<Instance>(std::forward<A>(arguments)...);
    updateListWhenPlay.push_back(instance);
    return instance;
  }

  static const Type* FindType(std::string_view typeFullName);
  static std::vector<const Type*> GetAllSubTypes(const Type& aBaseClass);

  static Vector3 fromVeskVector3(const gannet::Vector3& v) { return FromEngine(v); }
  static gannet::Vector3 toVeskVector3(Vector3 v) { return ToEngine(v); }

  // The model's child at the path, else its root; null when the model shows nothing.
  static Ref<Transform> getMountPoint(const Model* model, std::string_view path);
  // A copy under the same name, or an empty object, marked with an SEMarkObject.
  static Ref<GameObject> Instantiate(GameObject* o);
  // No kind of skill has a path to find here: it logs an error and gives null.
  static std::shared_ptr<MovePath> findPath(const Skill* skill);
};

}  // namespace gannet::skills
