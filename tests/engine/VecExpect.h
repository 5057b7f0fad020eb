/*
 * Compares two vectors axis by axis within 1e-4, so a failure shows which axis differs.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/Math.h"

namespace enginetest {
inline void ExpectNear(engine::Vec3 a, engine::Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace enginetest
