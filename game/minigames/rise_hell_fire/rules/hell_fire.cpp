/*
 * Turns a level from 0 to 1 into the size and speed of a fire's particles. Show works from the
 * styles copied at the first Initialize, so repeated changes do not pile up. SetFire also shuts
 * CanRise until its timer opens it again.
 */
#include "game/minigames/rise_hell_fire/rules/hell_fire.h"

#include "engine/scene/node.h"

namespace game::rise_hell_fire {
namespace {

engine::Spread Scaled(engine::Spread spread, float factor)
{
    return {spread.Min * factor, spread.Max * factor};
}

}  // namespace

void HellFireBehaviour::Initialize(float percentage)
{
    // Taken once, before anything has been changed: the ranges scale what the effect was made with.
    if (_authored.empty()) {
        for (const engine::Ref<engine::ParticleSystem>& particles : HellFireParticles) {
            _authored.push_back(particles->Style);
        }
    }
    _rest.Cancel();
    CanRise = true;
    _shown = glm::clamp(percentage, 0.0f, 1.0f);
    Show(_shown);
}

void HellFireBehaviour::SetFire(float percentage, float timer)
{
    CanRise = false;
    // An earlier timer still running would open CanRise before this change has been shown.
    _rest.Cancel();
    _rest = engine::Tween::After(Node(), timer, [this] { CanRise = true; });

    const float share = glm::clamp(percentage, 0.0f, 1.0f);
    Show(share);
    // Measured against the last level shown: a rise flares, reaching 0 smokes, and a smaller fall
    // does neither.
    if (share > _shown && Flare) {
        Flare->Play();
    } else if (share == 0 && _shown > 0 && Smoke) {
        Smoke->Play();
    }
    _shown = share;
}

void HellFireBehaviour::Show(float share)
{
    // With the default ranges a level of 0.2 gives a size factor of 0.3 + 0.7 * 0.2 = 0.44.
    const float size = DefaultStartSize + (MaxStartSize - DefaultStartSize) * share;
    const float speed = DefaultYVelocity + (MaxYVelocity - DefaultYVelocity) * share;
    for (std::size_t i = 0; i < HellFireParticles.size() && i < _authored.size(); ++i) {
        engine::ParticleStyle& style = HellFireParticles[i]->Style;
        style.Size = Scaled(_authored[i].Size, size);
        style.Speed = Scaled(_authored[i].Speed, speed);
    }
}

}  // namespace game::rise_hell_fire
