/*
 * Checks rotations and rounding, above all where the input has no direction, no number or no
 * single answer.
 */
#include "platform/base/Math.h"

#include <gtest/gtest.h>

namespace gannet {
namespace {

TEST(Math, EulerAnglesReadBackWithinACircle) {
  // Angles come back from 0 up to 360, so -90 reads as 270 and 400 as 40.
  const std::pair<Vector3, Vector3> cases[] = {{{10, 20, 30}, {10, 20, 30}},
                                               {{-10, -90, 400}, {350, 270, 40}},
                                               {{90, 30, 0}, {90, 30, 0}},
                                               {{0, 180, 0}, {0, 180, 0}}};
  for (const auto& [given, expected] : cases) {
    EXPECT_LT(Distance(ToEuler(FromEuler(given)), expected), 0.01f) << given.x;
  }
  EXPECT_TRUE(Approximately(FromEuler({0, 90, 0}) * FORWARD, RIGHT));
}

TEST(Math, DegenerateInputHasADefinedResult) {
  EXPECT_EQ(LookRotation({}), Quaternion());
  EXPECT_TRUE(Approximately(LookRotation(UP) * FORWARD, UP));
  EXPECT_TRUE(Approximately(FromToRotation(RIGHT, -RIGHT) * RIGHT, -RIGHT));
  // Too short to have a direction, so the result is zero. Below, NaN becomes 0, a value too large
  // stops at the limit, and 2.5 goes down to 2.
  EXPECT_EQ(Normalized(Vector3(1e-6f)), Vector3(0));
  EXPECT_EQ(Truncate(NAN), 0);
  EXPECT_EQ(Truncate<int64_t>(1e30), INT64_MAX);
  EXPECT_EQ(RoundToInt(2.5), 2);
}

}  // namespace
}  // namespace gannet
