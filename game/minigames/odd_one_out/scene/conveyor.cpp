#include "engine/motion/tween.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/palette.h"
#include "game/minigames/odd_one_out/scene/pieces.h"

namespace game::odd_one_out {
namespace {

using namespace engine;

/// Wider than the screen, so that riders come from and go out of sight on it.
constexpr float kBeltLength = 11;
constexpr float kBeltDepth = kBeltHalfDepth * 2;
constexpr float kFrameHeight = 0.8f;
constexpr float kRailHeight = 0.3f;
constexpr float kRailWidth = 0.16f;
constexpr float kRollerRadius = 0.32f;
constexpr float kRollerPitch = 0.9f;
constexpr float kBandThickness = 0.1f;
/// Deep enough that gold halos, white clouds and red odd ones all stand out on it.
constexpr Color kBandColor = art::colors::kHeavenInk;
/// Pale bars across the band, which move with it, so that the band is seen to run.
constexpr float kSlatPitch = 0.8f;
constexpr float kSlatWidth = 0.14f;
constexpr Color kSlatColor = art::colors::kHeavenBlue;
/// Legs under the frame, down into the clouds.
constexpr float kLegHeight = 1.4f;
constexpr float kLegRadius = 0.16f;
constexpr float kLegSpacing = 3.2f;

Mesh FrameMesh()
{
    return Mesh::Named("conveyor frame", [] {
        MeshData frame =
            shapes::Box({kBeltLength, kFrameHeight, kBeltDepth - 0.1f}, 0.08f, art::Glossy(art::colors::kHeavenBlue));
        for (const float side : {1.0f, -1.0f}) {
            frame.Add(shapes::Box({kBeltLength, kRailHeight, kRailWidth}, 0.05f, art::surfaces::kBrightGold),
                      {.Position = {0, kFrameHeight / 2, side * kBeltDepth / 2}});
        }
        // Rollers show at the front, one every pitch.
        const int rollers = static_cast<int>(kBeltLength / kRollerPitch);
        for (int roller = 0; roller <= rollers; ++roller) {
            const float x = (static_cast<float>(roller) - static_cast<float>(rollers) / 2) * kRollerPitch;
            frame.Add(shapes::Drum(kRollerRadius, 0.1f, 0.03f, art::surfaces::kBrightGold, 14),
                      {.Position = {x, 0, -kBeltDepth / 2 - 0.05f}, .Euler = {90, 0, 0}});
        }
        for (float x = -kLegSpacing; x <= kLegSpacing; x += kLegSpacing) {
            frame.Add(shapes::Drum(kLegRadius, kLegHeight, 0.04f, art::surfaces::kMarble, 10),
                      {.Position = {x, -kFrameHeight / 2 - kLegHeight, -kBeltDepth / 4}});
        }
        return frame;
    });
}

/// A strip of bars one pitch longer than the belt, so that sliding it by one pitch and back is never seen.
Mesh SlatsMesh()
{
    return Mesh::Named("conveyor slats", [] {
        MeshData slats;
        const int count = static_cast<int>(kBeltLength / kSlatPitch);
        for (int slat = 0; slat < count; ++slat) {
            const float x = (static_cast<float>(slat) - static_cast<float>(count - 1) / 2) * kSlatPitch;
            slats.Add(shapes::Box({kSlatWidth, 0.02f, kBeltDepth - 0.3f}, 0.01f, art::Matte(kSlatColor)),
                      {.Position = {x, 0, 0}});
        }
        return slats;
    });
}

}  // namespace

void AddConveyor(Node& root)
{
    AddModel(root, "Frame", FrameMesh(), {.Position = {0, -kFrameHeight / 2 - kBandThickness, 0}});
    AddModel(
        root, "Band",
        Mesh::Named(
            "conveyor band",
            [] {
                return shapes::Box({kBeltLength, kBandThickness, kBeltDepth - 0.2f}, 0.03f, art::Matte(kBandColor));
            }),
        {.Position = {0, -kBandThickness / 2, 0}});
}

void AddSlats(Node& belt, float speed)
{
    Node& slats =
        AddModel(belt, "Slats", SlatsMesh(), {.Position = {-kSlatPitch / 2, 0.005f, 0}}, {.CastsShadow = false});
    Tween::MoveLocalX(slats, kSlatPitch / 2, kSlatPitch / speed).Loop();
}

}  // namespace game::odd_one_out
