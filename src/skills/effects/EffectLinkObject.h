#pragma once

#include <array>

#include "skills/effects/Effect.h"

namespace gannet {
class XLinkLineRender;
}

namespace gannet::skills {

class MoveSObject;

// A line from the caster to the target or to a skill object, with an effect at either end. It owns
// its three effects, any of which may be missing. Without both anchors the line is left as it is.
class EffectLinkObject : public Effect {
public:
  // Values of `linkType`.
  static constexpr int LINK_TO_TARGET = 3;
  static constexpr int LINK_TO_OBJECT = 4;

  bool IsValid() const override { return true; }
  // Each part is made from its own `resName`.
  void Create(std::string_view res) override;
  void Clear() override;
  void Mount(Model& model) override;
  void Play() override;
  void Stop() override;
  void Update(float time) override;
  void CheckLife() override;
  // The fields of Effect are not copied.
  std::shared_ptr<Effect> Clone() const override;

  // The anchors are the models' bind points of the line effect's `order`.
  void SetLinkTargetMount(const Model* masterModel, const Model* targetModel);
  void SetLinkSObjectMount(const Model* masterModel, std::weak_ptr<MoveSObject> s);

  std::shared_ptr<Effect> startEffect;
  std::shared_ptr<Effect> endEffect;
  std::shared_ptr<Effect> lineEffect;
  int linkType = 0;
  bool scaled = false;
  bool breakBySkill = false;
  bool isShootChain = false;
  float duration = 5;
  float density = 0.2f;
  float chainStartTime = 0.1f;
  float chainEndTime = 0.1f;
  float uvSpeed = 8;
  // The seconds in which the line grows to its full length.
  float lineTime = 0.5f;

private:
  std::array<std::shared_ptr<Effect>, 3> Parts() const {
    return {startEffect, endEffect, lineEffect};
  }
  Ref<Transform> AnchorOn(const Model* model) const;
  void AttachLines();
  void FollowObject();

  std::vector<Ref<XLinkLineRender>> xLinkLineRender;
  Ref<Transform> masterTf;
  Ref<Transform> targetTf;
  std::weak_ptr<MoveSObject> sObject;
  float prevTime = 0;
};

}  // namespace gannet::skills
