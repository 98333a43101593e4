#pragma once

#include "platform/scene/GameObject.h"

namespace gannet {

// A scene file. It owns the template whose children are the scene's root objects.
class SceneAsset : public Asset {
public:
  static constexpr std::string_view SUFFIX = ".scene.json";

  explicit SceneAsset(Ref<GameObject> holder) : mHolder(std::move(holder)) {}

  const Ref<GameObject>& GetHolder() const { return mHolder; }

private:
  void OnDestroy() override { DestroyImmediate(mHolder); }

  Ref<GameObject> mHolder;
};

}  // namespace gannet
