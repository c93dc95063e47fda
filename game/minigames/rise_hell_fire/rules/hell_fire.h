#pragma once

#include <vector>

#include "engine/render/particle_system.h"
#include "game/face/tween_wrapper.h"

namespace game::rise_hell_fire {

/// One of the fires. Its flames grow and leap faster with the level, between the ranges below, which scale the
/// effect's own sizes and speeds.
class HellFireBehaviour : public engine::Component {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> HellFireParticles;
    float DefaultStartSize = 0.3f;
    float DefaultYVelocity = 0.4f;
    float MaxStartSize = 1;
    float MaxYVelocity = 1;
    /// Flares once as the fire rises, and puffs as it goes out. Optional.
    engine::Ref<engine::ParticleSystem> Flare;
    engine::Ref<engine::ParticleSystem> Smoke;

    /// Whether it may take a new level: not while the last change is still being shown.
    bool CanRise = true;

    /// Shows the starting level at once, and may rise.
    void Initialize(float percentage);
    /// Shows the level, a share of full, and takes no other for this long.
    void SetFire(float percentage, float timer);

private:
    void Show(float share);

    std::vector<engine::ParticleStyle> _authored;
    float _shown = 0;
    TweenWrapper _rest;
};

}  // namespace game::rise_hell_fire
