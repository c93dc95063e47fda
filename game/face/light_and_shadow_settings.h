#pragma once

#include <optional>

#include "engine/core/ref.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"

namespace game {

/// The lighting that something brings along while it has the screen: `{.CustomSkyBox = sky, .CustomSun = sun}`.
struct LightAndShadowSettings {
    /// Without these two, the scene's own are used.
    std::optional<engine::Skybox> CustomSkyBox;
    engine::Ref<engine::Light> CustomSun;
    /// Otherwise the light in the shade is the flat AmbientColor.
    bool UseSkyBoxAsEnvironmentLightingSource = true;
    engine::Color AmbientColor = engine::kWhite;
    bool UseCustomShadowDistance = false;
    float CustomShadowDistance = 30;

    /// Only the Manipulator shows fog; in the game it is always off.
    bool UseFog = false;
    engine::Color FogColor = engine::kWhite;
    engine::FogMode FogMode = engine::FogMode::Linear;
    float FogStart = 0;
    float FogEnd = 100;
    float FogStrength = 0.01f;

    /// Writes the sky, the sun and the shadow distance where they are custom, and the ambient light. Not the fog.
    void ApplyTo(engine::Environment& environment) const;
    /// Switches the fog on with these values, if UseFog says so.
    void ApplyFogTo(engine::Environment& environment) const;
};

/// Anything that lights the scene its own way: a mini-game, the chest room, a shop, the saga map.
class ILightAndShadowSettingsOverridable {
public:
    LightAndShadowSettings Lighting;

protected:
    ~ILightAndShadowSettingsOverridable() = default;
};

}  // namespace game
