#pragma once

#include "platform/base/Color.h"
#include "platform/scene/Behaviour.h"

namespace gannet {

class Camera;

// A value of a volume component. It takes part in blending only while it is overridden. A template
// may give the bare value, which overrides it.
template <class T>
struct VolumeParameter {
  void Override(const T& newValue) {
    value = newValue;
    overrideState = true;
  }

  // Numbers and colours move part of the way; anything else is taken over.
  void BlendTowards(const VolumeParameter& other, float weight) {
    if (!other.overrideState) {
      return;
    }
    if constexpr (std::is_same_v<T, float> || std::is_same_v<T, Color>) {
      Override(Lerp(value, other.value, weight));
    } else {
      Override(other.value);
    }
  }

  T value{};
  bool overrideState = false;
};

// The settings of one effect. A subclass has VolumeParameter members, and a function
// `void BlendTowards(const Subclass& other, float weight)` that blends each of them.
class VolumeComponent : public Bindable {
public:
  bool active = true;
};

// The effects of a volume. Volumes may share one.
class VolumeProfile final : public Asset {
public:
  // The first component of the class, or null.
  template <class T>
  std::shared_ptr<T> TryGet() const {
    for (const std::shared_ptr<VolumeComponent>& component : components) {
      if (auto found = std::dynamic_pointer_cast<T>(component)) {
        return found;
      }
    }
    return nullptr;
  }

  std::vector<std::shared_ptr<VolumeComponent>> components;
};

// Applies a profile to the cameras whose volume layer mask has its object's layer: everywhere, or
// inside a box and fading out over `blendDistance` around it.
class Volume final : public Behaviour {
public:
  // The effect's defaults with the camera's volumes blended over them, lowest priority first.
  template <class T>
  static T Blend(const Camera& camera) {
    T result;
    for (const Volume* volume : ByPriority()) {
      const float weight = volume->WeightFor(camera);
      const std::shared_ptr<T> settings = weight > 0 ? volume->profile->TryGet<T>() : nullptr;
      if (settings && settings->active) {
        result.BlendTowards(*settings, weight);
      }
    }
    return result;
  }

  Ref<VolumeProfile> profile;
  float weight = 1;
  float priority = 0;
  bool isGlobal = true;
  Vector3 size{1};
  float blendDistance = 0;

private:
  static const std::vector<Volume*>& ByPriority();
  // 0 without a profile.
  float WeightFor(const Camera& camera) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace gannet
