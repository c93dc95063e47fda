#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "game/face/player_input_base.h"

namespace game::lava_pipes {

class WaterPipeMinigameManager;

/// One pipe piece on the wall. A tap turns a piece that is out of place a quarter turn on; a piece in place only
/// shakes. It turns about its own z, so its x and y stay at 0 and its parent carries any tilt.
class PipeCellBehaviour : public PlayerInputBase {
public:
    static constexpr float kRotateTime = 0.25f;
    static constexpr float kShakeDegrees = 10;
    static constexpr float kQuarterTurn = 90;

    engine::Ref<WaterPipeMinigameManager> Manager;
    /// The look of a piece in place, and of one out of place.
    engine::Ref<engine::Node> DarkPipe;
    engine::Ref<engine::Node> LightPipe;
    /// 180 for a piece that looks the same after a half turn, such as a straight one; 360 for any other.
    int ModularValue = 360;

    /// Its angle about z now and solved, in whole degrees from 0 to 359.
    int CurrentEulerZ = 0;
    int TargetEulerZ = 0;
    bool IsAngleCorrect = false;
    bool IsShuffled = false;

    /// A quarter turn begins, a shake begins, and a quarter turn has ended.
    engine::Event<> Turning;
    engine::Event<> Shaking;
    engine::Event<> Turned;

    /// Takes its present angle as the solved one, in place and ready for taps.
    void Initialize();
    void SetPipe(bool isLocked);
    void CheckTheAngle();
    /// Turns it a quarter back, out of place.
    void SetShuffledEuler();
    void TurnCell();
    /// False while it turns or shakes.
    bool TapOk() const { return _tapOk; }

protected:
    void OnObjectSelected(const engine::PointerEvent& pointer) override;
    /// A piece is never activated as a controller.
    void InitOnActivate() override;

private:
    void Shake();
    void Turn();

    engine::Vec3 _targetEuler{0};
    bool _tapOk = true;
};

}  // namespace game::lava_pipes
