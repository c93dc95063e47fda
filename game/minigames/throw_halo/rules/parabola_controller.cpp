/*
 * Moves a node along a path of arcs and marks that path with guide dots. Each frame first reads
 * whether a dot touches a character, then advances any flight, and last lays the dots on the path
 * as its control points now stand. FollowParabola starts a flight by resetting the clock, and
 * FlightEnded tells when it is over.
 */
#include "game/minigames/throw_halo/rules/parabola_controller.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/face/vibration_manager.h"

namespace game::throw_halo {

void TrajectoryHitControl::Note(const engine::Collider& other, bool isTouching)
{
    if (other.Node().Layer() == kCharacterLayer) {
        HitCharacter = isTouching;
    }
}

void ParabolaController::FollowParabola()
{
    if (_parabolaFly) {
        // The control points may have moved since the last frame, so the path is read anew before
        // the flight starts on it.
        _parabolaFly->RefreshTransforms();
        _animationTime = 0;
        Node().SetPosition(_parabolaFly->GetPoints().front()->Position());
        Animation = true;
    }
}

void ParabolaController::ActivateGuideObjects(bool isOn)
{
    _areGuidesOn = isOn;
    for (const auto& dot : _trajectoryHitControls) {
        dot->Node().SetActive(isOn);
        // Cleared by hand, so that a dot hidden while touching a character does not keep the aim
        // on target.
        dot->HitCharacter = false;
    }
}

void ParabolaController::OnStart()
{
    for (int i = 0; i < ParabolaPointCount; ++i) {
        _trajectoryHitControls.emplace_back(engine::InstantiateInactive(ParabolaPointObject, Node(), "GuideDot"));
    }
    // The dots are made inactive, so a choice made by ActivateGuideObjects before they existed is
    // applied now.
    ActivateGuideObjects(_areGuidesOn);
    _parabolaFly.emplace(*ParabolaRoot);
    if (Autostart) {
        FollowParabola();
    }
}

void ParabolaController::OnUpdate()
{
    if (!_parabolaFly) {
        return;
    }
    // Cleared in each frame, so the mark of a new arc lasts for one frame only.
    NextParabola = false;
    OnHitChange();
    if (Animation) {
        Fly();
    }
    DrawPath();
}

void ParabolaController::OnHitChange()
{
    const bool wasGreen = _materialGreen;
    _materialGreen = std::ranges::any_of(_trajectoryHitControls, [](const auto& dot) { return dot->HitCharacter; });
    if (_materialGreen) {
        VibrationManager::Vibrate(HapticPreset::LightImpact);
    } else if (wasGreen && _areGuidesOn) {
        // Only as the aim slips off: in every frame, it would cut short the haptics of the throw and the blessing.
        VibrationManager::ReleaseVibration();
    }
    ChangeMaterial(_materialGreen ? GreenMaterial : NormalMaterial);
}

void ParabolaController::ChangeMaterial(const engine::Material& material)
{
    for (const auto& dot : _trajectoryHitControls) {
        dot->Node().Get<engine::MeshRenderer>().Material = material;
    }
}

void ParabolaController::Fly()
{
    // Tested before the clock advances, so the end is reported a frame after it is passed: with a
    // duration of 1 and frames of 0.4, the clock reads 0.4, 0.8 and 1.2, and the fourth frame ends
    // the flight. StopFollow also ends up here, as kIdle exceeds any real duration.
    if (_animationTime >= _parabolaFly->GetDuration()) {
        _animationTime = kIdle;
        Animation = false;
        // Raised after the state is reset, so a listener may start the next flight at once without
        // having it undone here.
        FlightEnded.Raise();
        return;
    }
    const std::size_t arc = _parabolaFly->GetParabolaIndexAtTime(_animationTime).Arc;
    _animationTime += engine::Time::Delta();
    Node().SetPosition(_parabolaFly->GetPositionAtTime(_animationTime));
    NextParabola = _parabolaFly->GetParabolaIndexAtTime(_animationTime).Arc != arc;
}

void ParabolaController::DrawPath()
{
    // Done in every frame, so moving a control point bends the dots' line and a flight already
    // under way.
    _parabolaFly->RefreshTransforms();
    float placed = 0;
    for (const auto& dot : _trajectoryHitControls) {
        // Counting starts at one: four dots stand at 0.25, 0.5, 0.75 and 1 of the duration, with
        // none on the start and the last on the end.
        const float share = ++placed / static_cast<float>(_trajectoryHitControls.size());
        const engine::Vec3 place = _parabolaFly->GetPositionAtTime(_parabolaFly->GetDuration() * share);
        // A point that is not a number would take the dot, and its trigger, out of the world for good.
        if (!glm::any(glm::isnan(place))) {
            dot->Node().SetPosition(place);
        }
    }
}

}  // namespace game::throw_halo
