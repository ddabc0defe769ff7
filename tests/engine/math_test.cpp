/*
 * Checks that ToEuler gives back the angles passed to FromEuler, for single and combined turns.
 */
#include "engine/math.h"

#include <gtest/gtest.h>

namespace shelfwise {
namespace {

TEST(Math, EulerAnglesSurviveTheRoundTrip) {
  for (const Vec3& angles : {Vec3(0, 0, -7.5F), Vec3(20, -90, 0), Vec3(-35, 140, 60)}) {
    EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.01F);
  }
}

}  // namespace
}  // namespace shelfwise
