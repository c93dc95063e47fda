/*
 * Turns a press into a hammer slam, and the hammer's touch into one counted hit.
 */
#include "game/minigames/whac_a_mole/rules/monster_hole.h"

#include "game/minigames/whac_a_mole/rules/hammer_controller.h"

namespace game::whac_a_mole {

void MonsterHole::PlayAnimation(HoleAnimation animation)
{
    switch (animation) {
        case HoleAnimation::Hit:
            if (IsHit) {
                return;
            }
            Animator->Play("Hole_Hit");
            OnHit.Raise();
            IsHit = true;
            // Reopening clears IsHit early, so a second hit can land while the first recovery
            // still runs; left alone, that timer would cut the new guard short.
            _recovery.Cancel();
            _recovery = engine::Tween::After(Node(), kHitSeconds, [this] { IsHit = false; });
            return;
        case HoleAnimation::End: Animator->SetTrigger("End"); return;
        case HoleAnimation::Close: Animator->SetTrigger("Close"); return;
        case HoleAnimation::Open: Animator->SetTrigger("Open"); return;
    }
}

void MonsterHole::OnPointerDown(const engine::PointerEvent& /*pointer*/)
{
    if (!_interactable) {
        return;
    }
    // Comes first because DisableHammer leaves the hammer's node inactive.
    Controller->Node().SetActive(true);
    Controller->SlamHammer(*HoleTransform);
}

}  // namespace game::whac_a_mole
