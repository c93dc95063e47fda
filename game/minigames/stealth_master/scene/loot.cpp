#include <fmt/format.h>

#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/palette.h"
#include "game/art/props/treasure.h"
#include "game/minigames/stealth_master/scene/pieces.h"

namespace game::stealth_master {

using namespace engine;

namespace {

constexpr float kKeyHeight = 0.75f;
constexpr float kCoinHeight = 0.45f;
constexpr float kBob = 0.12f;
constexpr float kBobSeconds = 0.8f;
constexpr float kSpinSeconds = 2.4f;
constexpr Color kKeyGlow = Rgb(0xFFB020, 0.5f);

/// Bobs and turns where it floats, starting at its own moment so that neighbours are not in step.
void Hover(Node& node, float phase)
{
    Tween::MoveLocalY(node, node.LocalPosition().y + kBob, kBobSeconds)
        .Delayed(phase)
        .Eased(Ease::InOutSine)
        .PingPong();
    Tween::RotateAroundLocal(node, kUp, 360, kSpinSeconds).Loop();
}

}  // namespace

Collider& AddYardKey(Node& level, Vec2 place)
{
    Node& key = level.AddChild("Key", {.Position = OnFloor(place) + kUp * kKeyHeight});
    art::AddKey(key, {.Scale = Vec3(1.05f)});
    art::AddGlow(key, Vec3(0), 1.5f, kKeyGlow);
    art::AddEffect(key, art::Effect::SparkleTrail, Vec3(0), {.Scale = 0.7f});
    Hover(key, 0);
    key.SetLayer(kKeyLayer);
    auto& trigger = key.Add<SphereCollider>(0.5f);
    trigger.IsTrigger = true;
    return trigger;
}

StealthCoinBehaviour& AddCoin(Node& level, Vec2 place, int index)
{
    Node& coin = level.AddChild(fmt::format("Coin{}", index), {.Position = OnFloor(place) + kUp * kCoinHeight});
    art::AddMoney(coin, art::Money::Coin, {.Scale = Vec3(0.8f)});
    art::AddGlow(coin, Vec3(0), 0.9f, art::colors::kGold.WithAlpha(0.45f));
    Hover(coin, 0.13f * static_cast<float>(index));
    auto& trigger = coin.Add<SphereCollider>(0.35f);
    trigger.IsTrigger = true;
    auto& behaviour = coin.Add<StealthCoinBehaviour>();
    behaviour.Collider = trigger;
    return behaviour;
}

}  // namespace game::stealth_master
