#include <gtest/gtest.h>

#include "VecExpect.h"
#include "engine/Math.h"

namespace {

using engine::Quat;
using engine::Vec3;

using enginetest::ExpectNear;

TEST(QuatTest, LookRotationTurnsForwardOntoTheDirectionWithUpKeptUp) {
  const Vec3 dirs[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-3, 0, 4}, {1, 2, 3}, {0, -1, 1}};
  for (Vec3 d : dirs) {
    const Quat q = Quat::LookRotation(d);
    ExpectNear(q * Vec3{0, 0, 1}, d / d.Length());
    // Up stays in the vertical plane of the direction: right stays horizontal.
    EXPECT_NEAR((q * Vec3{1, 0, 0}).y, 0, 1e-4f);
    EXPECT_GT((q * Vec3{0, 1, 0}).y, 0);
    EXPECT_NEAR(Quat::Dot(q, q), 1, 1e-4f);
  }
  EXPECT_EQ(Quat::LookRotation({0, 0, 0}), Quat::Identity());
  // Straight up: forward still lands on the direction.
  ExpectNear(Quat::LookRotation({0, 5, 0}) * Vec3{0, 0, 1}, {0, 1, 0});
}

TEST(QuatTest, SlerpBlendsAlongTheShorterArcAndClamps) {
  const Quat a = Quat::Identity();
  const Quat b = Quat::AngleAxis(90, {0, 1, 0});
  ExpectNear(Quat::Slerp(a, b, 0.5f) * Vec3{0, 0, 1},
             Quat::AngleAxis(45, {0, 1, 0}) * Vec3{0, 0, 1});
  EXPECT_EQ(Quat::Slerp(a, b, -1), a);
  ExpectNear(Quat::Slerp(a, b, 7) * Vec3{0, 0, 1}, b * Vec3{0, 0, 1});
  // The same rotation with the opposite sign is reached without a detour.
  const Quat negB{-b.x, -b.y, -b.z, -b.w};
  ExpectNear(Quat::Slerp(a, negB, 0.5f) * Vec3{0, 0, 1},
             Quat::AngleAxis(45, {0, 1, 0}) * Vec3{0, 0, 1});
  // Nearly equal rotations blend without dividing by zero.
  const Quat c = Quat::AngleAxis(0.01f, {0, 1, 0});
  const Quat m = Quat::Slerp(a, c, 0.5f);
  EXPECT_NEAR(Quat::Dot(m, m), 1, 1e-5f);
}

}  // namespace
