#pragma once

#include "engine/render/particle_system.h"
#include "game/core/ui/base_ui.h"
#include "game/face/tween_wrapper.h"

namespace game {

/// An element that closes itself when its last particle has gone, also while time stands still.
class TransitionParticleUI : public BaseUI {
public:
    explicit TransitionParticleUI(TransitionParticleTypes type) : _type(type) {}

    TransitionParticleTypes TransitionType() const { return _type; }
    virtual float MaxParticleLifeTime() const = 0;

protected:
    void OnBeforeOpen(const std::any& data) override;
    void OnAfterOpen(const std::any& data) override;

private:
    TransitionParticleTypes _type;
    TweenWrapper _tweenWrapper;
};

/// A transition that lasts as long as one particle system does.
class MinigameTransitionParticleUI : public TransitionParticleUI {
public:
    MinigameTransitionParticleUI(TransitionParticleTypes type, engine::ParticleSystem& particleSystem)
        : TransitionParticleUI(type), _particleSystem(particleSystem)
    {
    }

    float MaxParticleLifeTime() const override;

private:
    engine::Ref<engine::ParticleSystem> _particleSystem;
};

}  // namespace game
