/*
 * Builds a portal from a ring of basalt columns with two horns, a disc of flowing fire inside it,
 * and a glow and embers in front. All of them are placed from one middle point. The caller's
 * colours go into the material and the glow, not into a mesh, so portals of different colours
 * share their meshes.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/effects/glow.h"
#include "game/art/palette.h"
#include "game/art/scenery/basalt.h"
#include "game/art/scenery/gates.h"
#include "game/art/scenery/liquids.h"

namespace game::art {

using namespace engine;

namespace {

constexpr Vec3 kMiddle{0, 1.05f, 0};
constexpr float kRingRadius = 1.38f;

MeshData BuildFrame()
{
    constexpr int kStonesPerSide = 6;
    constexpr float kDegreesPerStone = 22;
    RandomGenerator random(4);
    MeshData frame;
    // Thirteen stones, from -132 to 132 degrees from the top, which leaves the ring open at the
    // bottom.
    for (int stone = -kStonesPerSide; stone <= kStonesPerSide; ++stone) {
        const float degrees = kDegreesPerStone * static_cast<float>(stone);
        // The top stone juts out most and the others alternate. A negative odd number has the
        // remainder -1, so the test is against 0.
        const float jut = stone == 0 ? 0.5f : stone % 2 == 0 ? 0.38f : 0.28f;
        const Vec3 place = kMiddle + Vec3(SinDegrees(degrees) * kRingRadius, CosDegrees(degrees) * kRingRadius, -jut);
        frame.Add(BasaltColumn(stone == 0 ? 0.52f : 0.39f, 0.8f, random),
                  Compose(place, AngleAxis(30 - degrees, kForward) * FromEuler({-90, 0, 0}), Vec3(1)));
    }
    MeshData horn =
        shapes::Tube(shapes::Bend({{1, 2.1f, 0.2f}, 0.36f}, {{2.2f, 2.2f, 0.2f}, 0.28f}, {{1.9f, 3.4f, 0.2f}, 0.03f}),
                     surfaces::kBone, 10, 10);
    // Coloured before it joins the frame, so the stones keep their own paint.
    horn.Edit([](Vertex& vertex) {
        vertex.Paint.Albedo = Lerp(Rgb(0xF2B270), vertex.Paint.Albedo, SmoothStep(1.9f, 2.8f, vertex.Position.y));
    });
    return frame.AddMirrored(horn);
}

/// Hottest in the middle.
MeshData BuildVeil()
{
    return shapes::Ellipsoid({kRingRadius, 0.05f, kRingRadius}, {}, 16).Edit([](Vertex& vertex) {
        // Falls from 0.9 in the middle to 0 at about 1.1, inside the rim.
        vertex.Paint.Emission = 0.9f * SmoothStep(kRingRadius * 0.8f, 0, glm::length(vertex.Position));
    });
}

}  // namespace

Node& AddHellPortal(Node& parent, const Pose& pose, const PortalVeil& veil)
{
    Node& portal = parent.AddChild("HellPortal", pose);
    AddModel(portal, "Frame", Mesh::Named("hell portal frame", BuildFrame));
    Material fire = LavaMaterial(2.5f);
    fire.Scroll = {0, -0.09f};
    fire.Ramp = veil.Ramp;
    // The veil is built lying flat, and this turn stands it upright in the ring.
    AddModel(portal, "Veil", Mesh::Named("hell portal veil", BuildVeil), {kMiddle, {90, 0, 0}}, fire);
    AddGlow(portal, kMiddle + Vec3(0, 0.3f, -1.2f), 4.2f, veil.Glow);
    AddEmbers(portal, kMiddle - kForward * 0.6f, {2, 1.6f, 0.5f}, 12);
    return portal;
}

}  // namespace game::art
