/*
 * Models the things that souls hide, each out of simple shapes about its own origin. SecretMesh
 * picks the builder for a Secret and pairs it with a mesh name of its own. AddSecret hangs the
 * mesh on a soul's chest, 1.2 times as large, and has it drawn only inside the lens.
 */
#include "game/minigames/border_gate/scene/secret_meshes.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/shapes.h"
#include "game/art/palette.h"

namespace game::border_gate {
namespace {

using engine::MeshData;
using engine::Vec2;
using engine::Vec3;
namespace shapes = engine::shapes;

constexpr float kDepth = 0.12f;
constexpr float kBevel = 0.03f;
constexpr int kOutlinePoints = 40;
constexpr int kStarPoints = 5;

/// X-ray colours glow: they are drawn unlit.
const engine::Surface kRed = art::Matte(engine::Rgb(0xFF3A5A));
const engine::Surface kWhiteGlow = art::Matte(engine::Rgb(0xF4FBFF));
const engine::Surface kGoldGlow = art::Matte(engine::Rgb(0xFFD23A));
const engine::Surface kSteel = art::Matte(engine::Rgb(0xB8C8D8));
const engine::Surface kSoot = art::Matte(engine::Rgb(0x2A2438));
const engine::Surface kSpark = art::Matte(engine::Rgb(0xFF8A1A));
const engine::Surface kLeather = art::Matte(engine::Rgb(0x8A4A2A));

MeshData Heart()
{
    std::vector<Vec2> outline;
    // The curve starts at the notch, (0, 0.08), is widest at x = 0.256 and reaches the tip, (0,
    // -0.272), at i = 20. The loop stops before 40, where the first point would come again.
    for (int i = 0; i < kOutlinePoints; ++i) {
        const float t = 2 * glm::pi<float>() * static_cast<float>(i) / kOutlinePoints;
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        outline.push_back(Vec2(x, y) * 0.016f);
    }
    return shapes::Prism(outline, kDepth, kBevel, kRed);
}

MeshData Star()
{
    std::vector<Vec2> outline;
    for (int i = 0; i < 2 * kStarPoints; ++i) {
        const float angle = 180.0f * static_cast<float>(i) / kStarPoints;
        // Ten corners 36 degrees apart alternate between tip and notch: i = 0 is the tip at (0,
        // 0.3), i = 1 the notch at about (0.076, 0.105).
        const float radius = i % 2 == 0 ? 0.3f : 0.13f;
        outline.push_back(radius * Vec2(engine::SinDegrees(angle), engine::CosDegrees(angle)));
    }
    return shapes::Prism(outline, kDepth, kBevel, kGoldGlow);
}

MeshData Dove()
{
    MeshData dove;
    // The dove faces +x, with its head and beak there and its tail opposite; as the soul is turned
    // to the camera, that is the left of the screen.
    dove.Add(shapes::Ellipsoid({0.2f, 0.12f, 0.08f}, kWhiteGlow));
    dove.Add(shapes::Sphere(0.08f, kWhiteGlow), {.Position = {0.2f, 0.08f, 0}});
    dove.Add(shapes::Cone(0.03f, 0.07f, kGoldGlow), {.Position = {0.27f, 0.08f, 0}, .Euler = {0, 0, -90}});
    dove.Add(shapes::Ellipsoid({0.09f, 0.2f, 0.03f}, kWhiteGlow),
             {.Position = {-0.03f, 0.17f, 0}, .Euler = {0, 0, 25}});
    dove.Add(shapes::Ellipsoid({0.1f, 0.05f, 0.04f}, kWhiteGlow), {.Position = {-0.24f, -0.02f, 0}});
    return dove;
}

MeshData Dagger()
{
    const std::vector<Vec2> blade{{-0.05f, 0}, {0.05f, 0}, {0.04f, 0.36f}, {0, 0.46f}, {-0.04f, 0.36f}};
    MeshData dagger;
    // Lowered by 0.12 so that the blade's base sits in the middle of the guard.
    dagger.Add(shapes::Prism(blade, 0.04f, 0.01f, kSteel), {.Position = {0, -0.12f, 0}});
    dagger.Add(shapes::Box({0.26f, 0.05f, 0.07f}, 0.015f, kGoldGlow), {.Position = {0, -0.12f, 0}});
    dagger.Add(shapes::Box({0.06f, 0.16f, 0.06f}, 0.015f, kLeather), {.Position = {0, -0.22f, 0}});
    return dagger;
}

MeshData Bomb()
{
    MeshData bomb;
    bomb.Add(shapes::Sphere(0.2f, kSoot));
    bomb.Add(shapes::Drum(0.07f, 0.08f, 0.01f, kSteel, 10), {.Position = {0, 0.21f, 0}});
    // The fuse's end, (0.08, 0.33), lies within the spark's radius of 0.045, so the two stay
    // joined.
    bomb.Add(shapes::Rod({{0, 0.24f, 0}, 0.015f}, {{0.08f, 0.33f, 0}, 0.015f}, kLeather));
    bomb.Add(shapes::Sphere(0.045f, kSpark, 8), {.Position = {0.09f, 0.35f, 0}});
    return bomb;
}

MeshData Coins()
{
    MeshData coins;
    const MeshData coin = shapes::Drum(0.14f, 0.04f, 0.01f, kGoldGlow, 16);
    for (int i = 0; i < 4; ++i) {
        const float shift = (i % 2 == 0 ? 0.02f : -0.02f);
        // Coins 0.04 thick are stacked 0.055 apart, so a gap of 0.015 keeps them distinct.
        coins.Add(coin, {.Position = {shift, -0.12f + 0.055f * static_cast<float>(i), 0}});
    }
    coins.Add(coin, {.Position = {0.18f, -0.1f, 0}, .Euler = {90, 0, 0}});
    return coins;
}

}  // namespace

engine::Mesh SecretMesh(Secret secret)
{
    switch (secret) {
        case Secret::Heart: return engine::Mesh::Named("border/heart", Heart);
        case Secret::Dove: return engine::Mesh::Named("border/dove", Dove);
        case Secret::Star: return engine::Mesh::Named("border/star", Star);
        case Secret::Dagger: return engine::Mesh::Named("border/dagger", Dagger);
        case Secret::Bomb: return engine::Mesh::Named("border/bomb", Bomb);
        case Secret::Coins: return engine::Mesh::Named("border/coins", Coins);
    }
    // Reached by a value without a case, such as a Secret newly added to the enum; with no default
    // above, a compiler can warn of the omission.
    throw std::invalid_argument("No such secret");
}

}  // namespace game::border_gate
