/*
 * Walks a soul along an eased tween, and triggers its greeting or its idle pose only once the
 * tween completes.
 */
#include "game/minigames/judge_the_soul/rules/character.h"

#include "engine/motion/tween.h"

namespace game::judge_the_soul {

void Character::Move(engine::Vec3 position, float seconds, bool greet)
{
    Animator->SetTrigger("Walk");
    engine::Tween::Move(Node(), position, seconds).Eased(engine::Ease::InOutSine).OnComplete([this, greet] {
        greet ? Greet() : Idle();
    });
}

}  // namespace game::judge_the_soul
