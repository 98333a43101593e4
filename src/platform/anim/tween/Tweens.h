#pragma once

#include "platform/anim/tween/Sequence.h"
#include "platform/base/Color.h"
#include "platform/base/Math.h"

namespace gannet {

class Material;
class Transform;

// Makes tweens, plays them and finds them again. Those of the UI are in platform/ui/tweens.
class Tweens {
public:
  template <class T>
  using Getter = std::type_identity_t<std::function<T()>>;
  template <class T>
  using Setter = std::type_identity_t<std::function<void(T)>>;

  // A float, Vector2, Vector3, Vector4 or Color, without a target. The accessors are called only
  // while `owner` lives; with null they always are.
  template <class T>
  static TweenPtr To(Object* owner, Getter<T> get, Setter<T> set, T end, float duration);

  // The same for a property: `Tweens::Of(group, &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha,
  // ...)`. The object is the target.
  template <class O, class Get, class Set, class T>
  static TweenPtr Of(O& object, Get get, Set set, T end, float duration) {
    const Ref<O> held = &object;
    TweenPtr tween = To<T>(
        &object, [held, get] { return std::invoke(get, *held); },
        [held, set](T value) { std::invoke(set, *held, value); }, end, duration);
    tween->SetTarget(held);
    return tween;
  }

  // The first argument is the target of each of these.
  static TweenPtr Move(Transform& transform, Vector3 end, float duration);
  static TweenPtr LocalMove(Transform& transform, Vector3 end, float duration);
  static TweenPtr Scale(Transform& transform, Vector3 end, float duration);
  // Each angle takes the shorter way round; a relative tween turns by exactly the given angles.
  static TweenPtr LocalRotate(Transform& transform, Vector3 degrees, float duration);
  // From where it is through the points, along a Catmull-Rom curve.
  static TweenPtr Path(Transform& transform, std::vector<Vector3> points, float duration,
                       int resolution = 10);
  static TweenPtr LocalPath(Transform& transform, std::vector<Vector3> points, float duration,
                            int resolution = 10);
  // `jumps` arcs of height `power` along the straight way. Its ease is linear at first.
  static TweenPtr Jump(Transform& transform, Vector3 end, float power, int jumps, float duration,
                       bool snapping = false);
  static TweenPtr LocalJump(Transform& transform, Vector3 end, float power, int jumps,
                            float duration, bool snapping = false);
  static TweenPtr MaterialColor(Material& material, std::string_view property, Color end,
                                float duration);

  static std::shared_ptr<Sequence> NewSequence();

  // Starts a tween of another class.
  static TweenPtr Add(TweenPtr tween);

  // Each acts on the tweens that have this target or id, and gives their number. Nil names none.
  static int Play(const Value& targetOrId);
  static int Pause(const Value& targetOrId);
  static int Complete(const Value& targetOrId, bool withCallbacks = true);
  static int Kill(const Value& targetOrId, bool complete = false);

  static int ActiveCount();

  // For the frame loop.
  static void AdvanceAll(float deltaTime, float unscaledDeltaTime);

private:
  template <class Operation>
  static int ForEach(const Value& targetOrId, Operation operation);
};

}  // namespace gannet
