#pragma once

#include <vector>

#include "engine/physics/contacts.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/face/player_input_base.h"

namespace game::pit_and_portal {

/// Passes on what the first finger does.
class OpeningInput : public PlayerInputBase {
public:
    engine::Event<const engine::PointerEvent&> OnSelected;
    engine::Event<const engine::PointerEvent&> OnDrag;
    engine::Event<const engine::PointerEvent&> OnRelease;

protected:
    void OnObjectSelected(const engine::PointerEvent& pointer) override;
    void OnObjectDragged(const engine::PointerEvent& pointer) override;
    void OnObjectReleased(const engine::PointerEvent& pointer) override;
};

using HellPitInputController = OpeningInput;
using HeavenPortalInputContainer = OpeningInput;

/// What the pit and the portal have in common: they slide over the floor as the finger does over the screen.
class Opening : public engine::Component, public engine::IContactHandler {
public:
    /// How far it goes, in x and z, for a drag across the whole screen.
    static constexpr engine::Vec2 kTravel{10, 15};

    engine::Ref<OpeningInput> Input;
    /// The share of the remaining way that it covers in a frame.
    float MoveSpeed = 0.3f;

    engine::Ref<engine::MeshRenderer> Rim;
    engine::Color DefaultColor;
    engine::Color TriggeredColor;
    engine::Ref<engine::ParticleSystem> BurstParticle;
    std::vector<engine::Ref<engine::ParticleSystem>> Particles;

    void Initialize();
    /// Stops following the finger, and shrinks away.
    void Dispose();

protected:
    /// Where its middle can go, in x and z.
    explicit Opening(const engine::Rect& reach) : _reach(reach) {}

    virtual void OnSelected(const engine::PointerEvent& pointer);
    /// Lights the rim and ticks, as a character is caught.
    void ShowCatch();
    void ShowNoCatch() { Rim->Material.Tint = DefaultColor; }

private:
    void OnDrag(const engine::PointerEvent& pointer);
    void OnUpdate() override;

    engine::Rect _reach;
    engine::Vec3 _lastPoint{0};
    engine::Vec2 _lastPointer{0};
    engine::Vec3 _targetMovementPosition{0};
    bool _moving = false;
};

}  // namespace game::pit_and_portal
