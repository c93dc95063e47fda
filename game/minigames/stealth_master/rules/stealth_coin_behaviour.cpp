/*
 * Collects a coin once: switching its collider off is also the mark that it is collected, and the
 * manager is paid when the shrinking ends.
 */
#include "game/minigames/stealth_master/rules/stealth_coin_behaviour.h"

#include "engine/motion/tween.h"
#include "game/art/effects/effects.h"
#include "game/minigames/stealth_master/rules/stealth_master_mini_game_manager.h"

namespace game::stealth_master {
namespace {

constexpr float kShrinkSeconds = 0.3f;

}  // namespace

void StealthCoinBehaviour::Collect()
{
    if (IsCollected()) {
        return;
    }
    // Comes before the tween, so a second touch while the coin shrinks finds it collected and pays
    // nothing.
    Collider->SetEnabled(false);
    engine::Node& coin = Collider->Node();
    art::PlayEffect(*coin.Parent(), art::Effect::Coins, coin.Position(), {.Scale = 0.6f});
    engine::Tween::Scale(coin, engine::Vec3(0), kShrinkSeconds).Eased(Curve).OnComplete([this, manager = Manager] {
        manager->TakeCoin();
        Collider->Node().SetActive(false);
    });
}

}  // namespace game::stealth_master
