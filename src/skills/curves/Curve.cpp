/*
 * Builds, copies and edits scalar curves key by key. Each key holds the cubic for the segment that
 * starts at it, and a change to a key's value or scale leaves that cubic as it was. So after such
 * edits or an import, CalculateAll has to run before Evaluate unless updateRealtime is set.
 */
#include "skills/curves/Curve.h"

#include "platform/anim/AnimationCurve.h"

namespace gannet::skills {

ScalarCurveKey::ScalarCurveKey(float time, float value, float inTangent, float outTangent) {
  this->time = time;
  this->value = value;
  this->inTangent = inTangent;
  this->outTangent = outTangent;
}

ScalarCurveKey::ScalarCurveKey(const Keyframe& key, float normalizeTime)
    : ScalarCurveKey(key.time / normalizeTime, key.value, key.inTangent, key.outTangent) {}

void ScalarCurveKey::CalculateABCD() {
  const auto next = _next.lock();
  if (!next) {
    return;
  }
  // The curve's two ends ignore scale and inner values take it: values 1, 2 and 3 with scale 10
  // give one segment from 1 to 20 and one from 20 to 3. Neighbouring keys need the same scale for
  // their segments to meet, which SetScale ensures.
  const float from = _prev.expired() ? value : value * scale;
  const float to = next->_next.expired() ? next->value : next->value * scale;
  Fit(next->time, from, to, outTangent * scale, next->inTangent * scale);
}

// HermiteKey::Clone calls this through the concrete key type, so a copy loses its parent as well
// as its neighbours.
void ScalarCurveKey::Detach() {
  HermiteKey::Detach();
  _parent.reset();
}

std::shared_ptr<Curve> Curve::Create(const std::vector<KeyPtr>& keys) {
  auto curve = std::make_shared<Curve>();
  for (const KeyPtr& key : keys) {
    curve->addKey(key, true);
  }
  return curve;
}

void Curve::addKey(KeyPtr key, bool calculate) {
  key = Append(std::move(key));
  key->_parent = weak_from_this();
  if (calculate) {
    CalculateSegmentBefore(*key);
  }
}

Curve::KeyPtr Curve::addKey(float t, KeyPtr key) {
  key = InsertByTime(t, std::move(key));
  key->_parent = weak_from_this();
  return key;
}

void Curve::CalculateAll() {
  for (const KeyPtr& key : keyframes) {
    key->CalculateABCD();
  }
}

std::shared_ptr<Curve> Curve::Clone() const {
  auto copy = Create();
  copy->updateRealtime = updateRealtime;
  for (const KeyPtr& key : keyframes) {
    // The copied key brings its coefficients along, so there is nothing to calculate.
    copy->addKey(key->Clone(), false);
  }
  return copy;
}

void Curve::SetStartValue(float value) {
  if (!keyframes.empty()) {
    keyframes.front()->value = value;
  }
}

void Curve::SetEndValue(float value) {
  if (!keyframes.empty()) {
    keyframes.back()->value = value;
  }
}

void Curve::SetScale(float scale) {
  for (const KeyPtr& key : keyframes) {
    key->scale = scale;
  }
}

std::vector<Keyframe> Curve::toAnimationCurveKey() const {
  std::vector<Keyframe> keys;
  for (const KeyPtr& key : keyframes) {
    keys.push_back({key->time, key->value, key->inTangent, key->outTangent});
  }
  return keys;
}

void Curve::fromAnimationCurveKey(std::span<const Keyframe> keys, float normalizeTime) {
  keyframes.clear();
  for (const Keyframe& key : keys) {
    addKey(std::make_shared<CurveKeyframe>(key, normalizeTime), false);
  }
}

}  // namespace gannet::skills
