#pragma once

#include "engine/core/event.h"
#include "engine/motion/spline_follower.h"
#include "engine/motion/tween.h"

namespace game {

/// Looks now and then whether a runner is past the finish, which catches one that slipped through a trigger.
class FinishPositionChecker : public engine::Component {
public:
    /// What is watched: this node, or without one the follower.
    engine::Ref<engine::Node> FollowTranform;
    engine::Ref<engine::SplineFollower> SplineFollower;
    /// What must be exceeded: the node's world z, or the follower's fraction of its path.
    float FinishValue = 0;
    float CheckPeriod = 0.2f;
    float CheckStartTime = 1;
    /// Raised once.
    engine::Event<> FinishEvent;

    void Init() { StartCheck(); }
    void StartCheck();
    /// Counts the run as finished without raising the event.
    void FinishCheck();

protected:
    void OnDisable() override { _checks.Cancel(); }

private:
    void Check();

    engine::Tween _checks;
    bool _alreadyFinished = false;
};

}  // namespace game
