#include <fmt/format.h>

#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/shapes.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/palette.h"
#include "game/art/props/treasure.h"
#include "game/minigames/stealth_master/scene/pieces.h"

namespace game::stealth_master {

using namespace engine;

namespace {

constexpr float kKeyHeight = 0.95f;
constexpr float kKeyScale = 2.1f;
constexpr float kCoinHeight = 0.5f;
constexpr float kCoinScale = 1.0f;
/// A low round step that the thief walks onto, under a column of light that fades as it rises.
constexpr float kDaisRadius = 0.55f;
constexpr float kDaisHeight = 0.12f;
constexpr float kBeamRadius = 0.42f;
constexpr float kBeamHeight = 2.1f;
constexpr Color kBeamGold = Rgb(0xFFE070);
constexpr float kBob = 0.12f;
constexpr float kBobSeconds = 0.8f;
constexpr float kSpinSeconds = 2.4f;
constexpr Color kKeyGlow = Rgb(0xFFB020, 0.6f);
constexpr Color kKeyRays = Rgb(0xFFE48A, 0.7f);

/// Bobs and turns where it floats, starting at its own moment so that neighbours are not in step.
void Hover(Node& node, float phase)
{
    Tween::MoveLocalY(node, node.LocalPosition().y + kBob, kBobSeconds)
        .Delayed(phase)
        .Eased(Ease::InOutSine)
        .PingPong();
    Tween::RotateAroundLocal(node, kUp, 360, kSpinSeconds).Loop();
}

/// Gold-rimmed stone with a glowing top.
MeshData BuildDais()
{
    MeshData dais = shapes::Lathe({{0, 0}, {kDaisRadius, 0}, {kDaisRadius, kDaisHeight}, {0, kDaisHeight}},
                                  art::Matte(Rgb(0x5A4680)), 24);
    dais.Add(shapes::Ring(kDaisRadius, 0.05f, art::surfaces::kGold, 28, 6), {.Position = kUp * kDaisHeight});
    dais.Add(shapes::Disc(kDaisRadius * 0.85f, art::Glowing(art::colors::kGold), 24),
             {.Position = kUp * (kDaisHeight + 0.005f)});
    return dais;
}

/// An open column, brightest at its foot.
MeshData BuildBeam()
{
    MeshData beam = shapes::Lathe({{kBeamRadius, 0}, {kBeamRadius * 1.15f, kBeamHeight}}, {}, 20);
    return beam.Edit([](Vertex& vertex) {
        vertex.Paint.Albedo = kBeamGold.WithAlpha(0.4f * SmoothStep(kBeamHeight, 0, vertex.Position.y));
    });
}

/// The key's place: a dais in a column of golden light, so that it is found at a glance across the yard.
void AddShrine(Node& level, Vec2 place)
{
    Node& shrine = AddModel(level, "KeyDais", Mesh::Named("key dais", BuildDais), {.Position = OnFloor(place)},
                            {.CastsShadow = false});
    AddModel(shrine, "Beam", Mesh::Named("key beam", BuildBeam), {},
             {.Shade = Shading::Unlit, .Blend = Blending::Screen, .CastsShadow = false, .IsDoubleSided = true});
}

}  // namespace

Collider& AddYardKey(Node& level, Vec2 place)
{
    AddShrine(level, place);
    Node& key = level.AddChild("Key", {.Position = OnFloor(place) + kUp * kKeyHeight});
    art::AddRays(key, Vec3(0), 2.4f, kKeyRays);
    art::AddGlow(key, Vec3(0), 2.2f, kKeyGlow);
    art::AddKey(key, {.Scale = Vec3(kKeyScale)});
    art::AddEffect(key, art::Effect::SparkleTrail, Vec3(0), {.Scale = 1.1f});
    Hover(key, 0);
    key.SetLayer(kKeyLayer);
    auto& trigger = key.Add<SphereCollider>(0.5f);
    trigger.IsTrigger = true;
    return trigger;
}

StealthCoinBehaviour& AddCoin(Node& level, Vec2 place, int index)
{
    Node& coin = level.AddChild(fmt::format("Coin{}", index), {.Position = OnFloor(place) + kUp * kCoinHeight});
    art::AddMoney(coin, art::Money::Coin, {.Scale = Vec3(kCoinScale)});
    art::AddGlow(coin, Vec3(0), 0.9f, art::colors::kGold.WithAlpha(0.45f));
    Hover(coin, 0.13f * static_cast<float>(index));
    auto& trigger = coin.Add<SphereCollider>(0.35f);
    trigger.IsTrigger = true;
    auto& behaviour = coin.Add<StealthCoinBehaviour>();
    behaviour.Collider = trigger;
    return behaviour;
}

}  // namespace game::stealth_master
