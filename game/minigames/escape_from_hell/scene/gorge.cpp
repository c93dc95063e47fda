#include "engine/render/shapes.h"
#include "engine/render/text_renderer.h"
#include "game/art/characters/figure.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/props/treasure.h"
#include "game/art/scenery/backdrop.h"
#include "game/art/scenery/clouds.h"
#include "game/art/scenery/gates.h"
#include "game/art/scenery/liquids.h"
#include "game/art/scenery/rocks.h"
#include "game/art/ui/text_styles.h"
#include "game/minigames/escape_from_hell/scene/pieces.h"

namespace game::escape_from_hell {

using namespace engine;
using art::Effect;
using art::Move;

namespace {

constexpr float kGorgeWidth = 8.4f;
/// The camera looks across to the left, so that is where the gorge has its room and its guards.
constexpr float kGorgeMiddleX = -1.1f;
constexpr Vec3 kFirstGuardPost{-3.6f, 0.6f, 7.4f};
constexpr float kGuardSpacing = 3.5f * kStride;
constexpr float kGuardYaw = 140;

/// From the last rock: a little sunk, so that from the first rocks the portal stays below the HUD's title and money.
constexpr Vec3 kExitPlace{-0.8f, -0.35f, 3.4f};
constexpr Vec3 kDoorway{0, 1.1f, -0.3f};
/// Hung low across the portal's crown, and the portal a little small for hell's, for the same reason.
constexpr Vec3 kSignPlace{0, 2.1f, -0.8f};
constexpr float kExitScale = 0.8f;
constexpr Color kDaylight = Rgb(0xC8F4FF);
constexpr Color kSignGreen = Rgb(0x22C060);

/// Imps who shake their fists at the thief, and are glad to see him burn.
void AddGuards(Node& level, float length, EscapeFromHellMiniGameManager& manager)
{
    int index = 0;
    for (Vec3 post = kFirstGuardPost; post.z < length; post.z += kGuardSpacing, ++index) {
        art::AddRockIsle(level, post, 0.75f, index);
        art::Look look = art::ImpLook(index);
        look.HasTrident = true;
        art::Figure& guard = art::AddFigure(level, look, {post, kUp * kGuardYaw, Vec3(0.85f)}, art::Detail::Crowd);
        guard.On("Idle", Move::Stomp);
        manager.Decided.Add(&guard, [&guard](bool gotAway) { guard.Play(gotAway ? Move::Cry : Move::Laugh); });

        const Vec3 hoard = post + Vec3(0.4f, -0.5f, -kGuardSpacing / 3);
        art::AddRockIsle(level, hoard, 0.9f, index + 1);
        art::AddPile(level, art::Money::Gem, art::PileSize::Medium, {hoard});
    }
}

void AddSign(Node& exit)
{
    const Mesh board = Mesh::Named("exit sign", [] {
        return shapes::Box({1.85f, 0.85f, 0.14f}, 0.07f, art::surfaces::kGold)
            .Add(shapes::Box({1.68f, 0.68f, 0.2f}, 0.05f, art::Glowing(kSignGreen, 0.8f)));
    });
    Node& sign = AddModel(exit, "Sign", board, {kSignPlace, {0, 0, 4}});
    auto& word = sign.AddChild("Word", {-kForward * 0.13f}).Add<TextRenderer>();
    word.Text = "EXIT";
    word.Style = art::ui::PlainStyle(kWhite, 0.58f);
    word.Box = {1.6f, 0.8f};
}

/// Hell's own portal, but with the sky in it.
void AddExit(Node& level, float length, EscapeFromHellMiniGameManager& manager)
{
    const Vec3 place = kExitPlace + kForward * length;
    art::AddRockIsle(level, place, 2, 1);
    Node& exit = art::AddHellPortal(level, {place, {0, -14, 0}, Vec3(kExitScale)},
                                    {art::WaterMaterial().Ramp, kDaylight.WithAlpha(0.5f)});
    art::AddRays(exit, kDoorway, 3.2f, kDaylight.WithAlpha(0.8f));
    art::AddTwinkles(exit, kDoorway - kForward, {3, 2.5f, 1});
    for (const float side : {-1.0f, 1.0f}) {
        art::AddPuff(exit, {side * 1.05f, 0.1f, -0.75f}, 0.42f, side < 0 ? 0 : 1);
    }
    AddSign(exit);

    manager.Decided.Add(&level, [&level, lastRock = kForward * length](bool gotAway) {
        if (gotAway) {
            art::PlayEffect(level, Effect::Confetti, lastRock + kForward);
            art::PlayEffect(level, Effect::Gems, lastRock + kUp + kForward);
            art::PlayEffect(level, Effect::Shockwave, lastRock);
        }
    });
}

}  // namespace

void AddGorge(Node& level, float length, EscapeFromHellMiniGameManager& manager)
{
    Node& backdrop = art::AddHellBackdrop(level, {.Center = {kGorgeMiddleX, 0, length / 2 + kStride},
                                                  .Size = {kGorgeWidth, length + 2 * kStride},
                                                  .HasFloor = false,
                                                  .HasLandmark = false,
                                                  .HasCliffShadows = false});
    // The lava is cooler than usual, so that the flames are the brightest thing on it.
    backdrop.Find("Lava")->Get<MeshRenderer>().Material.Ramp = {Rgb(0x6E0C1C), Rgb(0xC01E14), Rgb(0xF2580E),
                                                                Rgb(0xFFB43C)};
    AddGuards(level, length, manager);
    AddExit(level, length, manager);
}

}  // namespace game::escape_from_hell
