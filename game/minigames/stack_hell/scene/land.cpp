#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "game/art/characters/figure.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/palette.h"
#include "game/art/scenery/liquids.h"
#include "game/art/scenery/rocks.h"
#include "game/minigames/shared/onlooker.h"
#include "game/minigames/stack_hell/scene/pieces.h"

namespace game::stack_hell {
namespace {

using namespace engine;
using namespace art;

constexpr float kIsleSpacing = 7.5f;
constexpr float kCragSpacing = 11;
/// A unit this far off takes up so small a share of the picture that the columns' bevels would not show.
constexpr float kPlainBelow = 0.02f;

/// Isles of basalt in the lava on both sides, each with a fire or an imp who dances as the tower goes by.
void AddIsles(Node& land, float length)
{
    RandomGenerator random(7);
    int index = 0;
    for (float z = 4; z < length; z += kIsleSpacing, ++index) {
        const float side = index % 2 == 0 ? -1.0f : 1.0f;
        const Vec3 top(side * random.Range(kRoadHalfWidth + 2.2f, kRoadHalfWidth + 4.5f), random.Range(-0.2f, 0.4f), z);
        PlainFromAfar(AddRockIsle(land, top, random.Range(0.7f, 1.0f), index % 3), kPlainBelow);
        if (index % 4 == 1) {
            Figure& imp =
                AddFigure(land, ImpLook(1 + index % 3), {top, {0, 180 - side * 30, 0}, Vec3(0.8f)}, Detail::Crowd);
            AddOnlooker(imp.On("Idle", Move::Dance), Move::Cheer);
        } else if (index % 2 == 0) {
            AddEffect(land, Effect::Fire, top, {.Scale = 1.1f});
        }
    }
}

/// Tall crags further off, which frame the road as it runs into the haze.
void AddCrags(Node& land, float length)
{
    RandomGenerator random(9);
    int index = 0;
    for (float z = 0; z < length + 30; z += kCragSpacing, ++index) {
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 top(side * random.Range(13.0f, 20.0f), random.Range(2.0f, 6.0f), z + random.Range(-3.0f, 3.0f));
            AddModel(land, "Crag", RockMesh(1.8f, 9, (index + (side > 0 ? 1 : 0)) % 3), {.Position = top},
                     {.CastsShadow = false});
        }
    }
    AddSpires(land, {-40, 0, length + 40}, {40, 0, length + 40});
}

}  // namespace

void AddHellLand(Node& parent, float length)
{
    Node& lava = AddLavaSea(parent, {0, 0, length / 2});
    lava.Get<MeshRenderer>().Material.Ramp = {Rgb(0x600A20), Rgb(0xB01818), Rgb(0xF0500E), Rgb(0xFFB838)};
    AddIsles(parent, length);
    AddCrags(parent, length);
    for (float z = 10; z < length; z += 24) {
        AddEmbers(parent, {0, 2, z}, {12, 5, 24}, 30);
    }
}

}  // namespace game::stack_hell
