/*
 * Compares the cost of a floating text among many with its cost among few. Both groups live in one
 * runtime, and each canvas is active just while it is being timed, so the other group's texts stay
 * out of the measurement. The number of frames falls as the number of pools rises, which lets the
 * two times be divided directly.
 */
#include "Bench.h"
#include "platform/scene/Transform.h"
#include "support/Runtime.h"
#include "ui/widgets/floating/AnimationText.h"

namespace gannet {

namespace {

constexpr std::string_view CANVAS = R"({"components": [{"type": "Canvas"}]})";
constexpr std::string_view POOL = R"({
    "components": [{"type": "RectTransform"},
                   {"type": "AnimationText", "label": "Label", "maxTime": 1e9,
                    "offsetCurveY": {"keys": [[0, 0, 1, 1], [1000, 1000, 1, 1]]},
                    "alphaCurve": {"keys": [[0, 1], [1000, 0]]}}],
    "children": [{"name": "Label", "active": false,
                  "components": [{"type": "Text", "fontSize": 30}, {"type": "Gradient"}]}]})";

// A hidden canvas with so many full pools.
Ref<GameObject> SpawnTexts(test::Runtime& runtime, int pools) {
  const Ref<GameObject> canvas = runtime.Spawn(CANVAS);
  for (int i = 0; i < pools; ++i) {
    const Ref<GameObject> pool = runtime.Spawn(POOL, &canvas->GetTransform());
    // Fills the pool to its limit, so the number of texts follows from the number of pools alone.
    for (size_t text = 0; text < AnimationText::MAX_LIVE; ++text) {
      pool->GetComponent<AnimationText>()->Create("-1234", 1);
    }
  }
  canvas->SetActive(false);
  return canvas;
}

// 8,000 steps of a text in all.
double TimeOfSteps(test::Runtime& runtime, GameObject& canvas) {
  // The children are the pools: 2 give 200 frames and 20 give 20. At 20 texts a pool, both come to
  // 8,000 steps.
  const int frames = 400 / canvas.GetTransform().GetChildCount();
  canvas.SetActive(true);
  // These frames take the cost of activating the canvas, which would otherwise weigh on the timed
  // ones.
  runtime.Frames(2);
  const double time = bench::BestTime([&] { runtime.Frames(frames); }, 3);
  canvas.SetActive(false);
  return time;
}

}  // namespace

// The frame time of one floating text among 400 over that of one among 40.
GANNET_BENCH(floating_texts, 1.3) {
  test::Runtime runtime;
  const Ref<GameObject> few = SpawnTexts(runtime, 2);
  const Ref<GameObject> many = SpawnTexts(runtime, 20);
  double bestOfFew = 1e9;
  double bestOfMany = 1e9;
  // The two groups take turns, so a slow spell of the machine does not fall on one alone.
  for (int round = 0; round < 7; ++round) {
    bestOfFew = std::min(bestOfFew, TimeOfSteps(runtime, *few));
    bestOfMany = std::min(bestOfMany, TimeOfSteps(runtime, *many));
  }
  return bestOfMany / bestOfFew;
}

}  // namespace gannet
