#pragma once

#include "platform/render/materials/Material.h"
#include "platform/scene/Behaviour.h"

namespace gannet {

// Moves an object along Z and snaps it back to its start after a set distance, behind a curtain of
// fog particles that fades in over the last tenth of each lap.
class ZLoopWorld final : public Behaviour {
public:
  using OnLoop = Action;

  // Takes the fog of the ship below this object, if it is there by now.
  void BindFog();
  void UnBindFog() { _fogMat = nullptr; }
  void FogAlwaysShow(bool b);

  Ref<GameObject> moveObject;
  float resetValue = 0;  // the length of a lap
  float initValue = 0;   // the Z at which it starts
  float moveSpeed = 0;
  OnLoop onLoop;

private:
  void Awake() override;
  void Update() override;
  void FadeFogForLap(bool visible);
  void FadeFog(bool visible, float seconds);
  void HideFog();

  Ref<Material> _fogMat;
  Ref<GameObject> _fogObj;
  Color _color_visible = Color::WHITE;
  Color _color_invisible = Color::WHITE.WithAlpha(0);
  bool _transform = false;  // the fog has been faded in for the coming snap
  bool _alwaysShow = false;
};

}  // namespace gannet
