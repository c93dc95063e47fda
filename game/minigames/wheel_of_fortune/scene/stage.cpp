#include "engine/motion/tween.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/effects/glow.h"
#include "game/art/palette.h"
#include "game/art/scenery/backdrop.h"
#include "game/minigames/wheel_of_fortune/scene/pieces.h"

namespace game::wheel_of_fortune {

using namespace engine;

namespace {

/// The floor runs from under the camera's feet to well behind the wheel.
constexpr art::Stage kStage{.Center = {0, 0, -6}, .Size = {7, 12}, .HasLandmark = false, .HasRims = false};
/// The wheel's stand: a round foot on the floor and a post up behind the disc.
constexpr float kStandDepth = 0.45f;
/// The light behind the wheel swells and ebbs, to draw the eye to it.
constexpr float kGlowSwell = 1.12f;
constexpr float kGlowSeconds = 1.3f;

MeshData Stand(const Twin& twin)
{
    MeshData stand;
    const float bottom = kWheelCentre.y - kWheelRadius;
    stand.Add(shapes::Lathe(
        {{0, 0}, {1.25f, 0}, {1.25f, 0.18f}, {1.05f, 0.3f}, {0.5f, 0.42f}, {0.32f, bottom + 0.2f}, {0, bottom + 0.2f}},
        twin.Stand, 28));
    stand.Add(shapes::Ring(1.12f, 0.07f, art::surfaces::kBrightGold, 32), {.Position = {0, 0.26f, 0}});
    // The post that carries the axle, hidden behind the disc but for its sides.
    stand.Add(shapes::Box({0.5f, kWheelCentre.y, 0.3f}, 0.08f, twin.Stand),
              {.Position = {0, kWheelCentre.y / 2, kStandDepth}});
    return stand;
}

}  // namespace

void AddStage(Node& level, const Twin& twin)
{
    if (twin.IsHeaven) {
        art::AddHeavenBackdrop(level, kStage);
        art::AddTwinkles(level, kWheelCentre, {6, 4, 2}, 14);
    } else {
        art::AddHellBackdrop(level, kStage);
        art::AddEmbers(level, {0, 1.5f, -8}, {7, 3, 5}, 20);
    }
    const std::string side = twin.IsHeaven ? "heaven " : "hell ";
    AddModel(level, "Stand", Mesh::Named(side + "wheel stand", [twin] { return Stand(twin); }),
             {.Position = {0, 0, kWheelCentre.z}});
    Node& glow = art::AddGlow(level, kWheelCentre + Vec3(0, 0, 0.6f), 2 * kWheelRadius + 2.2f,
                              (twin.IsHeaven ? art::colors::kHolyLight : art::colors::kLavaOrange).WithAlpha(0.55f))
                     .Node();
    Tween::Scale(glow, Vec3(kGlowSwell), kGlowSeconds).Eased(Ease::InOutSine).PingPong();
    // The treasure on offer, heaped on the right where the host's hand points.
    art::AddPile(level, twin.Money, art::PileSize::Large, {.Position = {2.05f, 0, -9.7f}, .Euler = {0, 20, 0}});
    art::AddPile(level, twin.Money, art::PileSize::Small, {.Position = {-2.3f, 0, -9.2f}});
}

}  // namespace game::wheel_of_fortune
