/*
 * Takes a coin round the table through three contact handlers, each of which passes over anything
 * without a Collectable. The magnet slides a coin over the hole, the hole counts it by kind as it
 * leaves, and the ground puts it back above the table, so the same coins stay in play. The
 * handlers share no fields; they work together through the coin's own state, such as its layer.
 */
#include "game/minigames/coin_push/rules/table_triggers.h"

#include "engine/core/random.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "game/face/vibration_manager.h"

namespace game::coin_push {

using engine::Vec3;

void BaseMagnet::OnInstaller(int count)
{
    _count = count;
    _startPosition = Node().Position();
}

void BaseMagnet::OnTriggerEnter(engine::Collider& other)
{
    auto* coin = other.Node().TryGet<Collectable>();
    // A coin on the hole's layer is already falling, and a new pull would draw it back to the
    // magnet.
    if (coin == nullptr || other.Node().Layer() == kInHoleLayer) {
        return;
    }
    engine::RandomGenerator& random = engine::Random();
    const float scatter = random.Range(-kScatter, kScatter);
    const Vec3 centre = Node().Position();
    const float seconds = random.Range(kQuickestPull, kSlowestPull);
    // One scatter serves both axes, so coins end on a diagonal through the middle. At the widest,
    // 0.2, a flat coin of radius 0.3 reaches 0.5 along an axis, within the hole's half side of
    // 0.65.
    engine::Tween::Move(coin->Transform(), centre + Vec3(scatter, 0, scatter), seconds);
    VibrationManager::Vibrate(HapticPreset::MediumImpact);
    Pulled.Raise(*coin);
}

void BonusHoleArea::OnTriggerEnter(engine::Collider& other)
{
    auto* coin = other.Node().TryGet<Collectable>();
    if (coin == nullptr) {
        return;
    }
    if (ParticleSystem) {
        ParticleSystem->Emit(1);
    }
    coin->Transform().SetLayer(kInHoleLayer);
    coin->Interactable = false;
    coin->Rigidbody().FrozenPosition = {true, false, true};
    _triggered = true;
}

void BonusHoleArea::OnTriggerExit(engine::Collider& other)
{
    auto* coin = other.Node().TryGet<Collectable>();
    if (coin == nullptr || !_triggered) {
        return;
    }
    // The count rises before the listeners are told and is reset only after them, so at the
    // twentieth coin they read 20, not 0.
    ++(coin->Type == CollectableType::Hell ? _coinCollectedHell : _coinCollectedHeaven);
    Counted.Raise(*coin);
    CheckCoinCollected();
    _triggered = false;
}

void BonusHoleArea::CheckCoinCollected()
{
    if (_coinCollectedHeaven >= kCoinsPerPayment) {
        OnCoinCollected.Raise(CollectableType::Heaven);
        _coinCollectedHeaven = 0;
    }
    if (_coinCollectedHell >= kCoinsPerPayment) {
        OnCoinCollected.Raise(CollectableType::Hell);
        _coinCollectedHell = 0;
    }
}

void BonusGamePoolerGround::OnTriggerEnter(engine::Collider& other)
{
    auto* coin = other.Node().TryGet<Collectable>();
    if (coin == nullptr) {
        return;
    }
    const engine::Node& spawn = coin->Type == CollectableType::Hell ? *HellSpawnPoint : *HeavenSpawnPoint;
    engine::RandomGenerator& random = engine::Random();
    const Vec3 scatter(random.Range(-SpawnScatter, SpawnScatter), 0, random.Range(-SpawnScatter, SpawnScatter));
    // A pull still running would drag the coin back over the hole after it has been placed.
    engine::Tween::CancelAll(coin->Transform());
    coin->Transform().SetPosition(spawn.Position() + scatter);
    coin->Rigidbody().Stop();
    coin->Reset();
}

}  // namespace game::coin_push
