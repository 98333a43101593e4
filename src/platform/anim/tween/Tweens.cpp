/*
 * Makes tweens and moves them on from one shared list. The makers for transforms choose a getter
 * and a setter, build the fitting kind of tween around them and pass it to Add, after which it
 * plays unless paused. ForEach carries the operations by target or id to the free tweens that
 * answer. AdvanceAll moves the playing ones, then drops those that were killed or taken into a
 * sequence, which holds and plays its own.
 */
#include "platform/anim/tween/Tweens.h"

#include "platform/anim/tween/ValueTweens.h"
#include "platform/base/Scope.h"
#include "platform/render/materials/Material.h"
#include "platform/scene/Transform.h"

namespace gannet {
namespace {

// Only `AdvanceAll` takes tweens out, so any walk by index survives its callbacks.
std::vector<TweenPtr>& Running() {
  return Immortal<std::vector<TweenPtr>>();
}

template <auto GET, auto SET, class Kind = ValueTween<Vector3>>
std::shared_ptr<Kind> Start(Transform& transform, Vector3 end, float duration) {
  // The getter and setter use this reference without a check. The transform is also the tween's
  // owner and target, and Seek ends an orphaned tween before showing it.
  const Ref<Transform> held = &transform;
  auto tween = std::make_shared<Kind>(
      &transform, [held] { return std::invoke(GET, *held); },
      [held](Vector3 value) { std::invoke(SET, *held, value); }, end, duration);
  Tweens::Add(tween)->SetTarget(held);
  // Returned as its own kind, so that StartPath and ShapeJump can set fields that Tween does not
  // have.
  return tween;
}

template <class Kind = ValueTween<Vector3>>
std::shared_ptr<Kind> StartMove(Transform& transform, Space space, Vector3 end, float duration) {
  using T = Transform;
  // Any space other than World moves the local position.
  return space == Space::World
             ? Start<&T::GetPosition, &T::SetPosition, Kind>(transform, end, duration)
             : Start<&T::GetLocalPosition, &T::SetLocalPosition, Kind>(transform, end, duration);
}

TweenPtr StartPath(Transform& transform, Space space, std::vector<Vector3> points, float duration,
                   int resolution) {
  const auto tween = StartMove<PathTween>(transform, space, Vector3(0), duration);
  // The tween is already in the list, but it is not shown before a later AdvanceAll, so its shape
  // can still be filled in.
  tween->points = std::move(points);
  tween->resolution = resolution;
  return tween;
}

TweenPtr ShapeJump(const std::shared_ptr<JumpTween>& tween, float power, int jumps, bool snapping) {
  tween->power = power;
  tween->jumps = jumps;
  // A new tween's ease is Unset, so a jump asks for Linear; the caller can still set another on
  // the result.
  tween->SetEase(Ease::Linear).SetSnapping(snapping);
  return tween;
}

}  // namespace

template <class T>
TweenPtr Tweens::To(Object* owner, Getter<T> get, Setter<T> set, T end, float duration) {
  return Add(std::make_shared<ValueTween<T>>(owner, std::move(get), std::move(set), end, duration));
}

// The body of To is in this source, so a value type must be listed here for other sources to link
// with it.
template TweenPtr Tweens::To(Object*, Getter<float>, Setter<float>, float, float);
template TweenPtr Tweens::To(Object*, Getter<Vector2>, Setter<Vector2>, Vector2, float);
template TweenPtr Tweens::To(Object*, Getter<Vector3>, Setter<Vector3>, Vector3, float);
template TweenPtr Tweens::To(Object*, Getter<Vector4>, Setter<Vector4>, Vector4, float);
template TweenPtr Tweens::To(Object*, Getter<Color>, Setter<Color>, Color, float);

TweenPtr Tweens::Move(Transform& transform, Vector3 end, float duration) {
  return StartMove(transform, Space::World, end, duration);
}

TweenPtr Tweens::LocalMove(Transform& transform, Vector3 end, float duration) {
  return StartMove(transform, Space::Self, end, duration);
}

TweenPtr Tweens::Scale(Transform& transform, Vector3 end, float duration) {
  return Start<&Transform::GetLocalScale, &Transform::SetLocalScale>(transform, end, duration);
}

TweenPtr Tweens::LocalRotate(Transform& transform, Vector3 degrees, float duration) {
  return Start<&Transform::GetLocalEulerAngles, &Transform::SetLocalEulerAngles, EulerTween>(
      transform, degrees, duration);
}

TweenPtr Tweens::Path(Transform& transform, std::vector<Vector3> points, float duration,
                      int resolution) {
  return StartPath(transform, Space::World, std::move(points), duration, resolution);
}

TweenPtr Tweens::LocalPath(Transform& transform, std::vector<Vector3> points, float duration,
                           int resolution) {
  return StartPath(transform, Space::Self, std::move(points), duration, resolution);
}

TweenPtr Tweens::Jump(Transform& transform, Vector3 end, float power, int jumps, float duration,
                      bool snapping) {
  return ShapeJump(StartMove<JumpTween>(transform, Space::World, end, duration), power, jumps,
                   snapping);
}

TweenPtr Tweens::LocalJump(Transform& transform, Vector3 end, float power, int jumps,
                           float duration, bool snapping) {
  return ShapeJump(StartMove<JumpTween>(transform, Space::Self, end, duration), power, jumps,
                   snapping);
}

TweenPtr Tweens::MaterialColor(Material& material, std::string_view property, Color end,
                               float duration) {
  // Converted once, so the reads and writes during the tween use the id and not the name.
  const PropertyId id = property;
  return Of(
      material, [id](Material& self) { return self.GetColor(id); },
      [id](Material& self, Color color) { self.SetColor(id, color); }, end, duration);
}

std::shared_ptr<Sequence> Tweens::NewSequence() {
  auto sequence = std::make_shared<Sequence>();
  // It is in the list from now on, so its steps must be added before the AdvanceAll that begins
  // it, which closes it to more.
  Add(sequence);
  return sequence;
}

TweenPtr Tweens::Add(TweenPtr tween) {
  return Running().emplace_back(std::move(tween));
}

template <class Operation>
int Tweens::ForEach(const Value& targetOrId, Operation operation) {
  // Counts the tweens that answer, even if the operation changes nothing, as when one already
  // paused is paused again.
  int found = 0;
  // The count is taken first, so tweens added by callbacks are not visited. Nil finds nothing, as
  // it could otherwise match tweens whose target or id was never set.
  for (size_t i = 0, count = Running().size(); i < count && !targetOrId.IsNil(); ++i) {
    if (Tween& tween = *Running()[i]; tween.AnswersTo(targetOrId)) {
      operation(tween);
      ++found;
    }
  }
  return found;
}

int Tweens::Play(const Value& targetOrId) {
  return ForEach(targetOrId, [](Tween& tween) { tween.Play(); });
}

int Tweens::Pause(const Value& targetOrId) {
  return ForEach(targetOrId, [](Tween& tween) { tween.Pause(); });
}

int Tweens::Complete(const Value& targetOrId, bool withCallbacks) {
  return ForEach(targetOrId, [=](Tween& tween) { tween.Complete(withCallbacks); });
}

int Tweens::Kill(const Value& targetOrId, bool complete) {
  return ForEach(targetOrId, [=](Tween& tween) { tween.Kill(complete); });
}

int Tweens::ActiveCount() {
  // Paused tweens count too. A sequence counts as one, and the tweens inside it not at all.
  return static_cast<int>(std::ranges::count_if(Running(), &Tween::IsFree));
}

void Tweens::AdvanceAll(float deltaTime, float unscaledDeltaTime) {
  std::vector<TweenPtr>& running = Running();
  bool anyGone = false;
  // Those that callbacks add wait for the next frame.
  for (size_t i = 0, count = running.size(); i < count; ++i) {
    // Refers to the tween and not to its slot in the list, because a callback that adds tweens may
    // move the slots.
    Tween& tween = *running[i];
    // Checked for paused tweens as well, or those whose object is gone would stay in the list.
    if (tween.IsOrphaned()) {
      tween.End();
    } else if (tween.mIsPlaying) {
      tween.Advance(tween.mIgnoresTimeScale ? unscaledDeltaTime : deltaTime);
    }
    // A tween that a callback kills after its turn may not be noticed here; the next call then
    // finds and drops it.
    anyGone |= !tween.IsFree();
  }
  if (anyGone) {
    // Done after the walk, since taking tweens out during it would shift the indexes.
    std::erase_if(running, [](const TweenPtr& tween) { return !tween->IsFree(); });
  }
}

}  // namespace gannet
