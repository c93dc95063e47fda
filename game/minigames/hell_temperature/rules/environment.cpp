/*
 * Turns one heat from 0 to 1 into the look of the scene. A change sets the fog and the particles
 * straight away, then starts a glide that calls Show as it runs. Show paints the lava and the
 * lights, passes the heat on to HeatShown's listeners, and records it as the place where the next
 * glide starts.
 */
#include "game/minigames/hell_temperature/rules/environment.h"

#include "engine/render/environment.h"

namespace game::hell_temperature {
namespace {

using engine::Lerp;

engine::Spread Blend(engine::Spread low, engine::Spread high, float heat)
{
    return {Lerp(low.Min, high.Min, heat), Lerp(low.Max, high.Max, heat)};
}

}  // namespace

void HellTemperature::HandleInitHellEnvironment()
{
    // At once, since a shop may stop time before the level's first frame.
    HandleHellEnvChanges(0, 0);
    // The shown heat starts at 0, so the call above starts no glide, and this is what first paints
    // the lava and the lights.
    Show(0);
}

void HellTemperature::HandleHellEnvChanges(float percentage, float timer)
{
    const float heat = engine::Clamp01(percentage);
    engine::Environment::Current().FogColor = FogColor.At(heat);
    HandleParticles(heat);
    // A glide still under way stops where it is, and the new one goes on from that heat, so
    // nothing jumps.
    _glide.Cancel();
    if (heat != _shownHeat) {
        _glide = engine::Tween::Value(Node(), _shownHeat, heat, timer, [this](float now) { Show(now); });
    }
}

void HellTemperature::Show(float heat)
{
    _shownHeat = heat;
    HandleColorChanges(heat);
    HandleLightChanges(heat);
    HeatShown.Raise(heat);
}

void HellTemperature::HandleColorChanges(float heat)
{
    for (const engine::Ref<engine::MeshRenderer>& lava : FloorLava) {
        for (std::size_t i = 0; i < LavaColors.size(); ++i) {
            lava->Material.Ramp[i] = LavaColors[i].At(heat);
        }
    }
}

void HellTemperature::HandleLightChanges(float heat)
{
    for (const engine::Ref<engine::Light>& light : FireLightnings) {
        light->Intensity = LightIntensity.At(heat);
        light->Range = LightRange.At(heat);
    }
}

void HellTemperature::HandleParticles(float heat)
{
    // Low and High stay untouched, so blends do not pile up. Fields not named here keep what the
    // live style has.
    for (const auto& [live, low, high] : ReferencedParticles) {
        engine::ParticleStyle& style = live->Style;
        style.Size = Blend(low.Size, high.Size, heat);
        style.Speed = Blend(low.Speed, high.Speed, heat);
        style.Orbit = Lerp(low.Orbit, high.Orbit, heat);
        style.PerSecond = Lerp(low.PerSecond, high.PerSecond, heat);
        style.ColorA = Lerp(low.ColorA, high.ColorA, heat);
        style.ColorB = Lerp(low.ColorB, high.ColorB, heat);
        style.EndTint = Lerp(low.EndTint, high.EndTint, heat);
    }
}

}  // namespace game::hell_temperature
