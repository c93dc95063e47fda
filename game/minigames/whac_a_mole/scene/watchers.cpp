/*
 * Sets one figure on a cloud or a rock beside the board and lets it react to the game. AddWatchers
 * fills Members, and the two reactions play a move on whoever is in that list, so an empty list
 * simply does nothing.
 */
#include "game/art/scenery/clouds.h"
#include "game/art/scenery/rocks.h"
#include "game/minigames/whac_a_mole/scene/pieces.h"

namespace game::whac_a_mole {
namespace {

using engine::Vec3;

/// Beside the board's far end, low enough that a watcher who jumps for joy stays clear of the HUD.
constexpr Vec3 kPerch{2.75f, -0.55f, 3.6f};
constexpr float kTurnInward = -25;
constexpr float kFigureScale = 1.05f;

}  // namespace

void Watchers::Cheer(int hits)
{
    for (const engine::Ref<art::Figure>& member : Members) {
        // The moves alternate with the count: the first hit gets a nod, the second a jump.
        member->Play(hits % 2 == 0 ? art::Move::Jump : art::Move::Nod);
    }
}

void Watchers::Celebrate()
{
    for (const engine::Ref<art::Figure>& member : Members) {
        member->Play(art::Move::Cheer);
    }
}

Watchers& AddWatchers(engine::Node& root, const Twin& twin)
{
    Watchers& watchers = root.AddChild("Watchers").Add<Watchers>();
    if (twin.IsHeaven) {
        art::AddCloudPlatform(watchers.Node(), kPerch, 0.85f);
    } else {
        art::AddRock(watchers.Node(), kPerch, 0.8f, 1);
    }
    const art::Look look = twin.IsHeaven ? art::AngelLook() : art::ImpLook();
    // The figure shares kPerch with the cloud or rock under it, so moving that point moves both.
    watchers.Members.emplace_back(art::AddFigure(
        watchers.Node(), look, {kPerch, art::kFacingCamera + Vec3(0, kTurnInward, 0), Vec3(kFigureScale)}));
    return watchers;
}

}  // namespace game::whac_a_mole
