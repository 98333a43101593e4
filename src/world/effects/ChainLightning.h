#pragma once

#include "platform/render/renderers/LineRenderer.h"

namespace gannet {

// A line that grows from its start to its end, holds, and then draws its tail in towards the end.
// It drives the line renderer of its object, and that one's shared material.
class effect_ChainLightning final : public Behaviour {
public:
  Vector3 startPos{0};
  Vector3 endPos{0};
  float density = 0.2f;  // texture repeats to a unit of length
  float startTime = 1;
  float lineTime = 3;
  float endTime = 1;
  float uvSpeed = 8;

  void ChainStart();
  void ChainUpdate(float dt);

private:
  void OnEnable() override { ChainStart(); }
  void Start() override { ChainStart(); }
  void Update() override { ChainUpdate(Time::DeltaTime()); }
  void Grow(float progress);
  void Retract(float progress);
  void SetVisibleLength(float length);

  Ref<LineRenderer> mLineRender;
  Ref<Material> mMat;
  Vector3 prevStartPos{0};
  float currTime = 0;
};

}  // namespace gannet
