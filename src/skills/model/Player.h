#pragma once

#include <optional>

#include "skills/model/Model.h"
#include "skills/model/SkillTools.h"
#include "skills/shapes/Block.h"

namespace gannet::skills {

// An actor of a preview: the caster or a target. The host and the skill own it, and it owns its
// model. Without a model, whatever would show something does nothing.
class Player : public Bindable {
public:
  static constexpr std::string_view IDLE_ANIMATION = "battlewait";
  // The animation layers above the idle one.
  static constexpr int ACTION_LAYER = 1;
  static constexpr int UPPER_BODY_LAYER = 2;

  // Makes the model anew, under another name if one is given, and the target's too.
  virtual void ChangeModel(std::optional<std::string_view> resName);
  virtual void PlayBaseAnimation(std::string_view name);
  virtual void PlayAnimation(std::string_view name, int layer, float crossTime);
  virtual void Clear();
  // The copy aims at a copy of the target, which it keeps alive.
  virtual std::shared_ptr<Player> clone() const;

  void StopAnimation(std::string_view name);
  void FadeOutAnimation(float t);
  void UpdateAniTime(std::string_view name, float t);
  void Update(float time, float dt);

  // While anything holds the animation, `Update` does not drive the idle one.
  void UseAniTime() { ++useAniTime; }
  void UnUseAniTime();
  void ResetAniTime();

  void OnPlay() {}
  // Goes back to the `src_` pose.
  void OnStop();

  Vector3 GetPosition() const { return _position; }
  Vector3 GetForward() const { return _forward; }
  Vector3 GetScale() const { return _scale; }
  void SetPosition(Vector3 position);
  void SetForward(Vector3 forward);
  void SetScale(Vector3 scale);

  float GetRadius() const { return _block.radius; }
  void SetRadius(float radius) { _block.radius = radius; }
  // The body's shape, placed where the model is.
  CircleBlock& getBlock();

  bool IsEnemy(const Player* /*other*/) const { return true; }
  bool IsTeamer(const Player* /*other*/) const { return true; }

  // Not owned, since actors may aim at each other.
  std::weak_ptr<Player> target;
  Vector3 targetPosition;
  Vector3 targetDir;
  Vector3 src_position;
  Vector3 src_forward;
  Vector3 src_scale;
  std::string modelName;
  std::shared_ptr<Model> model;
  float aniTime = 0;
  int useAniTime = 0;

protected:
  // Everything that a clone takes but the scale.
  void CopyTo(const std::shared_ptr<Player>& copy) const;

private:
  template <class Operation>
  void PassToTarget(Operation operation);

  Vector3 _position;
  Vector3 _forward;
  Vector3 _scale = Vector3::one;
  CircleBlock _block{1};
  std::shared_ptr<Player> mClonedTarget;

  // These end a walk along targets that comes back to this actor.
  bool mPassingOn = false;
  mutable std::shared_ptr<Player> mUnfinishedCopy;
};

inline const Model* ModelOf(const Player* actor) {
  return actor ? actor->model.get() : nullptr;
}

// An actor that steps its own idle animation. `SkillTools::alwaysUpdateList` shares it from
// `ChangeModel` until `Clear`.
class InstancePlayer : public Player, public updateInterface {
public:
  void ChangeModel(std::optional<std::string_view> resName) override;
  void PlayBaseAnimation(std::string_view name) override;
  void PlayAnimation(std::string_view name, int layer, float crossTime) override;
  void Clear() override;
  // The copy is not scaled.
  std::shared_ptr<Player> clone() const override;

  bool update(float dt) override;
  void clear() override {}

  float time = 0;
};

}  // namespace gannet::skills
