#include "engine/ui/canvas.h"
#include "game/art/effects/effects.h"
#include "game/art/scenery/backdrop.h"
#include "game/art/scenery/rocks.h"
#include "game/art/scenery/stage_camera.h"
#include "game/face/layers.h"
#include "game/face/second_chance.h"
#include "game/minigames/throw_match/layouts.h"
#include "game/minigames/throw_match/rules/throw_match_mini_game_manager.h"
#include "game/minigames/throw_match/scene/pieces.h"
#include "game/minigames/throw_match/throw_match.h"

namespace game::throw_match {
namespace {

using engine::Node;
using engine::Vec3;

/// Raised, so that the demon and its hoard fill the middle of the screen above the bar.
constexpr art::Shot kShot{.Target = {0, 1.1f, -0.4f}, .Distance = 12.5f, .Pitch = 15};
/// No portal: it would stand in the HUD behind the hoard, which is this scene's landmark.
constexpr art::Stage kStage{.Center = {0, 0, 0.5f}, .Size = {6.4f, 9}, .HasFloor = false, .HasLandmark = false};
/// The isle that the demon and its box stand on.
constexpr Vec3 kIsle{-0.6f, 0, -1.3f};
constexpr float kIsleRadius = 1.7f;
constexpr int kIsleVariant = 2;
constexpr Vec3 kBeforeDemon{0, 1.4f, -0.8f};

/// A level that is given up ends in tears and smoke.
void Mourn(Node& root, ThrowMatchMiniGameManager& manager, art::Figure& demon)
{
    manager.Finished.Add(&root, [&root, &demon](bool isSuccessful, const sdk::Parameters&) {
        if (!isSuccessful) {
            demon.Animator->SetTrigger(demon_moves::kCry);
            art::PlayEffect(root, art::Effect::Smoke, kDemonSpot + kBeforeDemon, {.Scale = 1.2f, .Tint = kSmoke});
        }
    });
}

MiniGameManager& BuildHearth(Node& root)
{
    auto& manager = root.Add<ThrowMatchMiniGameManager>();
    manager.Lighting = {.CustomSkyBox = art::HellSky(kShot.Distance), .CustomSun = art::AddHellSun(root)};
    manager.Camera = art::AddStageCamera(root, kShot);
    manager.Canvas = engine::AddCanvas(root, "Canvas", draw_order::kMiniGameCanvas);
    art::AddHellBackdrop(root, kStage);
    art::AddRockIsle(root, kIsle, kIsleRadius, kIsleVariant);

    manager.BarPercentages = MatchLayouts().front().BarPercentages;
    art::Figure& demon = AddDemon(root);
    manager.MoneyStackAnimator = AddHoard(root, demon);
    manager.MatchBoxAnimator = AddMatchBox(root, demon, static_cast<int>(manager.BarPercentages.size()));
    manager.FlickMatchBar = AddBar(root, manager.Canvas->Node(), *manager.Camera);
    AddSecondChance(manager, {.Placement = ThrowMatchMiniGameManager::kPlacement,
                              .Continue = [game = engine::Ref(manager)] { game->RestartFlick(); }});
    Mourn(root, manager, demon);
    return manager;
}

}  // namespace

MiniGameEntry ThrowMatch()
{
    return {MiniGameTypes::ThrowMatch, static_cast<int>(MatchLayouts().size()), BuildHearth};
}

}  // namespace game::throw_match
