#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace gannet::skills {

// A key of a cubic Hermite curve together with the segment that starts at it. `Key` is the
// concrete key type and `T` its value type. The coefficients are a cache: they go stale when a
// key is edited, until the segment is calculated again.
template <class Key, class T>
struct HermiteKey {
  // The segment's cubic, in the curve's own time.
  T Evaluate(float t) const { return a * (t * t * t) + b * (t * t) + c * t + d; }

  // A copy that belongs to no curve.
  std::shared_ptr<Key> Clone() const {
    auto copy = std::make_shared<Key>(static_cast<const Key&>(*this));
    copy->Detach();
    return copy;
  }

  void Detach() {
    _prev.reset();
    _next.reset();
  }

  float time = 0;
  T value{};
  T outTangent{};
  T inTangent{};
  T a{}, b{}, c{}, d{};
  std::weak_ptr<Key> _prev;
  std::weak_ptr<Key> _next;

protected:
  // Fits the cubic with value y0 and slope m0 at this key's time, y1 and m1 at t1.
  void Fit(float t1, T y0, T y1, T m0, T m1) {
    const float t0 = time;
    const float cube = (t0 - t1) * (t0 - t1) * (t0 - t1);
    if (cube == 0) {
      // Keys at one time make a step.
      a = b = c = T{};
      d = y1;
      return;
    }
    const float s0 = t0 * t0;
    const float s1 = t1 * t1;
    a = (2 * (y1 - y0) + (t0 - t1) * (m0 + m1)) / cube;
    b = (3 * (y0 - y1) * (t0 + t1) + m0 * (2 * s1 - s0 - t0 * t1) + m1 * (s1 + t0 * t1 - 2 * s0)) /
        cube;
    c = (6 * t0 * t1 * (y1 - y0) + m0 * (2 * s0 * t1 - s1 * t1 - t0 * s1) +
         m1 * (s0 * t1 + s0 * t0 - 2 * t0 * s1)) /
        cube;
    d = (y0 * (3 * t0 * s1 - s1 * t1) + y1 * (s0 * t0 - 3 * s0 * t1) +
         m0 * (t0 * s1 * t1 - s0 * s1) + m1 * (s0 * s1 - s0 * t0 * t1)) /
        cube;
  }
};

// What Curve and CurveVector3 share: a list of keys in time order, each linked to its neighbours.
// The curve owns its keys; an editor may hold on to one.
template <class Key>
class KeyChain {
public:
  using KeyPtr = std::shared_ptr<Key>;
  using ValueType = decltype(Key::value);

  KeyChain() = default;
  KeyChain(const KeyChain&) = delete;
  KeyChain& operator=(const KeyChain&) = delete;

  // Beyond the ends the first and last segments are extended. No keys give zero.
  ValueType Evaluate(float t) const {
    if (keyframes.empty()) {
      return {};
    }
    Key* key = keyframes.front().get();
    for (size_t i = 0; i + 1 < keyframes.size() && !(keyframes[i]->time > t); ++i) {
      key = keyframes[i].get();
    }
    if (updateRealtime) {
      key->CalculateABCD();
    }
    return key->Evaluate(t);
  }

  // A key that is not in the list is ignored.
  void deleteKey(const KeyPtr& key) {
    const auto place = std::ranges::find(keyframes, key);
    if (place == keyframes.end()) {
      return;
    }
    const KeyPtr previous = key->_prev.lock();
    Link(previous, key->_next.lock());
    if (previous) {
      previous->CalculateABCD();
    }
    keyframes.erase(place);
  }

  // Calculates the segment at every evaluation, for a curve whose keys are being edited.
  bool updateRealtime = false;
  std::vector<KeyPtr> keyframes;

protected:
  ~KeyChain() = default;

  // Both create an empty key when given none.
  KeyPtr Append(KeyPtr key) { return Insert(keyframes.size(), std::move(key)); }

  KeyPtr InsertByTime(float t, KeyPtr key) {
    const auto later =
        std::ranges::find_if(keyframes, [t](const KeyPtr& k) { return k->time > t; });
    key = Insert(later - keyframes.begin(), std::move(key));
    CalculateSegmentBefore(*key);
    key->CalculateABCD();
    return key;
  }

  static void CalculateSegmentBefore(const Key& key) {
    if (const KeyPtr previous = key._prev.lock()) {
      previous->CalculateABCD();
    }
  }

private:
  KeyPtr Insert(size_t index, KeyPtr key) {
    if (!key) {
      key = std::make_shared<Key>();
    }
    Link(index > 0 ? keyframes[index - 1] : nullptr, key);
    Link(key, index < keyframes.size() ? keyframes[index] : nullptr);
    keyframes.insert(keyframes.begin() + index, key);
    return key;
  }

  static void Link(const KeyPtr& first, const KeyPtr& second) {
    if (first) {
      first->_next = second;
    }
    if (second) {
      second->_prev = first;
    }
  }
};

}  // namespace gannet::skills
