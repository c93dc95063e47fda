#pragma once

#include <deque>
#include <vector>

#include "engine/motion/ease.h"
#include "engine/render/blend_shape_renderer.h"
#include "game/face/tween_wrapper.h"
#include "game/minigames/shared/virtual_stick.h"

namespace game::demon_wing_shoot {

class ArrowBehaviour;

/// The bow's stick: pressed anywhere, it centres under the finger, and its radius is a sixth of the screen's width.
class PigWashInputManager final : public SingleFingerStick {
public:
    PigWashInputManager() : SingleFingerStick(kWidthDivisor, StickPress::Recenters) {}

private:
    static constexpr float kWidthDivisor = 6;
};

/// The bow. The stick turns it, loading an arrow draws its string back, and it shoots when its laser finds a wing.
class WingCannonController : public engine::Component {
public:
    /// The string's weight, drawn and at rest.
    static constexpr float kBackShapeValue = 40;
    static constexpr float kNormalShapeValue = 0;

    /// At every press on the stick.
    engine::Event<> FinishTutorial;

    engine::Ref<PigWashInputManager> InputManager;
    /// Where the loaded arrow sits; it comes back with the string as an arrow is loaded.
    engine::Ref<engine::Node> ArrowSpawnPoint;
    /// The string, whose weight is how far it is drawn.
    engine::Ref<engine::BlendShapeRenderer> Mesh;
    /// How the string springs forward when it lets go.
    engine::Curve HarpCurve;
    /// Aim limits in degrees: the yaw runs within plus and minus the first, the pitch between the other two.
    float ClampValueXMax = 40;
    float ClampValueYMin = -40;
    float ClampValueYMax = 25;
    /// They are loaded in turn.
    std::vector<engine::Ref<ArrowBehaviour>> Arrows;
    /// Set at the win, when the bow stops turning.
    bool InputDisabled = false;

    float BlendShapeValue() const { return Mesh->Weight(); }
    void SetBlendShapeValue(float weight) const { Mesh->SetWeight(weight); }

    void Initialize();
    /// Takes the next arrow, and draws it back with the string.
    void PrepareArrow();
    /// Shoots the loaded arrow; nothing happens while none is loaded.
    void FireArrow();
    /// Ends a loading that is under way.
    void CancelLoading();
    /// Turns the bow back to where it was at set-up.
    void FinalizeRotation();

    bool IsFireEnabled() const { return _fireEnable; }
    /// The loaded arrow, or the one shot last.
    engine::Ref<ArrowBehaviour> CurrentArrow() const { return _arrow; }

protected:
    void OnDisable() override;

private:
    void OnUpdate() override;
    void OnClick(engine::Vec3 delta);
    void OnDrag(engine::Vec3 ratio);
    void Unsubscribe();

    TweenWrapper _arrowEnablerTween;
    TweenWrapper _arrowBlendShapeTween;
    /// The string's spring forward, which a loading that comes before its end takes over from.
    TweenWrapper _releaseTween;
    bool _isMoving = false;
    float _targetYangle = 0;
    float _targetXangle = 0;
    engine::Vec3 _defaultSpawnPointPosition{0};
    engine::Vec3 _endRotation{0};
    std::deque<engine::Ref<ArrowBehaviour>> _arrowsList;
    engine::Ref<ArrowBehaviour> _arrow;
    bool _fireEnable = false;
};

}  // namespace game::demon_wing_shoot
