/*
 * Checks where moving things end up and where skills look for positions and directions. The path
 * tests set a path's fields and a duration, then ask evaluate for a place at a given time, from a
 * start and a second vector. The provider tests put caster and target on the stage, ask a cloned
 * provider twice, and move the actors in between, which tells a kept answer from a followed one.
 * Fields have to be set before the clone is made, because the clone is what gets asked.
 */
#include "skills/Stage.h"
#include "skills/paths/DirectionPaths.h"
#include "skills/paths/PingPongPaths.h"
#include "skills/paths/TraceGhostPath.h"
#include "skills/paths/TracePaths.h"
#include "skills/providers/Destinations.h"
#include "skills/providers/Directions.h"
#include "skills/providers/Positions.h"

namespace gannet::skills {
namespace {

using SkillPaths = Stage;
using SkillProviders = Stage;

// Builds and configures a path inside one table entry. Kind has to be spelled out at the call: the
// lambda takes auto&, and it becomes a plain function pointer only once Kind is known, which also
// means it cannot capture.
template <class Kind>
std::shared_ptr<Kind> Make(void (*configure)(Kind&)) {
  const auto made = New<Kind>();
  configure(*made);
  return made;
}

TEST_F(SkillPaths, EachKindsCloneIsWhereItShouldBeAfterOneOfTwoSeconds) {
  const Vector3 start(1, 0, 0);
  const Vector3 ahead = Vector3::forward;
  const Vector3 far(1, 0, 40);
  const struct {
    std::shared_ptr<MovePath> path;
    // A direction for the line and circle kinds, but the goal itself for the trace kinds, which is
    // why those rows pass far or another point.
    Vector3 second;
    Vector3 expected;
  } cases[] = {
      {Make<LinePath>([](auto& p) { p.maxLength = 10; }), ahead, {1, 0, 5}},
      {Make<PowerLinePath>([](auto& p) { p.maxLength = 8, p.power = 3; }), ahead, {1, 0, 1}},
      {Make<SpeedLinePath>([](auto& p) { p.speed = 3; }), ahead, {1, 0, 3}},
      {Make<CirclePath>([](auto& p) { p.radius = 2, p.startAngle = 30, p.pastAngle = 120; }),
       ahead,
       {3, 0, 0}},
      {Make<SpiralPath>(
           [](auto& p) { p.radius = 2, p.radiusIncrease = 4, p.radiusIncreaseTime = 1; }),
       ahead,
       {1, 0, 4}},
      {Make<PingPongLinePath>([](auto& p) { p.maxLength = 4; }), ahead, {1, 0, 4}},
      {New<TracePath>(), far, {1, 0, 20}},
      {New<TracePath>(), {1, 0, 16}, {1, 0, 10}},
      {New<TracePath>(), start, start},
      {Make<PowerTracePath>([](auto& p) { p.power = 2; }), far, {1, 0, 10}},
      {Make<SpeedLineTracePath>([](auto& p) { p.speed = 5; }), far, {1, 0, 5}},
      {New<TracePingPongPath>(), far, far},
      {Make<TraceCurvePath>(
           [](auto& p) { p.curve_x->addKey(0.5f, New<Curve::CurveKeyframe>(0.5f, 3.0f)); }),
       {41, 0, 0},
       {21, 0, -3}},
      {New<SnapshootPointPath>(), ahead, start},
  };
  for (const auto& [original, second, expected] : cases) {
    original->duration = 2;
    const auto path = original->clone();
    path->checkScale(start, second);
    EXPECT_THAT(path->evaluate(1, start, second), IsAt(expected.x, expected.y, expected.z))
        << path->GetClass().name;
  }
  // The base kind gives no copy and reports an error instead. The error has to be taken here,
  // since Stage's destructor fails a test that leaves one behind.
  EXPECT_EQ(FindingPath().clone(), nullptr);
  EXPECT_THAT(runtime.TakeErrors(),
              ElementsAre("SkillEditor.FindingPath, 该类型没有重写克隆函数!!"));
}

TEST_F(SkillPaths, APingPongWaitsAndComesBack) {
  PingPongLinePath path;
  path.maxLength = 4;
  EXPECT_THAT(path.evaluate(0.1f, Vector3::up, Vector3::forward), IsAt(0, 1, 0));

  // The wait is added to the duration: one second out, one at the far end, one back, so the move
  // ends at 3 and not at 2.
  path.duration = 2;
  path.waitTime = 1;
  for (const auto& [time, distance] :
       {std::pair(0.5f, 2), {1, 4}, {1.1f, 4}, {1.9f, 4}, {2.5f, 2}, {3, 0}}) {
    EXPECT_THAT(path.evaluate(time, {}, Vector3::forward), IsAt(0, 0, distance)) << time;
    EXPECT_EQ(path.MoveEnd(time), time == 3);
  }
}

TEST_F(SkillPaths, APingPongEnteredPastItsTurnComesBackFromItsFarEnd) {
  PingPongLinePath path;
  path.maxLength = 4;
  path.duration = 2;
  const Vector3 start(10, 0, 0);
  // Plain interpolation would give 4 * 0.8 = 3.2 here. The first call past the turn at 1 s yields
  // the far end instead, and the next call, at 1.5 s, is back on schedule at 2.
  EXPECT_THAT(path.evaluate(1.2f, start, Vector3::forward), IsAt(10, 0, 4));
  EXPECT_THAT(path.evaluate(1.5f, start, Vector3::forward), IsAt(10, 0, 2));
}

TEST_F(SkillPaths, AGhostRisesReachesItsGoalAndFliesHome) {
  TraceGhostPath path;
  path.turnSpeed = 2;
  const Vector3 goal(0, 0, 10);
  Vector3 position;
  float highest = 0;
  bool reached = false;
  // The path carries its state from call to call, so it is stepped finely and in order. The 30
  // second limit keeps the loop finite if the flight does not end.
  for (float time = 0; time < 30 && !path.MoveEnd(time); time += 0.02f) {
    position = path.evaluate(time, {}, goal);
    highest = std::max(highest, position.y);
    reached |= position == goal;
  }
  // Asking MoveEnd with time 0 shows that the end depends on how far the flight has come, not on
  // the time passed in.
  EXPECT_TRUE(reached && path.MoveEnd(0));
  EXPECT_GT(highest, 0.05f);
  EXPECT_THAT(position, IsAt(0, 0, 0));
}

// Asks a clone, moves both actors up by 5 and turns them, and asks again.
class SkillProviderPair : public Stage {
protected:
  template <class Family>
  void Expect(const Family& original, Vector3 first, Vector3 second) {
    const auto provider = std::dynamic_pointer_cast<Family>(original.clone());
    SCOPED_TRACE(provider->GetClass().name);
    // OnStop returns both actors to their source places, undoing the move made by the previous
    // call, so each expectation starts from the same stage.
    caster->OnStop();
    victim->OnStop();
    EXPECT_THAT(provider->collection(skill.get(), nullptr), IsAt(first.x, first.y, first.z));
    for (const auto& actor : {caster, victim}) {
      actor->SetPosition(actor->GetPosition() + Vector3::up * 5);
      actor->SetForward(Vector3::forward);
    }
    EXPECT_THAT(provider->collection(skill.get(), nullptr), IsAt(second.x, second.y, second.z));
  }

