/*
 * Makes the three prizes as generated meshes, each a node with a model and a soft glow, and
 * returns them in a fixed order. AddPrize gives them a common layout, while Star and Gem supply
 * the shapes.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/effects/glow.h"
#include "game/art/palette.h"
#include "game/minigames/vending_machine/scene/pieces.h"

namespace game::vending_machine {
namespace {

using namespace engine;

constexpr float kGemRadius = 0.42f;

MeshData Star()
{
    return shapes::Prism(shapes::StarOutline(5, 0.55f, 0.25f), 0.22f, 0.06f, art::Glowing(art::colors::kLemon, 0.35f));
}

/// A cut gem standing on its point: a flat table, a crown and a long pavilion.
MeshData Gem(Color color)
{
    const Surface surface{color, 0.9f, 0, 0.3f};
    // Each pair is a radius and a height. The gem is widest at 0.42 and narrows to a table of 0.42
    // * 0.62 = 0.26.
    return shapes::Lathe({{0, -0.5f},
                          {kGemRadius, 0.05f},
                          {kGemRadius, 0.05f},
                          {kGemRadius * 0.62f, 0.32f},
                          {kGemRadius * 0.62f, 0.32f},
                          {0, 0.32f}},
                         surface, 8);
}

Node& AddPrize(Node& shelf, const char* name, Mesh mesh, Color glow)
{
    Node& prize = shelf.AddChild(name);
    // The gem's point is at -0.5, so lifting the model by 0.5 rests it on the shelf.
    AddModel(prize, "Model", std::move(mesh), {{0, 0.5f, 0}});
    art::AddGlow(prize, {0, 0.5f, 0.2f}, 1.8f, glow.WithAlpha(0.5f));
    return prize;
}

}  // namespace

// The order must follow SaledObject. All three stand on the same spot, so showing two at once
// would make them overlap.
std::array<Ref<Node>, 3> AddPrizes(Node& shelf)
{
    return {AddPrize(shelf, "YellowStar", Mesh::Named("prize star", Star), art::colors::kLemon),
            AddPrize(shelf, "GreenDiamond", Mesh::Named("prize green gem", [] { return Gem(art::colors::kMint); }),
                     art::colors::kLeaf),
            AddPrize(shelf, "WhiteDiamond", Mesh::Named("prize white gem", [] { return Gem(Rgb(0xF4FAFF)); }),
                     art::colors::kAqua)};
}

}  // namespace game::vending_machine
