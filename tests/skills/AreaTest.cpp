/*
 * Checks which shapes a circle touches and at what moments the skill areas report hits. The
 * fixture flies an object along x, one unit per second, and Hits feeds an area one update per
 * given time and collects the times whose answer was not empty. Areas keep state between updates,
 * so the order of the times matters and a repeated call on the same area continues where the last
 * one stopped.
 */
#include "skills/Stage.h"
#include "skills/areas/PathAreas.h"
#include "skills/areas/ShiftingAreas.h"
#include "skills/movers/SObject.h"
#include "skills/paths/DirectionPaths.h"

namespace gannet::skills {
namespace {

using Times = std::vector<float>;

class SkillAreas : public Stage {
protected:
  SkillAreas() {
    object.path = New<LinePath>();
    object.path->duration = 1;
  }

  // The times at which it hits somebody, for an object that flies along x.
  Times Hits(Area& area, const Times& times) {
    Times hits;
    for (const float time : times) {
      // The time doubles as the x coordinate, so at 5 seconds the object is at (5, 0, 0).
      if (!area.update({time, skill.get(), {time, 0, 0}, Vector3::right, &object}).empty()) {
        hits.push_back(time);
      }
    }
    return hits;
  }

  SObject object;
};

TEST(SkillShapes, CirclesAreTestedAgainstEachKind) {
  CircleBlock circle(1);
  RectBlock rectangle(1, 2);
  SectorBlock sector(5, 90);
  SectorBlock narrow(5, 10);
  // The body has radius 0.5. Against the circle of radius 1 the limit is 1.5, and merely touching
  // is no hit. The rectangle's sizes are half extents widened by 0.5, so (1.4, 2.4) lies inside
  // 1.5 by 2.5. The narrow sector's edges end at its tip: at z = -3 the body is only 0.26 from
  // their extended lines, yet it misses.
  const struct {
    Block& shape;
    Vector3 centre;
    bool hit;
  } cases[] = {
      {circle, {1.5f, 0, 0}, false},        {circle, {1.499f, 0, 0}, true},
      {rectangle, {1.4f, 0, 2.4f}, true},   {rectangle, {2.4f, 0, 1.4f}, false},
      {sector, {0, 0, 5.4f}, true},         {sector, {0, 0, 5.6f}, false},
      {sector, {0, 0, -0.4f}, true},        {sector, {2.404f, 0, 1.838f}, true},
      {sector, {-2.404f, 0, 1.838f}, true}, {sector, {3, 0, 0}, false},
      {narrow, {0, 0, -3}, false},
  };
  for (const auto& [shape, centre, hit] : cases) {
    // The direction has a height of 4, but the results are those of a shape facing along z.
    shape.Place({}, {0, 4, 3});
    CircleBlock body(0.5f);
    body.startPos = centre;
    EXPECT_EQ(shape.intersectOther(body), hit) << centre.ToString("F3");
    EXPECT_EQ(body.intersectOther(shape), hit);
  }
}

TEST_F(SkillAreas, TheTimingFollowsDurationAndInterval) {
  const Times steps{0.3f, 0.6f, 0.9f, 1.2f, 1.5f, 1.8f, 2.1f, 2.4f, 2.7f};
  // Zero duration hits at the first update and a negative one not at all. Duration 2 with interval
  // 0.5 is due at 0.5, 1, 1.5 and 2, which the steps reach at 0.6, 1.2, 1.8 and 2.1. A tiny
  // interval still gives one hit per update.
  const struct {
    float duration;
    float interval;
    Times expected;
  } cases[] = {{0, 0, {0.3f}},
               {2, 0, {2.1f}},
               {2, 0.5f, {0.6f, 1.2f, 1.8f, 2.1f}},
               {-1, 0.5f, {}},
               {0.7f, 1e-30f, {0.3f, 0.6f, 0.9f}}};
  for (const auto& [duration, interval, expected] : cases) {
    AreaNormal area;
    area.duration = duration;
    area.interval = interval;
    EXPECT_EQ(Hits(*area.clone(), steps), expected) << duration << " " << interval;
  }
}

TEST_F(SkillAreas, PathAreasSweepAndFireAtEachArrival) {
  AreaPathBlock swept;
  swept.blockWidth = 3;
  EXPECT_THAT(Hits(swept, {1, 5}), ElementsAre(1, 5));
  // The block spans the way from x = 1 to x = 5, so its centre is 3, its half length 2 and its
  // half width 1.5, written in thousandths.
  EXPECT_EQ(swept.block->getServerData(0), "{rectangle,[1500,2000,0]}");
  EXPECT_THAT(swept.block->startPos, IsAt(3, 0, 0));

  AreaPathEnd atEnd;
  atEnd.effect = New<RecordingEffect>("burst");
  // The path lasts one second. The area fires at 1, stays quiet at 2, is armed again by the step
  // back to 0.5 and fires once more at 3.
  EXPECT_THAT(Hits(atEnd, {0.5f, 1, 2, 0.5f, 3}), ElementsAre(1, 3));
  EXPECT_THAT(TakeJournal(), ElementsAre("show burst", "show burst"));

  object.path = nullptr;
  EXPECT_THAT(Hits(swept, {6}), IsEmpty());
}

TEST_F(SkillAreas, AGrowingCircleShrinksAgainAndShowsItsEffectOnce) {
  AreaIncrease original;
  original.block = New<CircleBlock>(1);
  original.effect = New<RecordingEffect>("ring");
  original.increaseTime = 1;
  original.circleMaxRadius = 4;
  original.isBack = true;
  const auto area = original.clone();
  // The radius grows from 1 to 4 in the first second, which gives 2.5 halfway, and then falls to 0
  // in the next.
  for (const auto& [time, radius] : {std::pair(0.5f, 2.5f), {1, 4}, {1.5f, 2}, {2, 0}}) {
    EXPECT_THAT(Hits(*area, {time}), ElementsAre(time));
    EXPECT_FLOAT_EQ(dynamic_cast<CircleBlock&>(*area->block).radius, radius);
  }
  EXPECT_THAT(TakeJournal(), ElementsAre("show ring"));
}

TEST_F(SkillAreas, EachCheckAnswersOneSnapshotPoint) {
  AreaSnapshootPoint area;
  area.duration = 2;
  area.interval = 0.05f;
  area.snapshootPoints = {{0.2f, {0, 0, 2}, {0, 90, 0}, New<RectBlock>()}, {0.4f}};
  // At 0.5 both points are due, but only the first is answered. The second follows at 0.7 and hits
  // nothing, as it has no block.
  EXPECT_THAT(Hits(area, {0.1f, 0.5f, 0.7f}), ElementsAre(0.5f));
  EXPECT_THAT(area.snapshootPoints[0].block->startPos, IsAt(2.5f, 0, 0));
  EXPECT_THAT(area.snapshootPoints[0].block->GetForward(), IsAt(0, 0, -1));
}

}  // namespace

}  // namespace gannet::skills
