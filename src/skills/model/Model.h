#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/types/Object.h"
#include "skills/editor/SKBindPointConfig.h"
#include "skills/math/Vector.h"

namespace gannet {
class GameObject;
class Transform;
}  // namespace gannet

namespace gannet::skills {

// An actor's visual, owned by its Player. This base shows nothing: a host overrides the hooks.
class Model : public Bindable {
public:
  virtual std::string GetModelName() const { return modelName; }
  virtual bool IsValid() const { return false; }
  virtual void Create(std::string_view res) { modelName = res; }
  virtual void Clear() {}

  virtual void PlayBaseAnimation(std::string_view name) {
    StopAllAnimation();
    PlayAnimation(name, 0, 0);
  }
  virtual void PlayAnimation(std::string_view /*name*/, int /*layer*/, float /*crossTime*/) {}
  virtual void StopAnimation(std::string_view /*name*/) {}
  virtual void StopAllAnimation() {}
  virtual void FadeOutAnimation(float /*crossTime*/) {}
  // Sets an animation to its local time `t`.
  virtual void UpdateAniTime(std::string_view /*name*/, float /*t*/) {}

  virtual Vector3 GetPosition() const { return {}; }
  virtual Vector3 GetForward() const { return Vector3::forward; }
  virtual Vector3 GetScale() const { return Vector3::one; }
  virtual void SetPosition(Vector3 /*v*/) {}
  virtual void SetForward(Vector3 /*f*/) {}
  virtual void SetScale(Vector3 /*s*/) {}

  virtual Ref<GameObject> GetModel() const { return {}; }
  virtual Vector3 GetSubPosition(std::string_view /*path*/) const { return {}; }
  virtual Vector3 GetSubPosition(int /*index*/) const { return {}; }
  virtual void Update(float /*time*/) {}
  virtual std::vector<std::string> GetAnimationNameList() const { return {}; }
  virtual float GetAnimationLength(std::string_view /*name*/) const { return 0; }

  virtual std::vector<Ref<Transform>> GetModelBindPointsList() const {
    return std::vector<Ref<Transform>>(1);
  }
  virtual std::vector<SKBindPointsInfo> GetModelBindInfoList() const { return {}; }
  virtual Ref<Transform> GetBindObjByIndex(int /*index*/) const { return {}; }
  virtual std::vector<std::string> GetModelBindNameList() const { return {}; }
  virtual std::shared_ptr<Model> clone() const { return nullptr; }
  virtual SKBindPointsInfo getBindInfoByTransPath(std::string_view /*transpath*/) const {
    return {};
  }
  virtual int getBindOrderByIndex(int /*index*/) const { return 0; }
  virtual Ref<Transform> getObjByOrder(int /*order*/) const { return {}; }

  std::string modelName;
};

}  // namespace gannet::skills
