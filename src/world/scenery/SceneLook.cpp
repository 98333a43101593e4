/*
 * Passes scene settings on to rendering: a world bend through global shader state, and animated
 * bloom values through a volume's profile.
 */
#include "world/scenery/SceneLook.h"

#include "platform/render/materials/PropertySheet.h"
#include "platform/render/materials/Shader.h"
#include "platform/render/volumes/Bloom.h"

namespace gannet {
namespace {

constexpr std::string_view BEND_KEYWORD = "_BEND_ON";

void WriteChange(float value, float& last, VolumeParameter<float>& parameter) {
  // The last value moves only with a write, so a change made while the override is off is written
  // once it is on.
  if (parameter.overrideState && value != last) {
    parameter.value = last = value;
  }
}

}  // namespace

void BendWorld::OnEnable() {
  Shader::EnableKeyword(BEND_KEYWORD);
  // Sent only here, so a later change of mBend shows after the next enable.
  Shader::Globals().SetVector("_Bend", Vector4(mBend, 0));
}

void BendWorld::OnDisable() {
  Shader::DisableKeyword(BEND_KEYWORD);
}

void ControlBloom::Awake() {
  if (const Ref<Volume> volume = GetComponent<Volume>(); volume && volume->profile) {
    mBloom = volume->profile->TryGet<Bloom>();
  }
}

void ControlBloom::Update() {
  if (mBloom) {
    WriteChange(intensity, last_intensity, mBloom->intensity);
    WriteChange(threshold, last_threshold, mBloom->threshold);
  }
}

}  // namespace gannet
