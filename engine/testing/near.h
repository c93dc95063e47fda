#pragma once

#include <gtest/gtest.h>

#include "engine/core/math.h"

namespace engine {

/// Compares two points and prints both when they differ: `EXPECT_TRUE(Near(node.Position(), {0, 1, 0}))`.
inline testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = 1e-3f)
{
    if (glm::distance(actual, expected) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace engine
