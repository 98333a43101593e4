/*
 * Moves an object along z in laps, calling a script at each lap's end and then putting the object
 * back at its start. A fog, once BindFog has found it, fades in over the last tenth of a lap and
 * out after the jump, unless it is set to show always.
 */
#include "world/scenery/ZLoopWorld.h"

#include "platform/anim/tween/Tweens.h"
#include "platform/base/Console.h"
#include "platform/render/particles/ParticleSystemRenderer.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"

namespace gannet {
namespace {

constexpr std::string_view FOG_PATH = "shipFight(Clone)/shipNode/ef_fz_04_miwu(Clone)";
constexpr float LAP_FADE_SECONDS = 5;
constexpr float SWITCH_FADE_SECONDS = 3;

}  // namespace

void ZLoopWorld::BindFog() {
  const Ref<Transform> fog = _fogMat ? nullptr : GetTransform().Find(FOG_PATH);
  if (!fog) {
    return;
  }
  _fogObj = &fog->GetGameObject();
  if (const auto renderer = fog->GetComponentInChildren<ParticleSystemRenderer>(true)) {
    _fogMat = renderer->GetSharedMaterial();
  }
  if (_fogMat) {
    FogAlwaysShow(_alwaysShow);
  }
}

void ZLoopWorld::FogAlwaysShow(bool b) {
  // Kept even without a fog, so that BindFog can apply it later.
  _alwaysShow = b;
  _transform = _transform && b;
  if (!_fogMat) {
    return;
  }
  // A fade-out still running would end in HideFog and switch the fog off.
  if (b) {
    Tweens::Kill(_fogMat);
  }
  FadeFog(b, SWITCH_FADE_SECONDS);
}

void ZLoopWorld::Awake() {
  if (moveObject) {
    initValue = moveObject->GetTransform().GetPosition().z;
  }
}

void ZLoopWorld::Update() {
  if (!moveObject) {
    return;
  }
  float z = moveObject->GetTransform().GetPosition().z + moveSpeed * Time::DeltaTime();
  // From 0 with a resetValue of 100, the lap ends at 100 going forward and at -100 going back.
  const float end = moveSpeed > 0 ? initValue + resetValue : initValue - resetValue;
  if (moveSpeed > 0 ? z >= end : z <= end) {
    // A failing script must not hold the object at the lap's end, failing in every frame.
    LogExceptions(onLoop);
    FadeFogForLap(false);
    z = initValue;
  }
  // Tested again because the script called above may have destroyed the object.
  if (moveObject) {
    Transform& moved = moveObject->GetTransform();
    moved.SetPosition({moved.GetPosition().x, moved.GetPosition().y, z});
  }
  // The flag lets the fade start once a lap, not in each frame of the last tenth.
  if (std::abs(end - z) < resetValue / 10 && !_transform) {
    FadeFogForLap(true);
  }
}

void ZLoopWorld::FadeFogForLap(bool visible) {
  _transform = visible;
  if (_fogMat && !_alwaysShow) {
    FadeFog(visible, LAP_FADE_SECONDS);
  }
}

void ZLoopWorld::FadeFog(bool visible, float seconds) {
  const TweenPtr fade = Tweens::MaterialColor(*_fogMat, "_Tex_color",
                                              visible ? _color_visible : _color_invisible, seconds);
  // Hiding waits for the fade to finish, while showing must switch the object on at once for the
  // fade to be seen.
  if (!visible) {
    fade->OnComplete(MethodCallback(this, &ZLoopWorld::HideFog));
  } else if (_fogObj) {
    _fogObj->SetActive(true);
  }
}

void ZLoopWorld::HideFog() {
  if (_fogObj) {
    _fogObj->SetActive(false);
  }
}

}  // namespace gannet
