/*
 * Copies one set of lighting choices into an environment, with the fog as a separate step. Custom
 * parts that are not set leave the environment's values alone, so they may still be those of an
 * earlier set.
 */
#include "game/face/light_and_shadow_settings.h"

namespace game {

void LightAndShadowSettings::ApplyTo(engine::Environment& environment) const
{
    if (CustomSkyBox) {
        environment.Sky = *CustomSkyBox;
    }
    if (CustomSun) {
        environment.Sun = CustomSun;
    }
    if (UseCustomShadowDistance) {
        environment.ShadowDistance = CustomShadowDistance;
    }
    // Unlike the parts above, the ambient light is overwritten every time; with the sky as source,
    // AmbientColor is ignored.
    const bool fromSky = UseSkyBoxAsEnvironmentLightingSource;
    environment.Ambient = fromSky ? engine::AmbientMode::Skybox : engine::AmbientMode::Flat;
    environment.AmbientLight = fromSky ? engine::kWhite : AmbientColor;
}

void LightAndShadowSettings::ApplyFogTo(engine::Environment& environment) const
{
    // Fog that is already on stays on, with its old values.
    if (!UseFog) {
        return;
    }
    environment.UseFog = true;
    environment.Fog = FogMode;
    environment.FogColor = FogColor;
    environment.FogStart = FogStart;
    environment.FogEnd = FogEnd;
    environment.FogDensity = FogStrength;
}

}  // namespace game
