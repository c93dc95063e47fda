/*
 * Sets a soul on its rock with chains and ice around it, and subscribes it to the climate's heat.
 * One callback drives both responses: the ice shrinks smoothly with the heat, while the figure
 * changes its move only when the heat crosses a threshold of kSeasons. The figure's starting move
 * and the callback's remembered move both come from ReactionTo(0), and they must stay in step.
 */
#include "engine/core/random.h"
#include "engine/render/shapes.h"
#include "game/art/characters/figure.h"
#include "game/art/effects/effects.h"
#include "game/art/scenery/rocks.h"
#include "game/minigames/hell_temperature/scene/pieces.h"

namespace game::hell_temperature {
namespace {

using engine::Mesh;
using engine::MeshData;
using engine::Node;
using engine::Vec3;
namespace shapes = engine::shapes;

constexpr float kRockRadius = 0.85f;
constexpr int kCrystals = 9;
constexpr int kLinks = 7;
/// The ice is gone at this share of the heat.
constexpr float kThawed = 0.5f;

/// How a prisoner takes the heat from a share of it upwards.
struct Season {
    float From = 0;
    art::Move Reaction = art::Move::Idle;
};

// Must stay sorted by From, since ReactionTo keeps the last entry that the heat has reached.
constexpr Season kSeasons[] = {
    {0, art::Move::Cower}, {0.33f, art::Move::Dance}, {0.62f, art::Move::Stomp}, {0.85f, art::Move::Fall}};

/// A post at one side, and a chain that sags from it to an ankle.
MeshData Fetter()
{
    constexpr Vec3 kPost{0.66f, 0, -0.1f};
    MeshData fetter;
    fetter.Add(shapes::Drum(0.09f, 0.75f, 0.03f, art::surfaces::kIron, 8), {.Position = kPost});
    fetter.Add(shapes::Sphere(0.14f, art::surfaces::kGold, 8), {.Position = kPost + engine::kUp * 0.8f});

    const shapes::TubePath sag =
        shapes::Bend({kPost + Vec3(0, 0.62f, -0.1f)}, {{0.6f, -0.05f, -0.55f}}, {{0.12f, 0.1f, -0.3f}});
    const MeshData link = shapes::Ring(0.075f, 0.026f, art::surfaces::kSilver, 8, 4);
    for (int i = 0; i < kLinks; ++i) {
        const float t = static_cast<float>(i) / (kLinks - 1);
        // Takes the chain's direction from two points just before and after t; at the ends one of
        // them lies slightly outside 0 to 1.
        const engine::Quat along = engine::LookRotation(sag(t + 0.01f).Position - sag(t - 0.01f).Position);
        fetter.Add(link, engine::Compose(sag(t).Position, along * engine::FromEuler({0, 0, i % 2 == 0 ? 0 : 90}),
                                         {1, 1, 1.35f}));
    }
    return fetter;
}

/// A ring of crystals that lean outwards.
MeshData Ice()
{
    engine::RandomGenerator random;
    MeshData ice;
    for (int i = 0; i < kCrystals; ++i) {
        const float height = random.Range(0.45f, 0.85f);
        MeshData crystal;
        crystal.Add(shapes::Lathe({{0.2f, -0.1f}, {0.22f, height * 0.7f}, {0.22f, height * 0.7f}, {0, height}},
                                  {kIce, 1, 0, 0.45f}, 5),
                    {.Position = {0, 0, 0.48f}, .Euler = {random.Range(8.0f, 28.0f), 0, 0}});
        // The crystal is tilted and moved out before this turn, so its lean points away from the
        // middle at any angle. The nine crystals stand 40 degrees apart.
        ice.Add(crystal, {.Euler = {0, 360.0f * static_cast<float>(i) / kCrystals, 0}});
    }
    return ice;
}

art::Move ReactionTo(float heat)
{
    // Heat 0.7 passes 0, 0.33 and 0.62 but not 0.85, so it ends on Stomp; heat below 0 keeps the
    // first move.
    art::Move reaction = kSeasons[0].Reaction;
    for (const Season& season : kSeasons) {
        reaction = heat >= season.From ? season.Reaction : reaction;
    }
    return reaction;
}

}  // namespace

PrisonerPeopleBehaviours& AddPrisoner(Node& parent, Vec3 place, int look, HellTemperature& climate)
{
    art::AddRock(parent, place, kRockRadius, look);
    Node& cell = parent.AddChild("Cell", {.Position = place});
    AddModel(cell, "Fetters", Mesh::Named("temperature/fetters", [] { return MeshData().AddMirrored(Fetter()); }));
    Node& ice = AddModel(cell, "Ice", Mesh::Named("temperature/ice", Ice));
    art::Figure& figure = art::AddFigure(cell, art::SoulLook(look), {.Euler = art::kFacingCamera});
    figure.On("Idle", ReactionTo(0));

    climate.HeatShown.Add(&figure, [&figure, &ice, shown = ReactionTo(0)](float heat) mutable {
        // Runs backwards: heat 0 gives 1, 0.25 gives 0.5 and 0.5 gives 0, where the ice is
        // switched off rather than left flat.
        const float frost = engine::InverseLerp(kThawed, 0, heat);
        ice.SetLocalScale({1, frost, 1}).SetActive(frost > 0);
        // The exchange stores the new move and returns the old one, so an unchanged move is not
        // restarted on each heat update, and cooling is handled like warming.
        if (std::exchange(shown, ReactionTo(heat)) != ReactionTo(heat)) {
            figure.Play(shown);
            art::PlayEffect(*figure.Node().Parent(), art::Effect::Puff, figure.Node().Position());
        }
    });

    auto& prisoner = figure.Node().Add<PrisonerPeopleBehaviours>();
    prisoner.Animator = figure.Animator;
    return prisoner;
}

}  // namespace game::hell_temperature
