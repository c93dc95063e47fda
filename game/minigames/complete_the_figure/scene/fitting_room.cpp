/*
 * Puts together the two rooms of the minigame, one for the angel and one for the demon. A Twin
 * holds what differs between their levels, and AddManager uses it to set up the camera, the drag
 * plane and one level builder per layout. Each room function then adds its own light, scenery and
 * closing effects to the manager. The entries at the end offer the rooms to the rest of the game,
 * with their level counts.
 */
#include "game/art/effects/glow.h"
#include "game/minigames/complete_the_figure/complete_the_figure.h"
#include "game/minigames/complete_the_figure/scene/pieces.h"
#include "game/minigames/shared/effect_on_enable.h"

namespace game::complete_the_figure {
namespace {

using namespace engine;
using art::Effect;

// At a height of 1.75 + 1.6 = 3.35; the closing effects are centred around it.
constexpr Vec3 kFigureMiddle = kPodiumTop + Vec3(0, 1.6f, 0);
/// Turns a node's up towards the camera.
constexpr Pose kDragPlane{.Euler = {-90, 0, 0}};

// The level builders keep a reference to their twin and run after the room is built, so a twin
// must have static storage and not be a local.
constexpr Twin kAngelTwin{.Layouts = AngelLayouts,
                          .Attachments = AngelAttachments,
                          .Look = art::AngelLook,
                          .AddBehaviour = AddAngelBehaviour,
                          .AddStand = AddMarbleStand,
                          .Ghost = Rgb(0xC8F4FF),
                          .Glow = art::colors::kAqua.WithAlpha(0.6f),
                          .Fitted = Effect::Sparkles};
constexpr Twin kDemonTwin{.Layouts = DemonLayouts,
                          .Attachments = DemonAttachments,
                          .Look = art::ImpLook,
                          .AddBehaviour = AddDemonBehaviour,
                          .AddStand = AddRockStand,
                          .Ghost = Rgb(0xD4ECFF),
                          .Glow = art::colors::kLavaOrange.WithAlpha(0.95f),
                          .Fitted = Effect::FireBurst};

// A template because the two managers are separate types, and the caller needs the real one back
// to fill in fields that only it has.
template <class Manager>
Manager& AddManager(Node& root, const Twin& twin)
{
    auto& manager = root.Add<Manager>();
    manager.Camera = art::AddStageCamera(root, kShot);
    manager.Plane = root.AddChild("Plane", kDragPlane);
    manager.LevelParent = root.AddChild("LevelParent");
    for (const FigureLayout& layout : twin.Layouts()) {
        // Nothing of a level is built here; this only stores how to do it. The layout is held by
        // reference, so the list that Layouts returns must outlive the manager and must not grow
        // or be reordered. The camera is captured by value, which is why it has to be set first.
        manager.LevelPrefabs.emplace_back([&layout, &twin, camera = manager.Camera](Node& level) -> FigureLevel& {
            return BuildLevel(level, layout, twin, *camera);
        });
    }
    return manager;
}

MiniGameManager& BuildAngelRoom(Node& root)
{
    auto& manager = AddManager<CompleteAngelMinigameManager>(root, kAngelTwin);
    manager.Lighting = {.CustomSkyBox = art::HeavenSky(), .CustomSun = art::AddHeavenSun(root)};
    AddChapel(root);
    manager.Confetti = AddEffectOnEnable(root, Effect::Confetti, kPodiumTop - kForward * 1.5f, {.Scale = 1.1f});
    manager.LevelFinishParticles = {
        art::AddTwinkles(root, kFigureMiddle + kForward, {4, 4, 0.5f}).Node(),
        AddEffectOnEnable(root, Effect::HolyBeam, kPodiumTop + kForward * 0.8f, {.Scale = 1.8f})};
    return manager;
}

MiniGameManager& BuildDemonRoom(Node& root)
{
    auto& manager = AddManager<CompleteDemonMinigameManager>(root, kDemonTwin);
    manager.Lighting = {.CustomSkyBox = art::HellSky(), .CustomSun = art::AddHellSun(root)};
    AddAltar(root);
    // The demon's manager takes a single finishing node, so the burst and the fires are gathered
    // under this one and stay off until it is switched on.
    Node& blaze = root.AddChild("Blaze", {kFigureMiddle + kForward}).SetActive(false);
    // Made active itself, so that switching on its parent is enough to set it off.
    AddEffectOnEnable(blaze, Effect::FireBurst, Vec3(0), {.Scale = 2.6f}).SetActive(true);
    for (const float x : {-1.3f, 0.0f, 1.3f}) {
        // The flames start at 3.35 - 1.8 = 1.55, a little below the podium's top, with the tallest
        // in the middle.
        art::AddEffect(blaze, Effect::Fire, {x, -1.8f, 0}, {.Scale = x == 0 ? 3.2f : 2.2f});
    }
    manager.LevelFinishParticle = blaze;
    return manager;
}

}  // namespace

MiniGameEntry CompleteTheAngel()
{
    // The count comes from the same list that fills the level builders, so a new layout is counted
    // without a change here.
    return {MiniGameTypes::CompletetheAngel, static_cast<int>(AngelLayouts().size()), BuildAngelRoom};
}

MiniGameEntry CompleteTheDemon()
{
    return {MiniGameTypes::CompleteDemon, static_cast<int>(DemonLayouts().size()), BuildDemonRoom};
}

}  // namespace game::complete_the_figure
