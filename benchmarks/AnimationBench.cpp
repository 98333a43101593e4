/*
 * Measures two costs of animation: how the time per tween changes with the number of live tweens,
 * and how many allocations a settled frame makes. Both keep long tweens running on objects of
 * their own, half of them moves and half scalings. The scaling figure drives the tween update
 * directly, while the allocation figure runs whole runtime frames.
 */
#include "Bench.h"
#include "platform/anim/clips/Animation.h"
#include "platform/anim/tween/Tweens.h"
#include "support/Runtime.h"

namespace gannet {
namespace {

constexpr float STEP = test::Runtime::FRAME_TIME;

void StartTweens(int count) {
  for (int i = 0; i < count; ++i) {
    Transform& transform = Create<GameObject>()->GetTransform();
    if (i % 2 == 0) {
      Tweens::LocalMove(transform, Vector3(1e6f), 1e4f);
    } else {
      Tweens::Scale(transform, Vector3(1e6f), 1e4f);
    }
  }
}

double TimePerTween() {
  const int count = Tweens::ActiveCount();
  // 200 tweens give 1,000 frames and 2,000 give 100, so a round makes 200,000 tween steps either
  // way. Tweens must be running already, as a count of zero would divide by zero.
  const int frames = 200'000 / count;
  const auto work = [frames] {
    for (int frame = 0; frame < frames; ++frame) {
      Tweens::AdvanceAll(STEP, STEP);
    }
  };
  return bench::BestTime(work, 25) / (frames * count);
}

}  // namespace

// The time of one tween among 2,000 over that of one among 200.
GANNET_BENCH(tween_scaling, 1.3) {
  test::Runtime runtime;
  StartTweens(200);
  const double few = TimePerTween();
  // These join the 200 started above, which makes 2,000.
  StartTweens(1800);
  return TimePerTween() / few;
}

// In a frame of 2,000 tweens and 50 clip players that are cross-fading.
GANNET_BENCH(animation_allocs, 0) {
  test::Runtime runtime;
  StartTweens(2000);
  for (int i = 0; i < 50; ++i) {
    const Ref<GameObject> puppet = runtime.Spawn(R"({"components": [
        {"type": "SpriteRenderer"},
        {"type": "Animation", "wrapMode": "Loop", "clips": [
          {"name": "a", "tracks": [{"property": "localEulerAngles", "keys": [[0, 0], [1, 90]]}]},
          {"name": "b", "tracks": [{"property": "SpriteRenderer.color.a", "keys": [[0, 0], [1, 1]]}]}
        ]}]})");
    puppet->GetComponent<Animation>()->Play("a");
    puppet->GetComponent<Animation>()->CrossFade("b", 10);
  }
  // Takes the first-time work of the new objects out of the counted frame.
  runtime.Frames(3);
  return static_cast<double>(bench::CountAllocations([&] { runtime.Frames(1); }));
}

}  // namespace gannet
