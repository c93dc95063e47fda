#include <algorithm>
#include <optional>

#include "engine/core/screen.h"
#include "engine/testing/gestures.h"
#include "game/minigames/wing_sort/rules/wing_sort_hose_controller.h"
#include "game/minigames/wing_sort/rules/wing_sort_mini_game_manager.h"
#include "game/minigames/wing_sort/rules/wing_sort_objects_controller.h"
#include "game/minigames/wing_sort/rules/wing_sort_ui_behaviour.h"
#include "game/testing/scripted_player.h"

namespace game::wing_sort {
namespace {

using engine::TouchFeed;
using engine::Vec2;
using engine::Vec3;
using engine::gestures::kThumb;

/// Where the thumb goes down: on the table, clear of the buttons.
constexpr Vec2 kGrip{540, 980};
constexpr float kSlideSeconds = 0.3f;
constexpr float kStep = 0.1f;
constexpr float kGiveUpSeconds = 2;
/// Near enough the aim to call the hose there.
constexpr float kNear = 0.12f;
/// A wing this near the nozzle as the thumb goes down would not come in: the hose only sucks what enters it.
constexpr float kTooNear = 0.55f;
constexpr float kDetour = 0.9f;
constexpr int kPerCarry = 3;
constexpr float kAfterDrop = 0.6f;

Vec2 Flat(Vec3 point)
{
    return {point.x, point.z};
}

/// Moves the thumb so that the stick, whose centre is there, points at the spot, and waits until the hose is over it.
engine::Routine Steer(const WingSortHoseController& hose, Vec2 centre, Vec2& at, Vec2 spot)
{
    const Vec2 next = centre + WingSortHoseController::StickFor(spot) * WingSortInputManager::Radius();
    co_await engine::gestures::Slide(at, next, kSlideSeconds);
    at = next;
    const Vec2 reach = WingSortHoseController::TargetFor(WingSortHoseController::StickFor(spot));
    for (float waited = 0; waited < kGiveUpSeconds && glm::distance(Flat(hose.Node().Position()), reach) > kNear;
         waited += kStep) {
        co_await engine::Seconds(kStep);
    }
}

/// The wings that the hose would take up now, nearest to a point first.
std::vector<engine::Ref<WingSortObjectsController>> Pickable(const WingSortLevelBehaviour& level, Vec2 from)
{
    std::vector<engine::Ref<WingSortObjectsController>> wings;
    for (const LevelAreas& area : level._areas) {
        for (const auto& wing : area._objectsList) {
            if (level._hose->CheckIfSuckable(*wing)) {
                wings.push_back(wing);
            }
        }
    }
    std::ranges::sort(wings, {},
                      [from](const auto& wing) { return glm::distance(Flat(wing->Node().Position()), from); });
    return wings;
}

/// Picks up to three wings of the chosen kind, nearest first, carries them over their bin and lets go. With none of
/// the chosen kind left it presses the other button. The level cannot be lost, so both goals play alike.
engine::Routine Sort(engine::Ref<MiniGameManager> miniGame, Goal /*goal*/)
{
    const auto& manager = miniGame->Node().Get<WingSortMiniGameManager>();
    const engine::Ref<WingSortLevelBehaviour> level = manager.currentLevel;
    if (!level || level->IsCompleted()) {
        co_await engine::Seconds(kStep);
        co_return;
    }
    const WingSortHoseController& hose = *level->_hose;
    auto wings = Pickable(*level, Flat(hose.Node().Position()));
    if (wings.empty()) {
        co_await engine::gestures::TapOn(level->ui->_buttons.at(level->ui->CurrentIndex() == 0 ? 1 : 0)->Node());
        co_await engine::Seconds(kAfterDrop);
        co_return;
    }
    const bool toHeaven = hose.currentSuckingType == SortableTypes::LeftArea;
    const engine::Node* bin = level->Node().Find(toHeaven ? "HeavenBin" : "HellBin");

    // The stick goes on from where it was let go, which is where the hose has come to rest.
    const Vec2 centre =
        kGrip - WingSortHoseController::StickFor(Flat(hose.Node().Position())) * WingSortInputManager::Radius();
    Vec2 at = kGrip;
    TouchFeed::Press(kThumb, at);
    co_await engine::NextFrame();
    const Vec2 first = Flat(wings.front()->Node().Position());
    if (glm::distance(first, Flat(hose.Node().Position())) < kTooNear) {
        // Away towards the middle of the table and back, so that the wing comes into the nozzle.
        const Vec2 away = first.x > 0 ? first - Vec2(kDetour, 0) : first + Vec2(kDetour, 0);
        co_await Steer(hose, centre, at, away);
    }
    for (int carried = 0; carried < kPerCarry && !wings.empty(); ++carried) {
        co_await Steer(hose, centre, at, Flat(wings.front()->Node().Position()));
        wings = Pickable(*level, Flat(hose.Node().Position()));
    }
    co_await Steer(hose, centre, at, Flat(bin->Position()));
    TouchFeed::Release(kThumb);
    co_await engine::Seconds(kAfterDrop);
}

}  // namespace

ScriptedPlayers Players()
{
    return {{MiniGameTypes::WingSort, Sort}};
}

}  // namespace game::wing_sort
