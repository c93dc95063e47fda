#include <algorithm>

#include "engine/core/screen.h"
#include "engine/testing/gestures.h"
#include "game/minigames/hell_forge/rules/hell_forge_minigame_manager.h"
#include "game/minigames/hell_forge/rules/lava_pot_controller.h"
#include "game/testing/scripted_player.h"

namespace game::hell_forge {
namespace {

using engine::TouchFeed;
using engine::Vec2;
using engine::Vec3;
using engine::gestures::kThumb;

constexpr float kLookingSeconds = 0.6f;
constexpr float kTrackSeconds = 0.1f;
constexpr float kGiveUpSeconds = 12;
/// Seconds ahead that it aims at a mould that slides.
constexpr float kLeadSeconds = 0.15f;
/// A third of the screen's width, the stick's radius.
constexpr float kRadius = 1080.0f / 3;

/// How far the stick stands, each way from -1 to 1, when the pot is sent to this point.
Vec2 StickFor(const LavaPotController& pot, Vec3 point)
{
    const auto ratio = [](float min, float max, float value) {
        return std::clamp(2 * (value - min) / (max - min) - 1, -1.0f, 1.0f);
    };
    return {ratio(pot.MinX, pot.MaxX, point.x), ratio(pot.MinZ, pot.MaxZ, point.z)};
}

/// Where the pot should hang for its spout to be over the mould a moment from now.
Vec3 AimFor(const HellForgeMinigameManager& manager, const LavaPotController& pot, Vec3& lastMould)
{
    const Vec3 mould = manager.Level().Find("Mould")->Position();
    const Vec3 ahead = mould + (mould - lastMould) / kTrackSeconds * kLeadSeconds;
    lastMould = mould;
    return ahead + (pot.Node().Position() - pot.Checker->Spout->Position());
}

/// Holds the stick down, which pours, and keeps the spout over the mould until the pot forges.
engine::Routine Pour(engine::Ref<MiniGameManager> miniGame, Goal /*goal*/)
{
    co_await engine::Seconds(kLookingSeconds);
    const auto& manager = miniGame->Node().Get<HellForgeMinigameManager>();
    const engine::Ref<LavaPotController> pot = manager.Node().FindInChildren<LavaPotController>();
    if (!pot || pot->IsGameFinished()) {
        co_return;
    }
    const Vec2 grip = engine::Screen::Size() / 2.0f;
    // The stick goes on from where it was left, which is where the pot hangs.
    const Vec2 resting = StickFor(*pot, pot->Node().Position());
    Vec3 lastMould = manager.Level().Find("Mould")->Position();
    TouchFeed::Press(kThumb, grip);
    co_await engine::NextFrame();
    Vec2 at = grip;
    for (float held = 0; held < kGiveUpSeconds && pot && !pot->IsGameFinished(); held += kTrackSeconds) {
        const Vec2 next = grip + (StickFor(*pot, AimFor(manager, *pot, lastMould)) - resting) * kRadius;
        co_await engine::gestures::Slide(at, next, kTrackSeconds);
        at = next;
    }
    TouchFeed::Release(kThumb);
    co_await engine::NextFrame();
}

}  // namespace

ScriptedPlayers Players()
{
    return {{MiniGameTypes::HellForge, Pour}};
}

}  // namespace game::hell_forge
