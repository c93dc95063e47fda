#pragma once

#include "engine/motion/tween.h"
#include "engine/render/stream_renderer.h"
#include "game/face/tween_wrapper.h"
#include "game/minigames/hell_forge/rules/forge_animation_trigger_event.h"
#include "game/minigames/hell_forge/rules/forge_checker.h"
#include "game/minigames/shared/pot_mover.h"

namespace game::hell_forge {

/// The forge's stick, whose radius is a third of the screen's width.
class HellForgeInputManager final : public SingleFingerStick {
public:
    HellForgeInputManager() : SingleFingerStick(3) {}
};

/// The pot of lava. The stick moves it over the forge within bounds; while the finger is down it tilts and pours,
/// and once the mould is full it forges: the pour ends, the forge and the camera play, and the pot glides away.
class LavaPotController final : public PotMover {
public:
    static constexpr float kPourTilt = 45;
    static constexpr float kTiltSeconds = 0.35f;
    static constexpr float kUprightSeconds = 0.2f;
    static constexpr float kForgeUprightSeconds = 0.15f;
    static constexpr float kFinishSmoothTime = 0.25f;
    /// How long a finger that is still down may pour on once the mould is full.
    static constexpr float kPourOnSeconds = 2;
    static constexpr float kEmissionSpeed = 1.2f;
    static constexpr float kVibrationPeriod = 0.2f;
    /// Where the pot goes when the forging begins: away from the camera, behind the forge.
    static constexpr engine::Vec3 kFinishGlide{0, 0, 2.2f};

    engine::Ref<ForgeChecker> Checker;
    engine::Ref<engine::StreamRenderer> Emitter;
    /// Shows where the lava falls while it pours.
    engine::Ref<engine::Node> Indicator;
    engine::Ref<HellForgeCamera> Camera;
    /// The bounds of its movement in the world.
    float MinX = 0;
    float MaxX = 0;
    float MinZ = 0;
    float MaxZ = 0;

    engine::Vec3 FinishGamePosition() const { return _finishGamePosition; }
    /// From the moment that the finger comes down until it lifts.
    bool IsHeld() const { return !_isReleasedFinger; }
    bool IsPouring() const { return Emitter->Speed > 0; }
    bool IsGameFinished() const { return _isGameFinished; }

    void Forge();
    /// Switches the lava stream's drawing off.
    void StopEmitting();
    void VibrateLava();

private:
    void OnStart() override;
    engine::Vec3 TargetFor(engine::Vec2 ratio) const override;
    void OnObjectSelected() override;
    void OnObjectReleased() override;
    void BeforeMove() override;
    engine::Tween TiltTo(float degrees, float seconds);

    engine::Vec3 _finishGamePosition{0};
    TweenWrapper _tilt;
    TweenWrapper _vibration;
    float _timer = 0;
    bool _isGameFinished = false;
    bool _isReleasedFinger = true;
};

}  // namespace game::hell_forge
