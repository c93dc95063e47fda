/*
 * Gathers the current environment, the lights on the roster and one camera's view into the uniform
 * block that the shaders read. For builds the whole block, with one helper for each group of
 * fields, and leaves the shadow terms at zero. UseShadows fills those in afterwards from the sun's
 * own view. LampsReach tests against the lamps that For has chosen, so it means nothing before For
 * has run.
 */
#include "engine/render/gl/scene_uniforms.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/app_state.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/light.h"
#include "engine/scene/roster.h"

namespace engine::gl {
namespace {

constexpr Vec3 kTowardsDefaultSun{-0.5f, 0.8f, -0.55f};
constexpr double kRayRadiansPerSecond = 0.2;
constexpr double kSwellRepeatsPerSecond = 0.012;
/// How far through the haze a sea has vanished.
constexpr float kHorizonShare = 0.55f;
// Both this and the depth bias count shadow map texels, which UseShadows turns into lengths.
constexpr float kNormalOffsetTexels = 2.5f;
constexpr float kDepthBiasTexels = 3;
constexpr float kTiny = 1e-3f;

// The environment's own sun wins while it is running. Otherwise the first sun on the roster is
// taken, since the callback keeps whatever it already has. Answers null if there is neither.
const Light* FindSun(const Environment& environment)
{
    const Light* sun = environment.Sun && environment.Sun->IsRunning() ? environment.Sun.Get() : nullptr;
    AppState<Roster<Light>>().ForEach(
        [&](const Light& light) { sun = sun == nullptr && light.Type == Light::Kind::Sun ? &light : sun; });
    return sun;
}

void SetSun(SceneUniforms& scene, const Light* sun)
{
    const float intensity = sun != nullptr ? sun->Intensity : 1;
    const Color tint = sun != nullptr ? sun->Tint : kWhite;
    scene.TowardsSun = {sun != nullptr ? -sun->Node().Forward() : Normalized(kTowardsDefaultSun), 0};
    scene.Sun = {tint.ToVec3() * std::max(intensity, 1.0f), Clamp01(intensity)};
}

/// Of the lamps whose light can be seen, takes those that matter most.
void SetLamps(SceneUniforms& scene, const View& view)
{
    std::vector<const Light*> lamps;
    AppState<Roster<Light>>().ForEach([&](const Light& light) {
        const Vec3 place = light.Node().Position();
        if (light.Type == Light::Kind::Point && light.Intensity > 0 && light.Range > 0 &&
            view.Covered({place - light.Range, place + light.Range}, Mat4(1))) {
            lamps.push_back(&light);
        }
    });
    // A bright lamp counts as nearer: at 10 units with intensity 2 it scores 5, ahead of one at 6
    // units with intensity 1. The filter above has already dropped intensities of zero, so the
    // division holds.
    std::ranges::stable_sort(lamps, {}, [&](const Light* lamp) {
        return glm::distance(lamp->Node().Position(), view.Position) / lamp->Intensity;
    });
    scene.LampCount.x = std::min(static_cast<int>(lamps.size()), SceneUniforms::kMostLamps);
    for (int i = 0; i < scene.LampCount.x; ++i) {
        scene.LampPlaces[i] = {lamps[i]->Node().Position(), 1 / (lamps[i]->Range * lamps[i]->Range)};
        scene.LampColors[i] = {lamps[i]->Tint.ToVec3(), lamps[i]->Intensity};
    }
}

void SetAmbient(SceneUniforms& scene, const Environment& environment)
{
    const Skybox& sky = environment.Sky;
    // Flat ambient light puts white in place of the sky's colour, so shade, bounce and warm shade
    // all become the same.
    const auto ambient = [&](Color fromSky) {
        return (environment.AmbientLight * (environment.Ambient == AmbientMode::Flat ? kWhite : fromSky)).ToVec4();
    };
    scene.Shade = ambient(sky.Shade);
    scene.Bounce = ambient(sky.Bounce);
    scene.WarmShade = ambient(sky.WarmShade);
    scene.Crease = sky.Crease.ToVec4();
    scene.Rim = sky.Rim.ToVec4();
    scene.OutlineTint = sky.OutlineTint.ToVec4();
}

/// Haze and the ground's glow belong to the sky: a camera that does not show it does not get them.
void SetSky(SceneUniforms& scene, const Skybox& sky, bool isShown)
{
    scene.SkyColors = {Vec4(sky.Bottom.ToVec3(), sky.Bands.x), Vec4(sky.Middle.ToVec3(), sky.Bands.y),
                       Vec4(sky.Top.ToVec3(), sky.Bands.z)};
    // The sky shader multiplies each pixel's angle by fourteen before comparing it with this one,
    // so the rays themselves turn at a fourteenth of this speed.
    const double turn = Time::UnscaledNow() * kRayRadiansPerSecond;
    // Only the fraction is kept, as a float would lose the phase's finer steps once the clock had
    // run for long.
    scene.Rays = {sky.Rays.ToVec3(), std::fmod(Time::UnscaledNow() * kSwellRepeatsPerSecond, 1)};
    scene.RaysCenter = {sky.RaysCenter, std::cos(turn), std::sin(turn)};
    scene.GroundGlow = isShown ? sky.GroundGlow.ToVec4() : Vec4(0);
    scene.GroundGlowHeights.x = sky.GroundGlowHeights.x;
    scene.GroundGlowHeights.y = 1 / std::max(sky.GroundGlowHeights.y - sky.GroundGlowHeights.x, kTiny);
    const float start = sky.HazeDistances.x;
    // The end stays at least one unit past the start, so the haze never has an empty span.
    const float end = std::max(sky.HazeDistances.y, start + 1);
    scene.Haze = {start, end, isShown ? sky.HazeStrength : 0, Lerp(start, end, kHorizonShare)};
}

// Terms of the kinds not chosen stay zero. Linear fog from 10 to 60 gives a slope of 0.02 and an
// offset of -0.2, so a distance of 35 yields 0.7 - 0.2 = 0.5.
Vec4 FogTerms(const Environment& environment)
{
    const float slope = 1 / std::max(environment.FogEnd - environment.FogStart, kTiny);
    switch (environment.Fog) {
        case FogMode::Linear: return {slope, -environment.FogStart * slope, 0, 0};
        case FogMode::Exponential: return {0, 0, environment.FogDensity, 0};
        default: return {0, 0, 0, environment.FogDensity * environment.FogDensity};
    }
}

}  // namespace

SceneUniforms SceneUniforms::For(const Camera& camera, const View& view, glm::ivec2 pixels)
{
    const Environment& environment = Environment::Current();
    const Vec3 forward = view.Rotation * kForward;
    // The dot product of a world point and DepthPlane, with 1 as the point's w, is its distance in
    // front of the camera. A camera that clears nothing gets no fog.
    SceneUniforms scene{
        .WorldToClip = view.WorldToClip,
        .Viewer = view.Viewer,
        .DepthPlane = {forward, -glm::dot(forward, view.Position)},
        .Pixel = {1.0f / Vec2(pixels), 0, 0},
        .Fog = environment.UseFog && camera.Clear != Backdrop::Nothing ? FogTerms(environment) : Vec4(0),
        .FogColor = environment.FogColor.ToVec4(),
    };
    SetSun(scene, FindSun(environment));
    SetLamps(scene, view);
    SetAmbient(scene, environment);
    SetSky(scene, environment.Sky, camera.Clear == Backdrop::Sky);
    return scene;
}

void SceneUniforms::UseShadows(const View& sun, float distance)
{
    // The length of one row of the matrix tells how far clip space moves for one unit in the world
    // along that axis.
    const auto clipPerUnit = [&](int axis) {
        return glm::length(Vec3(sun.WorldToClip[0][axis], sun.WorldToClip[1][axis], sun.WorldToClip[2][axis]));
    };
    // Clip space is 2 wide, so a map that covers 64 units has 2 / 64 clip per unit and texels of
    // 64 / 1280 = 0.05. The smaller scale gives the coarser texel, which the offsets must allow
    // for.
    const float texel = 2 / std::min(clipPerUnit(0), clipPerUnit(1)) / kShadowMapSize;
    WorldToShadow = sun.WorldToClip;
    // The bias is halved because stored depth runs from 0 to 1 where clip space runs from -1 to 1.
    Shadow = {1, distance, texel * kNormalOffsetTexels, texel * kDepthBiasTexels * clipPerUnit(2) / 2};
}

bool SceneUniforms::LampsReach(const Bounds& box) const
{
    for (int i = 0; i < LampCount.x; ++i) {
        const Vec3 place(LampPlaces.at(i));
        // This is zero when the lamp stands inside the box, which therefore always counts as
        // reached. Otherwise, with a range of 5, w is 0.04: a box 4 away gives 0.64 and is
        // reached, one 6 away gives 1.44 and is not.
        const Vec3 apart = box.Clamp(place) - place;
        // A lamp's light ends at its range, which the shader takes as one over its square.
        if (glm::dot(apart, apart) * LampPlaces.at(i).w < 1) {
            return true;
        }
    }
    return false;
}

}  // namespace engine::gl
