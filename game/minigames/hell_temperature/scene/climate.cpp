#include "game/art/effects/effects.h"
#include "game/art/palette.h"
#include "game/art/scenery/backdrop.h"
#include "game/art/scenery/rocks.h"
#include "game/art/scenery/sky.h"
#include "game/minigames/hell_temperature/scene/pieces.h"

namespace game::hell_temperature {
namespace {

using engine::Color;
using engine::Node;
using engine::ParticleStyle;
using engine::Rgb;
using engine::Skybox;
using engine::Vec3;
namespace colors = art::colors;

constexpr art::Stage kStage{.Center = {0, 0, 1}, .Size = {5.6f, 12}, .HasFloor = false, .HasLandmark = false};
constexpr Vec3 kBraziers[] = {{-2.9f, 1.1f, 6.5f}, {2.9f, 1.1f, 6.5f}, {-2.05f, -0.1f, -2.2f}, {2.05f, -0.1f, -2.2f}};
constexpr float kFireScale = 1.3f;
/// The share of their size and speed that flames keep as pilot lights.
constexpr float kPilotLight = 0.3f;
/// Leans to violet, so that half way to orange it is pink instead of grey.
constexpr Color kColdFlame = Rgb(0x7C88FF);

/// The colours of the sky that winter changes.
constexpr std::pair<Color Skybox::*, Color> kWinter[] = {
    {&Skybox::Bottom, Rgb(0x8CD8FF)}, {&Skybox::Middle, Rgb(0x4A6CD8)},     {&Skybox::Top, Rgb(0x1C1458)},
    {&Skybox::Rays, Rgb(0x203060)},   {&Skybox::Shade, Rgb(0x90A8F0)},      {&Skybox::Bounce, Rgb(0x80B0F0)},
    {&Skybox::Rim, Rgb(0x70B0E0)},    {&Skybox::GroundGlow, Rgb(0x3880B0)}, {&Skybox::WarmShade, Rgb(0xB0A0E0)},
};

Skybox SkyAt(float heat)
{
    Skybox sky = art::HellSky();
    for (const auto& [color, winter] : kWinter) {
        sky.*color = engine::Lerp(winter, sky.*color, heat);
    }
    return sky;
}

ParticleStyle Chilled(ParticleStyle style, float share)
{
    style.Size = {style.Size.Min * share, style.Size.Max * share};
    style.Speed = {style.Speed.Min * share, style.Speed.Max * share};
    style.ColorA = kColdFlame.WithAlpha(style.ColorA.a);
    style.ColorB = engine::kWhite.WithAlpha(style.ColorB.a);
    style.EndTint = engine::kWhite;
    return style;
}

/// Makes every effect below the node as it is when hot, and pale, slow and this much smaller when cold.
void Chill(HellTemperature& climate, const Node& effects, float share)
{
    for (const auto& system : effects.FindAllInChildren<engine::ParticleSystem>()) {
        climate.ReferencedParticles.push_back({system, Chilled(system->Style, share), system->Style});
    }
}

void AddBrazier(HellTemperature& climate, Vec3 top)
{
    Node& rock = art::AddRock(climate.Node(), top, 0.5f);
    Chill(climate, art::AddEffect(rock, art::Effect::Fire, Vec3(0), {.Scale = kFireScale}).Node(), kPilotLight);

    engine::Light& light = rock.AddChild("FireLight", {.Position = {0, 1, -0.5f}}).Add<engine::Light>();
    light.Tint = colors::kLavaOrange;
    climate.FireLightnings.emplace_back(light);
}

void AddSurroundings(HellTemperature& climate)
{
    // The embers drift as snow until it is warm.
    Chill(climate, art::AddHellBackdrop(climate.Node(), kStage), 0.8f);
    for (const Vec3& top : kBraziers) {
        AddBrazier(climate, top);
    }
}

}  // namespace

HellTemperature& AddClimate(MiniGameManager& manager)
{
    HellTemperature& climate = manager.Node().AddChild("Climate").Add<HellTemperature>();
    climate.LavaColors = {{{Rgb(0x3868C8), colors::kLavaCrust},
                           {Rgb(0x58A0F0), colors::kLavaRed},
                           {kIce, colors::kLavaOrange},
                           {engine::kWhite, colors::kLavaYellow}}};
    climate.FogColor = {kIce, colors::kLavaRed};
    climate.LightIntensity = {0, 5};
    climate.LightRange = {1, 4.5f};
    AddSurroundings(climate);

    manager.Lighting = {.CustomSkyBox = SkyAt(0), .CustomSun = art::AddHellSun(manager.Node())};
    // Both, so that the sky is right now and also when a shop gives the screen back.
    climate.HeatShown.Add(&manager, [&manager](float heat) {
        manager.Lighting.CustomSkyBox = engine::Environment::Current().Sky = SkyAt(heat);
    });
    return climate;
}

void FindLava(HellTemperature& climate, const Node& root)
{
    for (const auto& renderer : root.FindAllInChildren<engine::MeshRenderer>()) {
        if (renderer->Material.Shade == engine::Shading::Flow) {
            climate.FloorLava.push_back(renderer);
        } else if (renderer->Node().Name() == "Shore") {
            climate.HeatShown.Add(&*renderer, [renderer](float heat) { renderer->Material.Tint.a = heat; });
        }
    }
}

}  // namespace game::hell_temperature