  // Leaving out the second value means that the answer must not change when the actors move. The
  // offset is two units ahead in the provider's own facing: the caster at (1, 0, 1) looking right
  // gives (3, 0, 1).
  template <class Kind>
  void ExpectPosition(Vector3 first, std::optional<Vector3> second = {}) {
    Kind provider;
    provider.offset = {0, 0, 2};
    Expect<PositionCollection>(provider, first, second.value_or(first));
  }

  template <class Kind>
  void ExpectDirection(Vector3 eulerAngle, Vector3 first, std::optional<Vector3> second = {}) {
    Kind provider;
    provider.eulerAngle = eulerAngle;
    Expect<DirectionCollection>(provider, first, second.value_or(first));
  }
};

TEST_F(SkillProviderPair, SnapshotsStayAndRealtimeProvidersFollow) {
  skill->cachePos = {7, 7, 7};
  skill->targetDir = Vector3::left;
  ExpectPosition<MasterRealtimePosition>({3, 0, 1}, Vector3(1, 5, 3));
  ExpectPosition<MasterSnapshootPosition>({3, 0, 1});
  ExpectPosition<SObjecSnapshootPosition>({3, 0, 1});
  ExpectPosition<SObjectRealtimePosition>({3, 0, 1});
  ExpectPosition<TargetSnapshootPosition>({11, 0, -1});
  ExpectPosition<TargetRealtimePosition>({11, 0, -1}, Vector3(11, 5, 3));
  ExpectPosition<SkillCachePosition>({9, 7, 7});

  // A quarter turn about y takes the caster's right to back, and the target's back to left.
  const Vector3 turn(0, 90, 0);
  // For the kinds below, eulerAngle is used as a shift and the answer is a point:
  // TargetTraceDirection gives (13, 0, 1), two units past the target as seen from the caster.
  const Vector3 shift(0, 0, 2);
  ExpectDirection<MasterSnapshootDirection>(turn, Vector3::back);
  ExpectDirection<CreateSObjMasterSnapshootDirection>(turn, Vector3::back);
  ExpectDirection<CreateSObjTargetSnapshootDirection>(turn, Vector3::left);
  ExpectDirection<CreateSObjToTargetDirection>(turn, Vector3::left);
  ExpectDirection<DisCellAroundTarget>(shift, {11, 0, 1});
  ExpectDirection<RandomCellAroundTarget>(shift, {11, 0, 1});
  ExpectDirection<TargetPosDirection>(shift, {9, 0, 1});
  ExpectDirection<SkillPositionTraceDirection>(shift, {11, 0, 1}, Vector3(11, 5, 1));
  ExpectDirection<TargetTraceDirection>(shift, {13, 0, 1}, Vector3(13, 5, 1));
}

TEST_F(SkillProviderPair, TheTargetPointStandsInForMissingActors) {
  skill->master = skill->target = nullptr;
  // With targetDir pointing left, an offset of 2 from this point gives (3, 0, 5). Providers that
  // do not fall back on it give the zero vector.
  skill->targetPosition = {5, 0, 5};
  skill->targetDir = Vector3::left;
  ExpectPosition<MasterSnapshootPosition>({});
  ExpectPosition<SObjecSnapshootPosition>({3, 0, 5});
  ExpectPosition<TargetRealtimePosition>({3, 0, 5});
  ExpectDirection<CreateSObjTargetSnapshootDirection>({}, Vector3::left);
  ExpectDirection<TargetPosDirection>({0, 0, 2}, {});
  ExpectDirection<TargetTraceDirection>({0, 0, 2}, {3, 0, 5});
}

TEST_F(SkillProviders, ARandomPositionIsDrawnOnceWithinItsRadius) {
  AreaRandomPosition provider;
  // The bound below is 2 plus a little slack, so a radius of 2000 means two units. The second draw
  // must repeat the first.
  provider.radius = 2000;
  const Vector3 first = provider.collection(nullptr, nullptr);
  EXPECT_THAT(first.magnitude(), testing::AllOf(testing::Gt(0), testing::Le(2.001f)));
  EXPECT_TRUE(provider.collection(nullptr, nullptr).Equals(first));
}

}  // namespace

}  // namespace gannet::skills
