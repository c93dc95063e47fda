#include <optional>

#include "engine/testing/gestures.h"
#include "game/minigames/matching_crates/rules/match_duplicates_mini_game_manager.h"
#include "game/minigames/matching_crates/scene/pieces.h"
#include "game/testing/scripted_player.h"

namespace game::matching_crates {
namespace {

using engine::TouchFeed;
using engine::Vec2;
using engine::Vec3;
using engine::gestures::kThumb;

constexpr float kLookSeconds = 0.4f;
constexpr int kCarryFrames = 24;
/// Held over the crate until the fruit, which follows a little behind, is there too.
constexpr float kHoldSeconds = 0.35f;
constexpr float kRestingSpeed = 0.4f;

/// The loose fruit of this kind that lies still nearest the front, where nothing hides it.
engine::Ref<MoveableObject> FrontFruit(const MatchDuplicatesMiniGameManager& manager, int kind)
{
    engine::Ref<MoveableObject> best;
    for (const auto& fruit : manager.Fruit()) {
        const bool free = fruit && !fruit->IsComplete() && !fruit->IsMovingByUser() && fruit->FruitIndex == kind &&
                          glm::length(fruit->Rigidbody->Velocity) < kRestingSpeed &&
                          !engine::Tween::IsTweening(fruit->Node());
        if (free && (!best || fruit->Node().Position().z < best->Node().Position().z)) {
            best = fruit;
        }
    }
    return best;
}

/// Carries a fruit that a crate in the row still wants over to that crate. The crates are tried in slot order, as
/// the fruit will be.
engine::Routine LoadACrate(engine::Ref<MiniGameManager> miniGame, Goal /*goal*/)
{
    co_await engine::Seconds(kLookSeconds);
    if (!miniGame) {
        co_return;
    }
    const auto& manager = miniGame->Node().Get<MatchDuplicatesMiniGameManager>();
    for (const auto& crate : manager.Slots()) {
        if (!crate || !crate->Accepts(crate->FruitIndex) || engine::Tween::IsTweening(crate->Node())) {
            continue;
        }
        const engine::Ref<MoveableObject> fruit = FrontFruit(manager, crate->FruitIndex);
        if (!fruit) {
            continue;
        }
        const engine::Camera& camera = *manager._camera;
        const Vec2 from(camera.WorldToScreen(fruit->Node().Position()));
        const Vec3 over = crate->Node().Position() + Vec3(0, fruit->_positionY - crate->Node().Position().y, 0);
        const Vec2 to(camera.WorldToScreen(over));
        TouchFeed::Press(kThumb, from);
        for (int frame = 1; frame <= kCarryFrames; ++frame) {
            co_await engine::NextFrame();
            TouchFeed::Move(kThumb, glm::mix(from, to, static_cast<float>(frame) / kCarryFrames));
        }
        co_await engine::Seconds(kHoldSeconds);
        TouchFeed::Release(kThumb);
        co_await engine::NextFrame();
        co_return;
    }
}

}  // namespace

ScriptedPlayers Players()
{
    return {{MiniGameTypes::BorderHeaven, LoadACrate}};
}

}  // namespace game::matching_crates
