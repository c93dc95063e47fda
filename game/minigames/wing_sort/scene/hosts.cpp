#include "game/art/characters/figure.h"
#include "game/art/characters/look.h"
#include "game/minigames/wing_sort/scene/pieces.h"

namespace game::wing_sort {
namespace {

using namespace engine;

/// Hovering over the far corners of the table, each beyond its own bin and clear of the lane, high enough to be seen
/// whole above the rim but below the HUD.
constexpr Vec3 kAngelSpot{1.95f, -0.68f, 0.8f};
constexpr float kFigureScale = 0.82f;
/// Turned a little towards the middle of the table, and leant back towards the camera, which looks down steeply, so
/// that they face the player rather than show the tops of their heads.
constexpr float kTurnIn = 18;
constexpr float kLeanBack = -30;

/// A host who jumps for a wing of its kind in its bin, flinches at one of the other kind, and
/// cheers at the win.
art::Figure& AddHost(const Table& table, bool isAngel)
{
    const Vec3 spot = isAngel ? kAngelSpot : kAngelSpot * Vec3(-1, 1, 1);
    const float turn = 180 + (isAngel ? kTurnIn : -kTurnIn);
    art::Figure& host = art::AddFigure(table.Root, isAngel ? art::AngelLook() : art::ImpLook(),
                                       {.Position = spot, .Euler = {kLeanBack, turn, 0}, .Scale = Vec3(kFigureScale)});
    // They hover beside the table, high over the floor, where their shadows are lost.
    CastNoShadow(host.Node());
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
