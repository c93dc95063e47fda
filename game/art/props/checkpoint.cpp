/*
 * Builds the parts of a checkpoint from simple shapes: a barrier, a booth and a roped queue rail.
 * The private functions make meshes centred on their own middle, except the arm, which starts at
 * its hinge; the Add functions lift them to stand on the floor and hang them under a new node.
 * Meshes are named, and where the shape depends on arguments the name holds those too.
 */
#include "game/art/props/checkpoint.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>

#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/palette.h"

namespace game::art {

using namespace engine;

namespace {

/// Low enough that the lifted arm stays below the top band, and the lowered one below the examined soul's chest.
constexpr float kPostHeight = 0.6f;
constexpr float kPostWidth = 0.2f;
constexpr float kArmThickness = 0.13f;
/// Red and white bands along the arm, each about this long.
constexpr float kStripe = 0.32f;
constexpr Surface kStripeWhite{Rgb(0xFFFFFF), 0.2f};
constexpr Surface kGlass{Rgb(0x6FC8FF), 0.8f, 0, 0.5f};
constexpr Surface kLamp = Glowing(colors::kHolyLight);
constexpr float kRailPostHeight = 0.7f;
constexpr float kRopeSag = 0.16f;
constexpr Surface kVelvet = Matte(colors::kRuby);

MeshData BarrierPost()
{
    MeshData post = shapes::Box({kPostWidth, kPostHeight, kPostWidth}, 0.04f, kStripeWhite);
    // The collar sits near the top of the post, its middle 0.12 below the upper end.
    post.Add(shapes::Box({kPostWidth + 0.06f, 0.12f, kPostWidth + 0.06f}, 0.03f, surfaces::kRuby),
             {.Position = {0, kPostHeight * 0.5f - 0.12f, 0}});
    post.Add(shapes::Drum(0.24f, 0.08f, 0.02f, surfaces::kGold), {.Position = {0, -kPostHeight * 0.5f, 0}});
    // Centred on the post's middle, so lift it by half its height where it is placed.
    return post;
}

MeshData BarrierArm(float length)
{
    MeshData arm;
    // Rounds to the nearest whole number of bands, with at least two so that both colours show. A
    // length of 2 gives 6 bands, each 0.333 long.
    const int stripes = std::max(2, static_cast<int>(length / kStripe + 0.5f));
    const float each = length / static_cast<float>(stripes);
    for (int i = 0; i < stripes; ++i) {
        const Surface& paint = i % 2 == 0 ? surfaces::kRuby : kStripeWhite;
        // Boxes are centred, hence the half band: the first starts exactly at the hinge, and the
        // arm runs along +X.
        arm.Add(shapes::Box({each, kArmThickness, kArmThickness}, 0.02f, paint),
                {.Position = {each * (static_cast<float>(i) + 0.5f), 0, 0}});
    }
    // The weight on the short end, and the golden hub it turns on.
    arm.Add(shapes::Box({0.3f, 0.22f, 0.2f}, 0.04f, surfaces::kIron), {.Position = {-0.22f, 0, 0}});
    // Turned on its side so that its axis runs along Z, the one the arm swings about.
    arm.Add(shapes::Drum(0.1f, kPostWidth + 0.1f, 0.02f, surfaces::kGold), {.Euler = {90, 0, 0}});
    arm.Add(shapes::Sphere(0.09f, surfaces::kRuby), {.Position = {length, 0, 0}});
    return arm;
}

MeshData Booth()
{
    constexpr float kWidth = 1.2f;
    constexpr float kHeight = 1.7f;
    constexpr float kDepth = 1.0f;
    MeshData booth = shapes::Box({kWidth, kHeight, kDepth}, 0.05f, surfaces::kMarble);
    booth.Add(shapes::Box({kWidth + 0.04f, 0.18f, kDepth + 0.04f}, 0.03f, surfaces::kRuby),
              {.Position = {0, -kHeight * 0.5f + 0.55f, 0}});
    // The window, framed in gold, with the desk in front where the papers are stamped.
    booth.Add(shapes::Box({0.86f, 0.56f, 0.04f}, 0.01f, surfaces::kGold), {.Position = {0, 0.22f, kDepth * 0.5f}});
    // Smaller than the gold plate by 0.05 on each side and standing 0.015 further out, so the
    // plate shows as a frame.
    booth.Add(shapes::Box({0.76f, 0.46f, 0.05f}, 0.01f, kGlass), {.Position = {0, 0.22f, kDepth * 0.5f + 0.01f}});
    booth.Add(shapes::Box({1.0f, 0.07f, 0.3f}, 0.02f, surfaces::kWood),
              {.Position = {0, -0.1f, kDepth * 0.5f + 0.12f}});
    // A flat roof that overhangs, a gold band and a lamp on top.
    booth.Add(shapes::Box({kWidth + 0.3f, 0.14f, kDepth + 0.3f}, 0.05f, surfaces::kRuby),
              {.Position = {0, kHeight * 0.5f + 0.06f, 0}});
    // Reaches 0.01 beyond the roof on each side and hangs just beneath it, so the gold shows under
    // the edge.
    booth.Add(shapes::Box({kWidth + 0.32f, 0.05f, kDepth + 0.32f}, 0.01f, surfaces::kGold),
              {.Position = {0, kHeight * 0.5f - 0.03f, 0}});
    booth.Add(shapes::Drum(0.08f, 0.12f, 0.02f, surfaces::kGold), {.Position = {0, kHeight * 0.5f + 0.19f, 0}});
    // The lamp sinks 0.04 into its socket, which itself stands on the roof's top at 0.98 above the
    // booth's middle.
    booth.Add(shapes::Sphere(0.12f, kLamp), {.Position = {0, kHeight * 0.5f + 0.33f, 0}});
    return booth;
}

MeshData RailPost()
{
    MeshData post = shapes::Drum(0.05f, kRailPostHeight, 0.01f, surfaces::kGold, 12);
    post.Add(shapes::Drum(0.16f, 0.05f, 0.02f, surfaces::kGold, 16), {.Position = {0, -kRailPostHeight * 0.5f, 0}});
    post.Add(shapes::Sphere(0.08f, surfaces::kBrightGold, 10), {.Position = {0, kRailPostHeight * 0.5f, 0}});
    return post;
}

}  // namespace

// Returns the hinge and not the root: turning that node about Z swings the arm while the post
// stays put.
Node& AddBarrier(Node& parent, const Pose& pose, float length)
{
    Node& root = parent.AddChild("Barrier", pose);
    AddModel(root, "Post", Mesh::Named("checkpoint/barrier-post", BarrierPost),
             {.Position = {0, kPostHeight * 0.5f, 0}});
    // Set in front of the post, at 0.18 from its middle, so that the arm passes before it.
    Node& hinge = root.AddChild("Hinge", {.Position = {0, kPostHeight - 0.06f, kPostWidth * 0.5f + 0.08f}});
    AddModel(hinge, "Arm",
             Mesh::Named(fmt::format("checkpoint/barrier-arm {}", length), [length] { return BarrierArm(length); }));
    return hinge;
}

Node& AddBooth(Node& parent, const Pose& pose)
{
    Node& root = parent.AddChild("Booth", pose);
    // Half the height of 1.7 in Booth; change the two together, or the booth floats or sinks.
    AddModel(root, "Body", Mesh::Named("checkpoint/booth", Booth), {.Position = {0, 0.85f, 0}});
    return root;
}

// Posts are given at floor level in the parent's space, in the order in which the ropes join them.
// A single post gets no rope, and the last is not joined to the first.
Node& AddQueueRail(Node& parent, const std::vector<Vec3>& posts)
{
    Node& root = parent.AddChild("QueueRail");
    const Mesh post = Mesh::Named("checkpoint/rail-post", RailPost);
    const float top = kRailPostHeight - 0.1f;
    std::string name = "checkpoint/rail";
    MeshData ropes;
    for (std::size_t i = 0; i < posts.size(); ++i) {
        AddModel(root, "Post", post, {.Position = posts[i] + Vec3(0, kRailPostHeight * 0.5f, 0)});
        // The ropes are shaped by the positions, so these go into the mesh's name to tell one rail
        // from another.
        name += fmt::format(" {} {} {}", posts[i].x, posts[i].y, posts[i].z);
        if (i + 1 < posts.size()) {
            const Vec3 from = posts[i] + Vec3(0, top, 0);
            const Vec3 to = posts[i + 1] + Vec3(0, top, 0);
            // The middle point lies twice the sag below the straight line, since a quadratic curve
            // dips half as far as its control point: 0.32 here for a sag of 0.16.
            const Vec3 middle = (from + to) * 0.5f - Vec3(0, 2 * kRopeSag, 0);
            ropes.Add(shapes::Tube(shapes::Bend({from, 0.035f}, {middle, 0.035f}, {to, 0.035f}), kVelvet, 10, 6));
        }
    }
    // The function holds its own copy of the ropes, so it does not depend on this call's local
    // data.
    AddModel(root, "Ropes", Mesh::Named(name, [ropes] { return ropes; }));
    return root;
}

}  // namespace game::art
