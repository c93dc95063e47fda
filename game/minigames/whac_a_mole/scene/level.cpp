#include "engine/ui/canvas.h"
#include "game/art/effects/effects.h"
#include "game/art/palette.h"
#include "game/art/scenery/stage_camera.h"
#include "game/face/layers.h"
#include "game/minigames/whac_a_mole/scene/pieces.h"
#include "game/minigames/whac_a_mole/whac_a_mole.h"

namespace game::whac_a_mole {
namespace {

using engine::Node;
using engine::Vec3;

/// Steeper than usual, so that the monsters at the back are seen over those in front.
constexpr art::Shot kShot{.Target = {0, 0.6f, 1.2f}, .Distance = 15, .Pitch = 33};
/// Small enough that the money from the back row falls back before it reaches the HUD.
constexpr float kCoinsScale = 0.55f;
/// A ring of light runs over the board and a little confetti leaps from its middle, low enough that none of it flies
/// up into the HUD.
constexpr Vec3 kConfettiPlace{0, 0.3f, 0};
constexpr float kConfettiScale = 0.6f;
constexpr float kShockwaveScale = 1.6f;

constexpr Twin kHeavenTwin{
    .IsHeaven = true,
    .Layout = HeavenBoard,
    .HammerHead = art::surfaces::kBrightGold,
    .HammerBands = {engine::kWhite, 0.5f, 0, 0.3f},
    .HammerFaces = art::Glossy(art::colors::kHeavenBlue),
};
constexpr Twin kHellTwin{
    .IsHeaven = false,
    .Layout = HellBoard,
    .HammerHead = art::surfaces::kIron,
    .HammerBands = art::surfaces::kRuby,
    .HammerFaces = art::surfaces::kEmber,
};

/// Money flies from each hit, and the watchers take it to heart.
void AddReactions(WhacAMoleManager& manager, Watchers& watchers, bool inHeaven)
{
    Node& root = manager.Node();
    const art::Effect money = inHeaven ? art::Effect::Coins : art::Effect::Gems;
    for (const engine::Ref<MonsterHole>& hole : manager.HoleManager->Holes) {
        hole->OnHit.Add(&root, [&root, &hole = *hole, money] {
            art::PlayEffect(root, money, hole.Node().Position() + Vec3(0, 1.2f, 0), {.Scale = kCoinsScale});
        });
    }
    manager.HitCounted.Add(&watchers, [&watchers](int hits) { watchers.Cheer(hits); });
    manager.Won.Add(&watchers, [&watchers, &root] {
        watchers.Celebrate();
        art::PlayEffect(root, art::Effect::Shockwave, {0, kBoardTop, 0}, {.Scale = kShockwaveScale});
        art::PlayEffect(root, art::Effect::Confetti, kConfettiPlace, {.Scale = kConfettiScale});
    });
}

template <class Manager, class HoleManager>
MiniGameManager& BuildBoard(Node& root, const Twin& twin)
{
    Manager& manager = root.Add<Manager>();
    manager.Lighting = {.CustomSkyBox = twin.IsHeaven ? art::HeavenSky() : art::HellSky(),
                        .CustomSun = twin.IsHeaven ? art::AddHeavenSun(root) : art::AddHellSun(root)};
    manager.Camera = art::AddStageCamera(root, kShot);
    manager.Canvas = engine::AddCanvas(root, "Canvas", draw_order::kMiniGameCanvas);

    HoleManager& holes = root.AddChild("Holes").Add<HoleManager>();
    holes.Holes = AddBoard(root, twin);
    holes.Manager = manager;
    manager.HoleManager = holes;
    HammerController& hammer = AddHammer(root, twin, *manager.Camera);
    for (const engine::Ref<MonsterHole>& hole : holes.Holes) {
        hole->Controller = hammer;
    }
    AddScoreBoard(manager.Canvas->Node(), manager, twin);
    AddReactions(manager, AddWatchers(root, twin), twin.IsHeaven);
    return manager;
}

}  // namespace

MiniGameEntry WhacAMole()
{
    return {MiniGameTypes::WhacAMole, 1, [](Node& root) -> MiniGameManager& {
                return BuildBoard<WhacAHoleMinigameManager, MonsterHoleManager>(root, kHeavenTwin);
            }};
}

MiniGameEntry WhacAMoleHell()
{
    return {MiniGameTypes::WhacAMoleHell, 1, [](Node& root) -> MiniGameManager& {
                return BuildBoard<WhacAMoleHellMinigameManager, MonsterHoleHellManager>(root, kHellTwin);
            }};
}

}  // namespace game::whac_a_mole
