#include "game/art/characters/figure.h"
#include "game/art/characters/look.h"
#include "game/art/scenery/clouds.h"
#include "game/art/scenery/rocks.h"
#include "game/minigames/wing_sort/scene/pieces.h"

namespace game::wing_sort {
namespace {

using namespace engine;

/// Behind the far corners of the table, each behind its own bin, looking over its edge.
constexpr Vec3 kAngelSpot{1.6f, -1.35f, 1.7f};
constexpr float kStandRadius = 0.7f;
constexpr float kFigureScale = 0.76f;
/// Turned a little towards the middle of the table.
constexpr float kTurnIn = 18;

/// A host on a cloud or a rock, who jumps for a wing of its kind in its bin, flinches at one of the other kind, and
/// cheers at the win.
art::Figure& AddHost(const Table& table, bool isAngel)
{
    const Vec3 spot = isAngel ? kAngelSpot : kAngelSpot * Vec3(-1, 1, 1);
    if (isAngel) {
        art::AddCloudPlatform(table.Root, spot, kStandRadius);
    } else {
        art::AddRock(table.Root, spot, kStandRadius * 0.85f);
    }
    const float turn = 180 + (isAngel ? kTurnIn : -kTurnIn);
    art::Figure& host = art::AddFigure(table.Root, isAngel ? art::AngelLook() : art::ImpLook(),
                                       {.Position = spot, .Euler = {0, turn, 0}, .Scale = Vec3(kFigureScale)});
    for (const LevelAreas& area : table.Level._areas) {
        for (const Ref<WingSortObjectsController>& object : area._objectsList) {
            object->Dropped.Add(&host, [&host, isAngel, &wing = object->Node()](bool isCorrect) {
                if ((wing.Position().x > 0) != isAngel) {
                    return;
                }
                host.Play(isCorrect ? art::Move::Jump : art::Move::Flinch);
            });
        }
    }
    return host;
}

}  // namespace

void AddHosts(const Table& table)
{
    art::Figure& angel = AddHost(table, true);
    art::Figure& demon = AddHost(table, false);
    table.Level.Won.Add(&angel, [&angel, &demon] {
        angel.Play(art::Move::Cheer);
        demon.Play(art::Move::Dance);
    });
}

}  // namespace game::wing_sort
