/*
 * Measures the frame cost of world components without a game around them. One benchmark compares
 * the time per animated character in a small and a large crowd, and the other counts allocations
 * while moving scenery and cameras run. Both spawn their objects from the JSON templates below and
 * advance them through the runtime's frames.
 */
#include "Bench.h"
#include "platform/host/Input.h"
#include "platform/scene/Transform.h"
#include "support/Runtime.h"
#include "world/animation/AnimationBlender.h"

namespace gannet {
namespace {

// Both clips turn Hips/Arm, so there is something to blend, while the hips and the leg belong to
// "walk" alone. A key is its time followed by the values.
constexpr std::string_view CHARACTER = R"({
  "components": [{"type": "AnimationBlender"}, {"type": "Animation", "wrapMode": "Loop", "clips": [
    {"name": "walk", "tracks": [
      {"path": "Hips", "property": "localPosition.y", "keys": [[0, 0], [0.5, 0.1], [1, 0]]},
      {"path": "Hips/Arm", "property": "localEulerAngles", "keys": [[0, -30, 0, 0], [1, 30, 0, 0]]},
      {"path": "Hips/Leg", "property": "localEulerAngles", "keys": [[0, 30, 0, 0], [1, -30, 0, 0]]}]},
    {"name": "wave", "tracks": [
      {"path": "Hips/Arm", "property": "localEulerAngles", "keys": [[0, 0, 0, 90], [1, 0, 0, 150]]}]}
  ]}],
  "children": [{"name": "Hips", "children": [{"name": "Arm"}, {"name": "Leg"}]}]})";

constexpr std::string_view SCENERY = R"({
  "components": [
    {"type": "LoopWorld", "moveObject": "Ship", "loopTrans": ["A"], "loopTransBounds": 1, "moveSpeed": 9},
    {"type": "MovingWorld", "moveObjects": ["B"], "bounds": [-1, 1], "moveSpeed": 9},
    {"type": "ZLoopWorld", "moveObject": "Ship", "resetValue": 1, "moveSpeed": 9},
    {"type": "CircleLoopWorld", "moveObject": "C", "loopTrans": ["D"], "loopTransAngle": 10,
     "circle_radius": 5, "speed": 90}],
  "children": [
    {"name": "Ship"}, {"name": "A"}, {"name": "B"}, {"name": "C"}, {"name": "D"},
    {"components": [{"type": "Camera"}, {"type": "FollowCamera", "target": "Ship"}]},
    {"components": [
      {"type": "Transform", "localPosition": [0, 10, 0], "localEulerAngles": [60, 0, 0]},
      {"type": "Camera"}, {"type": "JumpCameraControl"}]}]})";

void AddCharacters(test::Runtime& runtime, int count) {
  for (int i = 0; i < count; ++i) {
    const auto blender = runtime.Spawn(CHARACTER)->GetComponent<AnimationBlender>();
    blender->InitMaxLayer(2);
    blender->PlayAnimation("walk");
    blender->FadeIn("wave", 1, 1e4f);
  }
}

double TimePerCharacter(test::Runtime& runtime, int count) {
  // Keeps the work of a round equal: 20 characters run 200 frames and 200 run 20, 4,000 character
  // frames either way. The count must not exceed 4,000, or there would be no frame to divide by.
  // The runtime must already hold exactly that many characters.
  const int frames = 4000 / count;
  return bench::BestTime([&] { runtime.Frames(frames); }, 25) / (frames * count);
}

// The frame time of one animated character among 200 over that of one among 20, drawing aside.
GANNET_BENCH(world_frame, 1.3) {
  test::Runtime runtime;
  AddCharacters(runtime, 20);
  const double few = TimePerCharacter(runtime, 20);
  // The first 20 are still there, so this makes 200.
  AddCharacters(runtime, 180);
  return TimePerCharacter(runtime, 200) / few;
}

// In a second of every treadmill, a follow camera, and a world camera that is held and sliding.
GANNET_BENCH(world_allocs, 0) {
  test::Runtime runtime;
  runtime.Spawn(SCENERY);
  Input::QueueTouch(0, {100, 100}, TouchPhase::Began);
  runtime.Frames(2);
  // The finger moves by 20 and no end of the touch is queued, so it stays down during the counted
  // frames. The two frames after each event let it take effect before counting starts.
  Input::QueueTouch(0, {100, 120}, TouchPhase::Moved);
  runtime.Frames(2);
  return static_cast<double>(bench::CountAllocations([&] { runtime.Frames(60); }));
}

}  // namespace

}  // namespace gannet
