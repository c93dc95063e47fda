#include "engine/testing/gestures.h"
#include "game/minigames/whac_a_mole/rules/hammer_controller.h"
#include "game/minigames/whac_a_mole/rules/whac_a_mole_manager.h"
#include "game/testing/scripted_player.h"

namespace game::whac_a_mole {
namespace {

/// A monster that has been up this long is worth going for; one up longer is about to duck.
constexpr float kNoticedAfter = 0.1f;
constexpr float kTooLateAfter = 0.7f;
/// About a first-time player's.
constexpr float kReactionSeconds = 0.45f;

/// Taps a hole whose monster has just popped up, once the hammer is free.
engine::Routine Whack(engine::Ref<MiniGameManager> /*miniGame*/, Goal /*goal*/)
{
    const engine::Ref<WhacAMoleManager> manager = WhacAMoleManager::Instance;
    if (!manager || !manager->HoleManager) {
        co_return;
    }
    for (const engine::Ref<MonsterHole>& hole : manager->HoleManager->Holes) {
        const engine::Animator& animator = *hole->Animator;
        if (!hole->Controller->IsSlamming() && animator.StateName() == "Open" && animator.StateTime() > kNoticedAfter &&
            animator.StateTime() < kTooLateAfter) {
            co_await engine::Seconds(kReactionSeconds);
            // The monster, which stands taller than its pit, is the easier to reach past those in front.
            engine::Node* monster = hole->Node().Find("Monster");
            co_await engine::gestures::TapOn(monster != nullptr && monster->IsActive() ? monster : &hole->Node());
            co_return;
        }
    }
}

}  // namespace

ScriptedPlayers Players()
{
    return {{MiniGameTypes::WhacAMole, Whack}, {MiniGameTypes::WhacAMoleHell, Whack}};
}

}  // namespace game::whac_a_mole
