#pragma once

#include <string>
#include <string_view>

#include "skills/model/SkillTools.h"

namespace gannet::skills {

class Player;
class Sound;

// The description of a visual effect and, through the hooks that a host overrides, its live
// instance. The keyframe, skill object or buff that plays it owns it.
class Effect : public Bindable {
public:
  virtual bool IsValid() const { return false; }
  virtual void Create(std::string_view /*res*/) {}
  virtual void Clear() {}
  virtual void SetPosition(Vector3 /*pos*/) {}
  virtual void SetForward(Vector3 /*f*/) {}
  virtual void SetScale(Vector3 /*s*/) {}
  virtual void Mount(Model& /*model*/) {}
  virtual void SetModelScal(Vector3 /*s*/) {}
  virtual void Play() {}
  virtual void Stop() {}
  virtual void Update(float /*time*/) {}
  virtual void CheckLife() {}
  virtual Ref<GameObject> GetGameObject() const { return {}; }
  // Every kind must bring its own: this one logs an error and gives null.
  virtual std::shared_ptr<Effect> Clone() const;

  void SetExtensition(std::string_view s) { extensition = s; }
  // Nothing happens without the actor or its model.
  void MountOn(const Player* actor);

  std::string resName;
  std::string bundleName;
  Vector3 offset;
  Vector3 rot;
  Vector3 scale = Vector3::one;
  bool inheritModelScale = false;
  Vector3 modelScale = Vector3::one;
  bool isMount = false;
  bool isFaceToMaster = false;
  float life = 10;
  std::string mountPath;
  int index = 1;
  // The bind point that a link attaches to.
  int order = 0;
  int specialEffectAdded = 0;
  std::string extensition;
  std::shared_ptr<Sound> sound;
  bool needSound = false;
  bool isFollowPathDir = false;
};

using EffectList = std::vector<std::shared_ptr<Effect>>;

// Plays its own copy of an effect until it is cleared. Make one with `SkillTools::Start`.
class InstanceEffectObject : public updateInterface {
public:
  InstanceEffectObject(const Effect& e, Vector3 pos, Vector3 forward) {
    Begin(e, pos, forward, nullptr);
  }
  InstanceEffectObject(const Effect& e, const Player& target);

  bool update(float dt) override;
  void clear() override;
  void SetForward(Vector3 forward);

  // Null when the effect gave no copy, and once cleared.
  std::shared_ptr<Effect> effect;
  float time = 0;

private:
  void Begin(const Effect& original, Vector3 position, Vector3 forward, const Player* wearer);
};

}  // namespace gannet::skills
