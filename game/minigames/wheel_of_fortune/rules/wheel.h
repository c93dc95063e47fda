#pragma once

#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/event.h"
#include "engine/motion/ease.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_renderer.h"
#include "game/face/player_input_base.h"
#include "game/minigames/wheel_of_fortune/rules/slice.h"

namespace engine {
class Animator;
}

namespace game::wheel_of_fortune {

/// A wheel of six money slices under a pointer at the top. A press on it asks for a spin, and a spin ends on a random
/// slice, which pays.
///
/// At rest, slice s is centred 30 - 60 s degrees round from the pointer, counted the way that a turn about the disc's
/// own z goes; a turn to -30 - 60 r therefore brings slice (6 - r) mod 6 under the pointer.
class Wheel : public PlayerInputBase {
public:
    static constexpr float kSliceDegrees = 60;
    static constexpr float kSpinSeconds = 3;
    /// How long the wheel takes to grow in or shrink away.
    static constexpr float kShowSeconds = 0.5f;
    /// Steps a second of the haptic series that follows a spin.
    static constexpr float kVibrationRate = 6;

    engine::Event<> OnTurnClicked;
    engine::Event<> OnTurnComplete;
    /// Raised as a spin begins, for those who watch it.
    engine::Event<> Spun;

    /// The disc that turns, with the slices on it.
    engine::Ref<engine::Node> WheelObject;
    /// In wheel order.
    std::vector<engine::Ref<Slice>> Slices;
    /// The win effect, which hides itself.
    engine::Ref<engine::Node> Particles;
    /// How strong and how sharp the haptics are over a spin, from its start to its end.
    engine::Curve IntensityCurve{{0, 1}, {1, 0.1f}};
    engine::Curve SharpnessCurve{{0, 0.9f}, {1, 0.3f}};

    /// Grows in from nothing, then calls `then`.
    void Activate(engine::Action then);
    /// Shrinks away and hides, then calls `then`.
    void Deactivate(engine::Action then);
    /// Spins to a random slice, which pays; ignored while a spin runs.
    virtual void RotateWheel();
    void CallRotateComplete() { OnTurnComplete.Raise(); }

    bool IsRotating() const { return _rotateStarted; }
    /// The slice of the spin now running, or of the last one.
    engine::Ref<Slice> SelectedSlice() const { return _selectedSlice; }
    /// Full turns and slices of the last spin.
    int RotationCount() const { return _rotationCount; }

protected:
    void OnObjectSelected(const engine::PointerEvent& pointer) override;

private:
    void OnRotated(int slice, float restDegrees);

    bool _rotateStarted = false;
    int _rotationCount = 0;
    int _vibrationCount = 0;
    engine::Ref<Slice> _selectedSlice;
};

/// The free wheel. The lamps round its rim are green while free spins are left, and white when none is.
class SoftWheel : public Wheel {
public:
    engine::Ref<engine::TextRenderer> RemainingText;
    engine::Ref<engine::MeshRenderer> Lamps;
    engine::Material GreenMat;
    engine::Material WhiteMat;

    /// Shows how many free spins are left; the second count is not shown.
    void SetRemainingText(int left, int right);
};

/// The mega wheel, which a rewarded advert spins once. A gold shine runs over it as it spins.
class RewardedWheel : public Wheel {
public:
    static constexpr const char* kShineState = "Mega_Wheel_Gold_Shine";

    /// Has the state kShineState.
    engine::Ref<engine::Animator> Animator;

    void RotateWheel() override;
};

}  // namespace game::wheel_of_fortune
