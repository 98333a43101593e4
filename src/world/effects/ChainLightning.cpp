/*
 * Animates a two-point line on a single clock: it grows, holds and then retracts. ChainStart
 * rewinds the clock and fetches the renderer and material, and ChainUpdate picks the phase each
 * frame. The line's end points and the material's scale are set from the same visible length.
 */
#include "world/effects/ChainLightning.h"

namespace gannet {

void effect_ChainLightning::ChainStart() {
  constexpr float SHORTEST = std::numeric_limits<float>::denorm_min();
  currTime = 0;
  density = Clamp(density, 0.1f, 1);
  // Keeps the divisor above zero; otherwise a first step with no elapsed time would compute 0/0.
  startTime = std::max(SHORTEST, startTime);
  endTime = std::max(SHORTEST, endTime);
  mLineRender = GetComponent<LineRenderer>();
  if (!mLineRender) {
    return;
  }
  mLineRender->SetPositionCount(2);
  mMat = mLineRender->GetSharedMaterial();
  if (mMat) {
    mMat->SetFloat("_Speed", uvSpeed);
  }
}

void effect_ChainLightning::ChainUpdate(float dt) {
  currTime += dt;
  if (!mLineRender) {
    return;
  }
  const bool isShown = currTime <= startTime + lineTime + endTime;
  // Zero points hide a finished line. With times 1, 3 and 1 that is after 5 seconds.
  mLineRender->SetPositionCount(isShown ? 2 : 0);
  // Also covers the hold: progress is clamped to 1, so the full line keeps following its end
  // points.
  if (currTime <= startTime + lineTime) {
    Grow(Clamp01(currTime / startTime));
  } else if (isShown) {
    Retract(Clamp01((currTime - startTime - lineTime) / endTime));
  }
}

void effect_ChainLightning::Grow(float progress) {
  const float length = Distance(startPos, endPos) * progress;
  mLineRender->SetPosition(0, startPos);
  mLineRender->SetPosition(1, startPos + Normalized(endPos - startPos) * length);
  SetVisibleLength(length);
  // Retract starts from this point, so moving startPos later does not shift the tail.
  prevStartPos = startPos;
}

void effect_ChainLightning::Retract(float progress) {
  const float whole = Distance(prevStartPos, endPos);
  const float gone = whole * progress;
  mLineRender->SetPosition(0, prevStartPos + Normalized(endPos - prevStartPos) * gone);
  SetVisibleLength(whole - gone);
}

void effect_ChainLightning::SetVisibleLength(float length) {
  static const PropertyId X_SCALE = "_XScale";
  if (mMat) {
    mMat->SetFloat(X_SCALE, length * density);
  }
}

}  // namespace gannet
