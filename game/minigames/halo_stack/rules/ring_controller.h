#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "game/minigames/halo_stack/rules/ring_colors.h"

namespace game::halo_stack {

class PolesController;
class RingStackLevelHandler;
class RingStackMiniGameManager;

/// One halo. Lifted, it glides after the finger at hover height and picks the nearest pole that can take it; let go,
/// it flies over that pole and drops into its next slot.
class RingController final : public engine::Component {
public:
    static constexpr float kSmoothDampTime = 0.06f;

    RingColors RingColor = RingColors::None;
    engine::Ref<RingStackMiniGameManager> Manager;
    /// The board whose poles it may land on.
    engine::Ref<RingStackLevelHandler> Level;

    /// Raised as it settles: whether it changed pole, and whether it came home because the pole it was dropped over
    /// could not take it.
    engine::Event<bool, bool> Settled;
    engine::Event<> Lifted;

    void Raise(engine::Node& raiseTransform, PolesController& currentPole);
    /// Follows a point of the carrying plane sideways, keeping its own depth.
    void Move(engine::Vec3 position);
    void Release();
    /// Goes up with the pole at the win.
    void LevelCompletedMovement(PolesController& pole);

    bool IsSelected() const { return _isSelected; }
    engine::Ref<PolesController> TargetPole() const { return _targetPole; }

private:
    void OnUpdate() override;
    void ChooseNearestPole();
    void Land();
    void Settle(engine::Vec3 landing);

    bool _isSelected = false;
    bool _isReleased = true;
    /// The nearest pole is another that cannot take it.
    bool _isOverRefusal = false;
    engine::Vec3 _initialPosition{0};
    engine::Vec3 _targetMovementPosition{0};
    engine::Vec3 _velocity{0};
    std::function<void()> _moveCallback;
    engine::Ref<PolesController> _currentPole;
    engine::Ref<PolesController> _targetPole;
    engine::Tween _tween;
};

}  // namespace game::halo_stack
