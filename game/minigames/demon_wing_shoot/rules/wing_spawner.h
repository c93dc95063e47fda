#pragma once

#include <deque>
#include <vector>

#include "engine/scene/node.h"
#include "game/face/tween_wrapper.h"

namespace game::demon_wing_shoot {

class WingBehaviour;

/// Sends the wings out one after another, every two seconds or so, each from another of its spawn points.
class WingSpawner : public engine::Component {
public:
    /// At least two, so that no point is used twice running.
    std::vector<engine::Ref<engine::Node>> SpawnPoints;
    /// Sent out in turn; one still in play is passed over.
    std::vector<engine::Ref<WingBehaviour>> Wings;
    /// Seconds between two wings, give or take a fifth of a second.
    float WingSpawnFrequency = 2;

    /// Queues the wings and sends the first. With fewer than two spawn points it logs an error and sends none.
    void Initialize();
    void SpawnWings();
    /// Calls off the next wing.
    void StopSpawning() { _spawnWingTween.Cancel(); }

    engine::Ref<WingBehaviour> LastSpawnedWing() const { return _lastSpawnedWing; }

private:
    engine::Ref<engine::Node> PickSpawnPoint();
    engine::Ref<WingBehaviour> TakeFreeWing();

    /// The points not yet used since the pool was last filled.
    std::vector<engine::Ref<engine::Node>> _temp;
    std::deque<engine::Ref<WingBehaviour>> _wingsList;
    engine::Ref<engine::Node> _currentSpawnPoint;
    engine::Ref<WingBehaviour> _lastSpawnedWing;
    TweenWrapper _spawnWingTween;
};

}  // namespace game::demon_wing_shoot
