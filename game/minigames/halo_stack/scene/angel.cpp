/*
 * Sets a praying angel behind the altar and ties her moves, and the small effects, to events of
 * the halos, the poles and the manager. AddAngel subscribes to the boards that LevelsList holds
 * when it is called, so they must be built by then.
 */
#include "game/art/characters/figure.h"
#include "game/art/effects/effects.h"
#include "game/minigames/halo_stack/scene/pieces.h"

namespace game::halo_stack {
namespace {

using namespace engine;

constexpr Vec3 kAngelPlace{0, 0.5f, 3.4f};
/// Large enough to be the hero of the picture, behind a row of poles no wider than her wings.
constexpr float kAngelScale = 1.55f;
constexpr float kLiftSparkle = 0.5f;
constexpr float kLandPuff = 0.45f;
constexpr float kRefusalKnock = 0.5f;

/// Has the angel and the board's effects answer one halo.
void FollowRing(RingController& ring, art::Figure& angel, Node& effects)
{
    ring.Lifted.Add(&ring, [&ring, &effects] {
        art::PlayEffect(effects, art::Effect::Sparkles, ring.Node().Position(),
                        {.Scale = kLiftSparkle, .Tint = ColorOf(ring.RingColor)});
    });
    ring.Settled.Add(&ring, [&ring, &effects, angel = Ref(angel)](bool moved, bool refused) {
        // A halo is never both moved and refused; one put back over its own pole is neither, and
        // gets no answer.
        if (refused) {
            art::PlayEffect(effects, art::Effect::Hit, ring.Node().Position(), {.Scale = kRefusalKnock});
            angel->Play(art::Move::Refuse);
        } else if (moved) {
            art::PlayEffect(effects, art::Effect::Puff, ring.Node().Position(), {.Scale = kLandPuff});
        }
    });
}

}  // namespace

void AddAngel(Node& root, RingStackMiniGameManager& manager)
{
    art::Figure& angel = art::AddFigure(
        root, art::AngelLook(2), {.Position = kAngelPlace, .Euler = art::kFacingCamera, .Scale = Vec3(kAngelScale)});
    angel.Play(art::Move::Pray);
    for (const auto& level : manager.LevelsList) {
        for (const auto& pole : level->LevelPoles) {
            pole->Completed.Add(&pole.operator*(), [angel = Ref(angel)] { angel->Play(art::Move::Nod); });
        }
        // The boards are still switched off here, so a search without inactive nodes would miss
        // their halos.
        for (const auto& ring : level->Node().FindAllInChildren<RingController>(Search::IncludeInactive)) {
            FollowRing(*ring, angel, root);
        }
    }
    // If the last halo fills its pole, Nod is played first and Cheer follows within the same
    // Settle.
    manager.Won.Add(&manager, [angel = Ref(angel)] { angel->Play(art::Move::Cheer); });
}

}  // namespace game::halo_stack
