/*
 * Sets two watching figures by the table and has them, and the effects at the hole, answer the
 * events of the game. A counted coin gives a small burst and a nod, a payment gives larger effects
 * and a cheer, and the end of the time gives a greeting. A single timer marks a cheer under way:
 * it holds back nods, and when it runs out both figures go back to idle.
 */
#include "game/art/effects/effects.h"
#include "game/art/scenery/clouds.h"
#include "game/art/scenery/rocks.h"
#include "game/minigames/coin_push/scene/pieces.h"

namespace game::coin_push {
namespace {

using engine::Node;
using engine::Vec3;

/// The host stands in front of the near right corner, and the guest from the other side in front of the left one, each
/// looking over the rim with a half turn towards the hole.
constexpr Vec3 kHostSpot{2.05f, -0.3f, -4.25f};
constexpr Vec3 kHostTurn{0, 180 + 25, 0};
constexpr Vec3 kGuestSpot{-2.05f, -0.3f, -4.25f};
constexpr Vec3 kGuestTurn{0, 180 - 25, 0};
constexpr float kWatcherScale = 1.0f;
constexpr float kDropBurstScale = 0.55f;
constexpr float kPaymentBurstScale = 1.1f;

art::Figure& AddWatcher(Node& table, bool isAngel, Vec3 spot, Vec3 turn, float scale)
{
    if (isAngel) {
        art::AddCloudPlatform(table, spot, 0.8f * scale);
    } else {
        art::AddRock(table, spot, 0.75f * scale, 2);
    }
    return art::AddFigure(table, isAngel ? art::AngelLook() : art::ImpLook(), {spot, turn, Vec3(scale)});
}

}  // namespace

// With an angel as host, heaven gives true == true, the host; with an imp as host, hell gives
// false == false, again the host. The other two cases give the guest.
art::Figure& Audience::FanOf(CollectableType kind) const
{
    return (kind == CollectableType::Heaven) == HostIsAngel ? *Host : *Guest;
}

void Audience::Notice(CollectableType kind)
{
    if (!_cheering.IsActive()) {
        FanOf(kind).Play(art::Move::Nod);
    }
}

void Audience::Cheer(CollectableType kind)
{
    Host->Play(art::Move::Cheer);
    // The guest cheers its own side's money, and jumps at the other's luck.
    Guest->Play(&FanOf(kind) == Guest.Get() ? art::Move::Cheer : art::Move::Jump);
    // A second payment within 1.6 seconds starts the wait afresh; the first timer would otherwise
    // send both figures to idle in the middle of the new cheer.
    _cheering.Cancel();
    _cheering = engine::Tween::After(Node(), kCheerSeconds, [this] {
        Host->Play(art::Move::Idle);
        Guest->Play(art::Move::Idle);
    });
}

void Audience::Greet()
{
    // Without this, the idle move still due after a cheer would break off the greeting.
    _cheering.Cancel();
    Host->Play(art::Move::Greet);
    Guest->Play(art::Move::Greet);
}

void AddCelebrations(Node& table, CoinPushManager& manager, const Twin& twin)
{
    auto& audience = table.AddChild("Audience").Add<Audience>();
    audience.HostIsAngel = twin.IsHeaven;
    audience.Host = AddWatcher(audience.Node(), twin.IsHeaven, kHostSpot, kHostTurn, kWatcherScale);
    audience.Guest = AddWatcher(audience.Node(), !twin.IsHeaven, kGuestSpot, kGuestTurn, kWatcherScale);

    Node& root = manager.Node();
    // Worked out once and copied into both handlers, so the table has to be in place before this
    // runs and stay there. With the table at a world height of -10, the point lies at -9.85.
    const Vec3 mouth = table.ToWorld({kHole.x, 0.15f, kHole.y});
    manager.HoleArea->Counted.Add(&audience, [&root, &audience, mouth](const Collectable& coin) {
        const bool isHeaven = coin.Type == CollectableType::Heaven;
        art::PlayEffect(root, isHeaven ? art::Effect::Sparkles : art::Effect::FireBurst, mouth,
                        {.Scale = kDropBurstScale});
        audience.Notice(coin.Type);
    });
    manager.Paid.Add(&audience, [&root, &audience, mouth](CollectableType kind) {
        const bool isHeaven = kind == CollectableType::Heaven;
        art::PlayEffect(root, isHeaven ? art::Effect::Coins : art::Effect::Gems, mouth, {.Scale = kPaymentBurstScale});
        art::PlayEffect(root, art::Effect::Shockwave, mouth);
        audience.Cheer(kind);
    });
    manager.TimeUp.Add(&audience, [&audience] { audience.Greet(); });
}

}  // namespace game::coin_push
