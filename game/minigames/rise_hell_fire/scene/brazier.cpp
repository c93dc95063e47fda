#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/effects/effects.h"
#include "game/art/palette.h"
#include "game/art/scenery/rocks.h"
#include "game/minigames/rise_hell_fire/scene/pieces.h"

namespace game::rise_hell_fire {
namespace {

using engine::MeshData;
using engine::Node;
using engine::Vec3;
namespace shapes = engine::shapes;
namespace surfaces = art::surfaces;

/// The height of the rim of the bowl, where the flames stand.
constexpr float kBowlTop = 0.95f;
/// Each stands on a basalt column of its own in the lava.
constexpr float kColumnRadius = 0.62f;
constexpr int kColumnVariant = 1;
// Out, the flames are embers a fifth of their size; full, they are as the effect was made.
constexpr float kLeastSize = 0.2f;
constexpr float kLeastSpeed = 0.35f;
constexpr float kMostSize = 0.95f;
constexpr float kMostSpeed = 1;

/// A basalt foot, an iron bowl with a golden band, and a heap of coals in it.
MeshData Brazier()
{
    MeshData brazier = shapes::Lathe({{0.46f, 0},
                                      {0.46f, 0.12f},
                                      {0.3f, 0.2f},
                                      {0.2f, 0.45f},
                                      {0.22f, 0.55f},
                                      {0.58f, 0.78f},
                                      {0.66f, kBowlTop},
                                      {0.58f, kBowlTop}},
                                     surfaces::kBasalt, 10);
    brazier.Add(shapes::Ring(0.63f, 0.05f, surfaces::kGold, 24, 6), {.Position = {0, 0.84f, 0}});
    brazier.Add(shapes::Ellipsoid({0.52f, 0.16f, 0.52f}, art::Glowing(art::colors::kLavaOrange, 0.9f), 10),
                {.Position = {0, kBowlTop - 0.06f, 0}});
    return brazier;
}

}  // namespace

HellFireBehaviour& AddBrazier(Node& parent, const BrazierLayout& layout)
{
    art::AddRock(parent, layout.Place, kColumnRadius * layout.FlameScale, kColumnVariant);
    Node& brazier = engine::AddModel(parent, "Brazier", engine::Mesh::Named("hell fire/brazier", Brazier),
                                     {.Position = layout.Place, .Scale = Vec3(layout.FlameScale)});
    const Vec3 top{0, kBowlTop, 0};
    auto& fire = brazier.Add<HellFireBehaviour>();
    fire.DefaultStartSize = kLeastSize;
    fire.DefaultYVelocity = kLeastSpeed;
    fire.MaxStartSize = kMostSize;
    fire.MaxYVelocity = kMostSpeed;
    fire.HellFireParticles = art::AddEffect(brazier, art::Effect::Fire, top)
                                 .Node()
                                 .FindAllInChildren<engine::ParticleSystem>(engine::Search::IncludeInactive);
    fire.Flare = art::AddEffect(brazier, art::Effect::Sparkles, top, {.Scale = 0.7f, .Tint = art::colors::kLavaYellow});
    fire.Smoke = art::AddEffect(brazier, art::Effect::Smoke, top);
    return fire;
}

}  // namespace game::rise_hell_fire
