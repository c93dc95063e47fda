#pragma once

#include "engine/core/event.h"
#include "engine/physics/contacts.h"
#include "engine/render/particle_system.h"
#include "game/minigames/coin_push/rules/collectable.h"

// The three triggers of the table: the magnet over the hole, the hole, and the ground below everything.
namespace game::coin_push {

/// A volume over the hole that draws in every coin that comes near.
class BaseMagnet : public engine::Component, public engine::IContactHandler {
public:
    /// How far from the middle a drawn coin ends, at most, along each axis.
    static constexpr float kScatter = 0.2f;
    static constexpr float kQuickestPull = 0.15f;
    static constexpr float kSlowestPull = 0.2f;

    /// Each coin that it begins to draw in.
    engine::Event<Collectable&> Pulled;

    /// Called when the level starts, with the number of coins on the table.
    void OnInstaller(int count);

    void OnTriggerEnter(engine::Collider& other) override;

private:
    int _count = 0;
    engine::Vec3 _startPosition{0};
};

/// The trigger in the hole. A coin that falls in can only drop straight down, and it counts as it leaves; the coins of
/// a kind are paid for by the twenty.
class BonusHoleArea : public engine::Component, public engine::IContactHandler {
public:
    static constexpr int kCoinsPerPayment = 20;

    /// One particle for each coin that falls in.
    engine::Ref<engine::ParticleSystem> ParticleSystem;
    /// Each time twenty coins of a kind have been counted.
    engine::Event<CollectableType> OnCoinCollected;
    /// Each coin that counts, and where it left the hole.
    engine::Event<const Collectable&> Counted;

    int HeavenCount() const { return _coinCollectedHeaven; }
    int HellCount() const { return _coinCollectedHell; }
    /// Pays for every kind that has reached twenty.
    void CheckCoinCollected();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    int _coinCollectedHeaven = 0;
    int _coinCollectedHell = 0;
    /// A coin has fallen in and not yet been counted.
    bool _triggered = false;
};

/// The trigger under the table, which catches every coin that falls from it and puts the coin back above the table.
class BonusGamePoolerGround : public engine::Component, public engine::IContactHandler {
public:
    engine::Ref<engine::Node> HeavenSpawnPoint;
    engine::Ref<engine::Node> HellSpawnPoint;
    /// How far from its spawn point, at most, a coin is put back along each level axis, so that coins that come back
    /// together do not land inside one another.
    float SpawnScatter = 0;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game::coin_push
