#pragma once

#include <array>
#include <vector>

#include "engine/core/event.h"
#include "engine/motion/tween.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"

namespace game::hell_temperature {

/// A value at both ends of the knob's travel.
template <class T>
struct ColdAndHot {
    T Cold{};
    T Hot{};

    T At(float heat) const { return engine::Lerp(Cold, Hot, heat); }
};

/// Everything round the knob that follows the heat, from its cold look at 0 to its hot look at 1.
class HellTemperature : public engine::Component {
public:
    /// A live system, and the two styles whose sizes, speeds, rates and colours it is blended from.
    struct Particles {
        engine::Ref<engine::ParticleSystem> Live;
        engine::ParticleStyle Low;
        engine::ParticleStyle High;
    };

    std::vector<Particles> ReferencedParticles;
    std::vector<engine::Ref<engine::Light>> FireLightnings;
    ColdAndHot<float> LightIntensity;
    ColdAndHot<float> LightRange;
    std::vector<engine::Ref<engine::MeshRenderer>> FloorLava;
    /// One for each colour of the lava's ramp.
    std::array<ColdAndHot<engine::Color>, 4> LavaColors;
    ColdAndHot<engine::Color> FogColor;

    /// The heat as it glides, for whatever else in the scene wants to follow it.
    engine::Event<float> HeatShown;

    void HandleInitHellEnvironment();
    /// The fog and the particles change at once; the lava and the lights take this many seconds.
    void HandleHellEnvChanges(float percentage, float timer);

private:
    void Show(float heat);
    void HandleColorChanges(float heat);
    void HandleLightChanges(float heat);
    void HandleParticles(float heat);

    float _shownHeat = 0;
    engine::Tween _glide;
};

}  // namespace game::hell_temperature
