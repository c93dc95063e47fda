/*
 * Puts a whole yard together under one level node and hands back its StealthLevelManager with the
 * references filled in. The yard comes first, then the thief, the key, the coins and the guards,
 * and the door last.
 */
#include "game/minigames/stealth_master/scene/pieces.h"

namespace game::stealth_master {
namespace {

/// Pops out past its size and settles.
const engine::Curve kPop{{0, 0}, {0.7f, 1.15f}, {1, 1}};
/// Swells a little before it goes.
const engine::Curve kSwellAway{{0, 0}, {0.35f, -0.2f}, {1, 1}};

}  // namespace

StealthLevelManager& BuildLevel(engine::Node& level, const YardLayout& layout, int variant,
                                StealthMasterMiniGameManager& manager, StealthMasterInputManager& stick)
{
    auto& yard = level.Add<StealthLevelManager>();
    yard.Curve = kSwellAway;
    AddYard(level, layout, variant);

    StealthPlayerThiefBehaviour& thief = AddThief(level, layout.ThiefStart, stick);
    thief.Level = yard;
    thief.Manager = manager;
    thief.Curve = kPop;
    yard.ThiefBehaviour = thief;
    yard.ThiefMovementController = thief.Movement;

    yard.KeyCollider = AddYardKey(level, layout.Key);
    for (int i = 0; i < static_cast<int>(layout.Coins.size()); ++i) {
        StealthCoinBehaviour& coin = AddCoin(level, layout.Coins[i], i);
        coin.Manager = manager;
        coin.Curve = kSwellAway;
    }
    for (int i = 0; i < static_cast<int>(layout.Guards.size()); ++i) {
        StealthPoliceBehaviour& guard = AddGuard(level, layout.Guards[i], i);
        guard.Manager = manager;
        yard.Polices.emplace_back(guard);
    }
    // The door must come after the thief and the guards: its opening clip is built at once, from
    // the manager's list of guards and its thief, so a guard added later would not stamp.
    AddDoor(level, yard);
    return yard;
}

}  // namespace game::stealth_master
