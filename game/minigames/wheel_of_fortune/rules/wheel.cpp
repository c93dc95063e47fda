#include "game/minigames/wheel_of_fortune/rules/wheel.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "game/face/vibration_manager.h"
#include "game/minigames/wheel_of_fortune/layouts.h"

namespace game::wheel_of_fortune {

using engine::Tween;

namespace {

/// The stop lands anywhere within the middle of its slice, never on a border.
constexpr float kStopSpread = 22.5f;
/// Whole turns before the wheel settles, both bounds included.
constexpr int kFewestTurns = 2;
constexpr int kMostTurns = 4;

}  // namespace

void Wheel::Activate(engine::Action then)
{
    Node().SetActive(true);
    Tween::Scale(Node(), engine::Vec3(1), kShowSeconds).OnComplete(std::move(then));
}

void Wheel::Deactivate(engine::Action then)
{
    Tween::Scale(Node(), engine::Vec3(0), kShowSeconds).OnComplete([this, then = std::move(then)] {
        Node().SetActive(false);
        then();
    });
}

void Wheel::RotateWheel()
{
    if (_rotateStarted) {
        return;
    }
    engine::RandomGenerator& random = engine::Random();
    const int r = random.Range(0, kSliceCount);
    const int a = random.Range(kFewestTurns, kMostTurns + 1);
    const float u = random.Range(-kStopSpread, kStopSpread);
    _rotationCount = _vibrationCount = r + kSliceCount * a;
    _rotateStarted = true;
    const int slice = (kSliceCount - r) % kSliceCount;
    _selectedSlice = Slices.at(slice);

    // The disc comes to rest at -30 - (u + 60 r) degrees after `a` whole turns, and a tween to that angle would take
    // the short way round: it turns by the whole distance instead, always the same way.
    const float rest = -kSliceDegrees / 2 - (u + kSliceDegrees * static_cast<float>(r));
    const float start = WheelObject->LocalEuler().z;
    const float ahead = std::fmod(std::fmod(start - rest, 360.0f) + 360.0f, 360.0f);
    const float turn = -(360.0f * static_cast<float>(a) + ahead);
    Tween::RotateAroundLocal(*WheelObject, engine::Vec3(0, 0, 1), turn, kSpinSeconds)
        .Eased(engine::Ease::OutExpo)
        .OnComplete([this, slice, rest] { OnRotated(slice, rest); });
    VibrationManager::TransientVibrationWithACurve(IntensityCurve, SharpnessCurve, kSpinSeconds, kVibrationRate);
    Spun.Raise();
}

void Wheel::OnRotated(int slice, float restDegrees)
{
    WheelObject->SetLocalEuler({0, 0, restDegrees});
    if (Particles) {
        Particles->SetActive(true);
    }
    Slices.at(slice)->OnSelected([this] {
        _rotateStarted = false;
        CallRotateComplete();
    });
}

void Wheel::OnObjectSelected(const engine::PointerEvent& /*pointer*/)
{
    // A drag across the wheel begins with this press and asks for nothing more, so one touch is one request.
    OnTurnClicked.Raise();
}

void SoftWheel::SetRemainingText(int left, int /*right*/)
{
    Lamps->Material = left <= 0 ? WhiteMat : GreenMat;
    RemainingText->Text = std::to_string(left);
}

void RewardedWheel::RotateWheel()
{
    if (IsRotating()) {
        return;
    }
    Animator->SetParameter("Direction", 0);
    Animator->Play(kShineState);
    Wheel::RotateWheel();
}

}  // namespace game::wheel_of_fortune
