#pragma once

#include "ui/core/effects/UIEffect.h"
#include "ui/core/nodes/DynamicResNode.h"

namespace gannet {

// Makes a copy of a template below itself, which the nearest effect then sorts. A synchronous load
// keeps the copy that it has, whatever its name.
class UIEffectNode : public DynamicResNode<UIEffect, GameObject> {
public:
  using OnLoadCall = Callback<void(GameObject* instance)>;

  // It hears of every new copy, or null, and at once of the present one.
  void SetLoadedCallback(OnLoadCall call);
  void UnLoad() override;

  OnLoadCall onLoadCall;
  Ref<GameObject> saveObject;

protected:
  UIEffect* CheckDest() override;
  bool CheckRes(std::string_view) override { return saveObject && HasHandle(); }
  void OnLoad(GameObject* res) override;

private:
  void MakeInstance(GameObject& source);
};

}  // namespace gannet
