/*
 * Grows one fruit tree in code and sets it out three times behind the dock as scenery. The crown
 * is a distance field turned into a mesh, and the trunk and the fruit are then added to it as
 * plain shapes. The trees share that mesh and differ in place, turn and size.
 */
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sdf.h"
#include "engine/render/shapes.h"
#include "game/art/palette.h"
#include "game/art/scenery/clouds.h"
#include "game/art/scenery/scenery.h"
#include "game/minigames/matching_crates/scene/pieces.h"

namespace game::matching_crates {
namespace {

using namespace engine;

constexpr Surface kBark = art::Matte(Rgb(0xB0784E));
constexpr Surface kCrown = art::Matte(Rgb(0x5CCB4A));
// A smaller cell gives a smoother crown but many more triangles.
constexpr float kCrownCell = 0.09f;

/// A round fruit tree about 2.6 high: a bent trunk under a lumpy crown hung with red and orange fruit.
MeshData Tree()
{
    const sdf::Field crown = [](Vec3 p) {
        float d = sdf::Sphere(p, {0, 2, 0}, 0.75f);
        d = sdf::Blend(d, sdf::Sphere(p, {-0.55f, 1.75f, 0.1f}, 0.5f), 0.15f);
        d = sdf::Blend(d, sdf::Sphere(p, {0.55f, 1.8f, -0.05f}, 0.52f), 0.15f);
        return sdf::Blend(d, sdf::Sphere(p, {0.05f, 2.45f, 0.1f}, 0.5f), 0.15f);
    };
    // The box must enclose the whole crown, or it would be cut off flat. The spheres reach 1.07
    // sideways and 2.95 upwards, inside the limits of 1.2 and 3.05.
    MeshData tree = sdf::Polygonize(crown, {{-1.2f, 1.1f, -0.9f}, {1.2f, 3.05f, 0.9f}}, kCrownCell, kCrown);
    // Done before the trunk and the fruit are added, so this shading touches the crown alone.
    sdf::BakeOcclusion(tree, crown, 0.3f);
    // The trunk ends at 1.6, inside the crown, whose underside is at about 1.25.
    tree.Add(shapes::Tube(shapes::Bend({{0, 0, 0}, 0.16f}, {{0.1f, 0.8f, 0}, 0.12f}, {{0, 1.6f, 0}, 0.1f}), kBark));
    // The fixed seed gives the same tree on each run.
    RandomGenerator random(11);
    for (int i = 0; i < 9; ++i) {
        // Nine steps of 40 degrees go once round the crown; with up to 10 degrees of shift each,
        // neighbours stay at least 20 degrees apart.
        const float angle = 40.0f * static_cast<float>(i) + random.Range(-10.0f, 10.0f);
        const Vec3 place(0.8f * SinDegrees(angle), 1.65f + 0.7f * random.Value(), -0.75f * CosDegrees(angle) * 0.8f);
        // Fruit 0, 3 and 6 are orange and the other six red.
        const Color skin = i % 3 == 0 ? art::colors::kOrange : Rgb(0xFF3347);
        tree.Add(shapes::Sphere(0.13f, art::Glossy(skin), 8), {place});
    }
    return tree;
}

}  // namespace

void AddOrchard(Node& parent)
{
    Node& orchard = parent.AddChild("Orchard");
    orchard.Add<art::Scenery>();
    const Mesh tree = Mesh::Named("fruit tree", Tree);
    constexpr Pose kTrees[] = {{{-2.7f, 0, 6.4f}, {0, 20, 0}, Vec3(1.1f)},
                               {{0.6f, 0, 8.2f}, {0, -30, 0}, Vec3(1.25f)},
                               {{3.1f, 0, 6.0f}, {0, 70, 0}, Vec3(1.0f)}};
    for (const Pose& pose : kTrees) {
        AddModel(orchard, "Tree", tree, pose, {.CastsShadow = false});
        // The cloud grows with its tree: a scale of 1.1 gives a puff of 0.88.
        art::AddPuff(orchard, pose.Position + Vec3(0, -0.6f, 0), 0.8f * pose.Scale.x);
    }
}

}  // namespace game::matching_crates
