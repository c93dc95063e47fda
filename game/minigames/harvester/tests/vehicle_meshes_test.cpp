#include <gtest/gtest.h>
#include <utility>

#include "game/minigames/harvester/scene/vehicle_meshes.h"

namespace game::harvester {
namespace {

using engine::Bounds;
using engine::MeshData;
using engine::Vec3;

/// A shadow build must keep the reach of its part, or the shadow would shrink; and it must not reach outside the part,
/// or it would shade the part's own faces.
TEST(VehicleMeshes, EachShadowBuildIsCheaperAndFillsItsPartWithoutLeavingIt)
{
    /// The corners of a coarser round part stand a little proud of the finer one's flats.
    constexpr float kSlack = 0.02f;
    /// Lugs and blades stand out of the wheels and the reel.
    constexpr float kLeastShareOfSize = 0.8f;
    using Builder = MeshData (*)(Build);
    for (const auto& [name, build] :
         {std::pair<const char*, Builder>{"chassis", BuildChassis}, {"wheel", BuildWheel}, {"reel", BuildReel}}) {
        SCOPED_TRACE(name);
        const MeshData seen = build(Build::Seen);
        const MeshData shadow = build(Build::Shadow);
        const Bounds outer = seen.ComputeBounds();
        const Bounds inner = shadow.ComputeBounds();

        EXPECT_LT(shadow.TriangleCount(), seen.TriangleCount() / 2);
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(inner.Min, outer.Min - kSlack)));
        EXPECT_TRUE(glm::all(glm::lessThanEqual(inner.Max, outer.Max + kSlack)));
        EXPECT_TRUE(glm::all(glm::greaterThan(inner.Size(), outer.Size() * kLeastShareOfSize)));
    }
}

}  // namespace
}  // namespace game::harvester
