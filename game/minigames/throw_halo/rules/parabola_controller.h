#pragma once

#include <limits>
#include <optional>

#include "engine/core/event.h"
#include "engine/physics/contacts.h"
#include "engine/render/material.h"
#include "engine/scene/template.h"
#include "game/minigames/throw_halo/rules/parabola_fly.h"

namespace game::throw_halo {

/// The layer of whatever the guide dots light up for.
inline constexpr engine::Layer kCharacterLayer = 14;

/// On each guide dot, beside its renderer and its trigger: whether it touches a character.
class TrajectoryHitControl : public engine::Component, public engine::IContactHandler {
public:
    bool HitCharacter = false;

    void OnTriggerEnter(engine::Collider& other) override { Note(other, true); }
    void OnTriggerExit(engine::Collider& other) override { Note(other, false); }

private:
    void Note(const engine::Collider& other, bool isTouching);
};

/// Flies its own node along a chain of arcs, and lays guide dots on them. Moving a control point reshapes both at once.
class ParabolaController : public engine::Component {
public:
    /// Holds the control points. It must not be below this node, or the path would fly off with it.
    engine::Ref<engine::Node> ParabolaRoot;
    bool Autostart = true;
    int ParabolaPointCount = 0;
    engine::Template<TrajectoryHitControl> ParabolaPointObject;
    engine::Material NormalMaterial;
    engine::Material GreenMaterial;

    /// A flight is under way.
    bool Animation = false;
    /// The flight has passed from one arc to the next in this frame.
    bool NextParabola = false;
    engine::Event<> FlightEnded;

    /// Starts a flight from the first point.
    void FollowParabola();
    /// Ends the flight in the next frame, where it is.
    void StopFollow() { _animationTime = kIdle; }
    void ActivateGuideObjects(bool isOn);

    /// Whether a guide dot touches a character.
    bool IsOnTarget() const { return _materialGreen; }
    /// Throws before the first frame, and if the points made no path.
    const ParabolaFly& Path() const { return _parabolaFly.value(); }

protected:
    void OnStart() override;

private:
    static constexpr float kIdle = std::numeric_limits<float>::max();

    void OnUpdate() override;
    void OnHitChange();
    void ChangeMaterial(const engine::Material& material);
    void Fly();
    void DrawPath();

    std::optional<ParabolaFly> _parabolaFly;
    std::vector<engine::Ref<TrajectoryHitControl>> _trajectoryHitControls;
    float _animationTime = kIdle;
    bool _materialGreen = false;
    bool _areGuidesOn = false;
};

}  // namespace game::throw_halo
