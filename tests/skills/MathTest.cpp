/*
 * Checks the skill code's own vectors, rotations, matrices and curves, partly against fixed
 * numbers and partly against the platform's versions of the same operations. The expected values
 * also fix the behaviour at the edges, such as zero vectors, indexes out of range and times
 * outside a curve.
 */
#include "platform/anim/AnimationCurve.h"
#include "skills/Stage.h"
#include "skills/curves/CurveForVector3.h"
#include "skills/curves/CurveVector3.h"
#include "skills/curves/LinearInterpolationVector3.h"
#include "skills/math/Matrix4x4.h"
#include "skills/math/Quaternion.h"

namespace gannet::skills {
namespace {

TEST(SkillMath, VectorsCompareApproximatelyAndReadBackTheirText) {
  // The same small difference passes with == but not with Equals, which is stricter.
  EXPECT_TRUE(Vector3::zero == Vector3(3e-6f, 0, 0));
  EXPECT_FALSE(Vector3::zero.Equals(Vector3(3e-6f, 0, 0)));
  EXPECT_THAT(Vector3(1e-6f, 0, 0).normalized(), IsAt(0, 0, 0));
  EXPECT_THAT(Vector3(2e-5f, 0, 0).normalized(), IsAt(1, 0, 0));
  // Length and direction are blended separately: halfway between 2 and 4 is 3, and at 45 degrees
  // each part is 3 * 0.7071 = 2.1213.
  EXPECT_THAT(Vector3::Slerp({2, 0, 0}, {0, 0, 4}, 0.5f), IsAt(2.1213f, 0, 2.1213f));
  EXPECT_EQ(Vector3(1, 2.25f, -3).ToString(), "(1.0, 2.3, -3.0)");
  // The brackets are accepted and the fourth number is ignored, whereas fewer than three numbers
  // throw.
  EXPECT_THAT(Vector3::FormString(Vector3(1, 2.25f, -3).ToString("F2") + ",9"), IsAt(1, 2.25f, -3));
  EXPECT_THROW(Vector3::FormString("1,2"), FormatException);
  EXPECT_THROW(Vector2()[2], IndexOutOfRangeException);
}

TEST(SkillMath, RotationsAgreeWithThePlatformsOnOrdinaryInput) {
  for (const Vector3 angles :
       {Vector3(10, 20, 30), Vector3(300, 170, 200), Vector3(0, 180, 0), Vector3(80, 95, 359)}) {
    const Quaternion rotation = Quaternion::Euler(angles);
    const gannet::Vector3 expected = FromEuler(ToEngine(angles)) * gannet::Vector3(1, 2, 3);
    EXPECT_THAT(rotation * Vector3(1, 2, 3), IsAt(expected.x, expected.y, expected.z));
    // The angles read back may differ from the ones put in and still mean the same rotation, so
    // the rotations are compared instead.
    EXPECT_LT(Quaternion::Angle(Quaternion::Euler(rotation.eulerAngles()), rotation), 0.1f);

    const Vector3 ahead = rotation * Vector3::forward;
    EXPECT_LT(Quaternion::Angle(Quaternion::LookRotation(ahead, rotation * Vector3::up), rotation),
              0.1f);
    EXPECT_THAT(Quaternion::FromToRotation(Vector3::forward, ahead) * Vector3::forward,
                IsAt(ahead.x, ahead.y, ahead.z));
  }
  EXPECT_NEAR(
      Quaternion::Slerp(Quaternion::identity, Quaternion::Euler(0, 120, 0), 0.25f).eulerAngles().y,
      30, 0.01f);
}

TEST(SkillMath, DegenerateLookRotationsKeepTheirOwnRules) {
  // Looking along a zero vector gives a quaternion of zeros, and multiplying by it leaves the
  // vector as it was.
  EXPECT_TRUE(Quaternion::LookRotation({}).Equals({0, 0, 0, 0}));
  EXPECT_THAT(Quaternion::LookRotation({}) * Vector3(1, 2, 3), IsAt(1, 2, 3));
  EXPECT_TRUE(Quaternion::LookRotation(Vector3::up) == Quaternion(0.70710677f, 0, 0, -0.70710677f));
}

TEST(SkillMath, MatricesAreStoredByColumn) {
  Matrix4x4 move = Matrix4x4::identity;
  move.SetColumn(3, {1, 2, 3, 1});
  // Column 3 fills the indexes 12 to 15, so index 13 holds its y. The text, however, is written
  // row by row.
  EXPECT_EQ(move[13], 2);
  EXPECT_THAT((move * Matrix4x4::Scale({2, 2, 2})).MultiplyPoint(Vector3::one), IsAt(3, 4, 5));
  EXPECT_THAT(move.ToString(), testing::StartsWith("1.00000\t0.00000\t0.00000\t1.00000\n"));
  EXPECT_THROW(move[16], IndexOutOfRangeException);
}

TEST(SkillMath, DampingAndIntersections) {
  float value = 0;
  float velocity = 0;
  for (int i = 0; i < 200; ++i) {
    value = Mathf::SmoothDamp(value, 10, velocity, 0.3f, Mathf::Infinity, 0.02f);
    // The value may creep up to the target over the 200 steps of 0.02 seconds, but must not pass
    // it.
    ASSERT_LE(value, 10);
  }
  EXPECT_NEAR(value, 10, 1e-3f);
  EXPECT_EQ(Mathf::DeltaAngle(10, 350), -20);

  Vector2 point(7, 7);
  // The lines cross at (2, 0), beyond the end of the first segment, so the segment test fails and
  // leaves the point alone while the line test finds it.
  EXPECT_FALSE(Mathf::LineSegmentIntersection({0, 0}, {1, 0}, {2, -1}, {2, 1}, point));
  EXPECT_TRUE(point == Vector2(7, 7));
  EXPECT_TRUE(Mathf::LineIntersection({0, 0}, {1, 0}, {2, -1}, {2, 1}, point));
  EXPECT_TRUE(point == Vector2(2, 0));
}

TEST(SkillCurves, SegmentsMatchThePlatformsCurveOnceCalculated) {
  const std::vector<Keyframe> keys{{0.5f, 1, 0, 2}, {1, 3, -1, 0.5f}, {2, -2, 4, 0}};
  const auto curve = Curve::Create();
  curve->fromAnimationCurveKey(keys, 1);
  // A curve answers 0 until CalculateAll has prepared its segments.
  EXPECT_EQ(curve->Evaluate(0.7f), 0);
  curve->CalculateAll();
  for (const float time : {0.5f, 0.7f, 1.0f, 1.6f, 2.0f}) {
    EXPECT_NEAR(curve->Clone()->Evaluate(time), AnimationCurve(keys).Evaluate(time), 1e-3f);
  }
  EXPECT_EQ(curve->toAnimationCurveKey(), keys);
}

TEST(SkillCurves, InsertingScalingAndDeletingKeys) {
  CurveForVector3 curve;
  // The default curve matches 3t² - 2t³ and does not stop at its ends: for t = 2 that is 12 - 16 =
  // -4.
  EXPECT_THAT(curve.Evaluate(2), IsAt(-4, -4, -4));
  const auto key = curve.addKey(1, 0.5f, New<Curve::CurveKeyframe>(0.5f, 3.0f));
  curve.SetUpdateRealtime(true);
  curve.modifyScale({2, 2, 2});
  // Only the added y key is scaled, from 3 to 6; the values at the end of the curve remain 1.
  EXPECT_THAT(curve.Clone()->Evaluate(0.5f), IsAt(0.5f, 6, 0.5f));
  EXPECT_THAT(curve.Evaluate(1), IsAt(1, 1, 1));
  curve.deleteKey(key);
  EXPECT_THAT(curve.Evaluate(0.5f), IsAt(0.5f, 0.5f, 0.5f));
}

TEST(SkillCurves, APolylineIsMeasuredAndCutByLength) {
  LinearInterpolationVector3 line;
  line.add({0, 0, 0});
  // Cutting a line of a single point has no effect.
  line.cut(0.5f);
  line.add({3, 0, 0});
  line.add({3, 4, 0});
  // The line is 3 + 4 = 7 long, so half of it is 3.5, which lies 0.5 up the second piece. The cut
  // below removes that first half and makes this point the new start.
  EXPECT_THAT(line.evaluate(0.5f), IsAt(3, 0.5f, 0));
  line.cut(0.5f);
  EXPECT_FLOAT_EQ(line.TotoleLength(), 3.5f);
  EXPECT_THAT(line.evaluate(0), IsAt(3, 0.5f, 0));
  // Cutting the whole length leaves just the last point, which is then the answer for 0.3 as well.
  line.cut(1);
  EXPECT_THAT(line.evaluate(0.3f), IsAt(3, 4, 0));
  EXPECT_EQ(line.getFrame(1), nullptr);
}

}  // namespace

}  // namespace gannet::skills
