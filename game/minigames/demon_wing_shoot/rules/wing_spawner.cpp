/*
 * Sends wings out on a timer that renews itself: SpawnWings picks a point, looks for a free wing
 * and schedules its own next call, until StopSpawning cancels the pending one. Points come from a
 * shrinking pool and wings from a rotating queue, both reset by Initialize. Stopping leaves wings
 * already in flight alone.
 */
#include "game/minigames/demon_wing_shoot/rules/wing_spawner.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/motion/tween.h"
#include "game/minigames/demon_wing_shoot/rules/wing_behaviour.h"

namespace game::demon_wing_shoot {
namespace {

constexpr std::size_t kLeastSpawnPoints = 2;
constexpr float kFrequencyJitter = 0.2f;

}  // namespace

void WingSpawner::Initialize()
{
    // A timer still pending from an earlier set-up would otherwise run beside the new one.
    StopSpawning();
    // With a single point, the refill in PickSpawnPoint would leave that point out and have
    // nothing to pick from.
    if (SpawnPoints.size() < kLeastSpawnPoints) {
        engine::Log::Error("WingSpawner needs at least {} spawn points, and has {}: no wings are sent",
                           kLeastSpawnPoints, SpawnPoints.size());
        return;
    }
    _temp.clear();
    _currentSpawnPoint = {};
    _wingsList.assign(Wings.begin(), Wings.end());
    SpawnWings();
}

void WingSpawner::SpawnWings()
{
    _currentSpawnPoint = PickSpawnPoint();
    // If every wing is in play, none goes out this time, but the point is used up and the timer
    // still continues.
    if (const engine::Ref<WingBehaviour> wing = TakeFreeWing()) {
        wing->Node().SetActive(true);
        wing->SpawnWing(_currentSpawnPoint->Position());
        _lastSpawnedWing = wing;
    }
    // At a frequency of 2 the wait falls between 1.8 and 2.2 seconds.
    const float wait = WingSpawnFrequency + engine::Random().Range(-kFrequencyJitter, kFrequencyJitter);
    _spawnWingTween = engine::Tween::After(Node(), wait, [this] { SpawnWings(); });
}

engine::Ref<engine::Node> WingSpawner::PickSpawnPoint()
{
    // No point comes twice until all have come, and the last of a round never starts the next.
    if (_temp.empty()) {
        // With points A, B and C and C used last, the pool refills with A and B only.
        std::ranges::copy_if(SpawnPoints, std::back_inserter(_temp),
                             [this](const engine::Ref<engine::Node>& point) { return point != _currentSpawnPoint; });
    }
    const auto picked = _temp.begin() + engine::Random().Range(0, static_cast<int>(_temp.size()));
    // Copied out before the erase, which invalidates the iterator.
    const engine::Ref<engine::Node> point = *picked;
    _temp.erase(picked);
    return point;
}

engine::Ref<WingBehaviour> WingSpawner::TakeFreeWing()
{
    // The queue turns round once at most; a wing still flying or falling is passed over to its end.
    for (std::size_t tried = 0; tried < _wingsList.size(); ++tried) {
        const engine::Ref<WingBehaviour> wing = _wingsList.front();
        _wingsList.pop_front();
        // Moved to the back even when it is returned, so the next search starts with the wing
        // after it.
        _wingsList.push_back(wing);
        if (!wing->IsInPlay()) {
            return wing;
        }
    }
    return {};
}

}  // namespace game::demon_wing_shoot
