#include "game/art/characters/figure.h"
#include "game/art/characters/look.h"
#include "game/minigames/wing_sort/scene/pieces.h"

namespace game::wing_sort {
namespace {

using namespace engine;

/// On the far corners of the table, each beyond its own bin.
constexpr Vec3 kAngelSpot{1.78f, 0, 0.88f};
constexpr float kFigureScale = 0.6f;
/// Turned a little towards the middle of the table.
constexpr float kTurnIn = 18;

/// A host who jumps for a wing of its kind in its bin, flinches at one of the other kind, and
/// cheers at the win.
art::Figure& AddHost(const Table& table, bool isAngel)
{
    const Vec3 spot = isAngel ? kAngelSpot : kAngelSpot * Vec3(-1, 1, 1);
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
