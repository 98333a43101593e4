/*
 * Checks when objects with colliders hear of a contact, and whether the overlap test agrees with a
 * distance worked out separately. The first test moves a ball around a box and reads the log that
 * a listener on each object keeps, running some frames after each change so that contacts are
 * noticed. The second compares many random pairs directly, without frames.
 */
#include <gmock/gmock.h>

#include "platform/base/Random.h"
#include "platform/physics/Triggers.h"
#include "platform/scene/Transform.h"
#include "support/Runtime.h"

namespace gannet {
namespace {

// Each collider gets a game object of its own, so that two of them can meet.
template <class T>
Ref<T> Place(Vector3 position) {
  const Ref<T> collider = Create<GameObject>()->AddComponent<T>();
  collider->GetTransform().SetPosition(position);
  return collider;
}

Vector3 AnyVector(float low, float high) {
  return {Random::Range(low, high), Random::Range(low, high), Random::Range(low, high)};
}

class Listener final : public Behaviour {
public:
  std::string heard;

private:
  void OnTriggerEnter(Component&) override { heard += '+'; }
  void OnTriggerExit(Component&) override { heard += '-'; }
};

TEST(Triggers, BothObjectsHearEachContactOnce) {
  test::Runtime runtime;
  const auto zone = Place<BoxCollider>({});
  const auto ball = Place<SphereCollider>({0.9f, 0, 0});
  const auto ofZone = zone->GetGameObject().AddComponent<Listener>();
  const auto ofBall = ball->GetGameObject().AddComponent<Listener>();
  runtime.Frames(5);
  // The two already touch, but neither is a trigger, so nothing is heard.
  EXPECT_EQ(ofZone->heard, "");

  zone->isTrigger = true;
  runtime.Frames(5);
  // Moves the ball off the box's edge. With a unit box and a radius of 0.5, it is 0.4 away on two
  // axes, or 0.57 in all, and the contact ends.
  ball->GetTransform().SetPosition({0.9f, 0.9f, 0});
  runtime.Frames(5);
  ball->GetTransform().SetPosition({});
  // Both are triggers from here on, yet the new contact must still be heard once.
  ball->isTrigger = true;
  runtime.Frames(5);
  EXPECT_EQ(ofBall->heard, "+-+");

  DestroyImmediate(&ball->GetGameObject());
  runtime.Frames(5);
  // Destroying the ball adds no exit to what the zone's listener has heard.
  EXPECT_EQ(ofZone->heard, "+-+");
}

TEST(Triggers, OverlapAgreesWithTheDistanceFromASphereToATurnedBox) {
  test::Runtime runtime;
  const auto box = Place<BoxCollider>({});
  const auto ball = Place<SphereCollider>({});
  // A fixed seed gives the same rounds in each run, so a failing round can be repeated.
  Random::Seed(7);
  for (int i = 0; i < 2000; ++i) {
    box->size = AnyVector(0.1f, 4);
    box->GetTransform().SetEulerAngles(AnyVector(0, 360));
    ball->center = AnyVector(-2, 2);
    ball->radius = Random::Range(0.1f, 1.5f);
    // The ball's object stays at the origin unturned, so its centre is also a world position.
    // Within the box's own axes the box is symmetric, and absolute values fold the eight corners
    // into one.
    const Vector3 local = glm::abs(box->GetTransform().InverseTransformPoint(ball->center));
    // An axis on which the centre lies within the box counts as zero. With half sizes 1, 2, 1 and
    // a centre at 3, 1, 0 the distance is 2; a radius of 1.5 leaves a gap of 0.5.
    const float gap = Magnitude(glm::max(local - box->size * 0.5f, 0.0f)) - ball->radius;
    // When the two barely touch, rounding may decide either way, so such rounds are skipped.
    if (std::abs(gap) > 0.01f) {
      ASSERT_EQ(Overlap(*box, *ball), gap < 0) << "round " << i << ", gap " << gap;
    }
  }
}

}  // namespace
}  // namespace gannet
