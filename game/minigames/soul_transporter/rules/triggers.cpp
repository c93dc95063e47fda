/*
 * Sorts what the flier touches into coin, obstacle, soul or finish by the component on the touched
 * node. The touched thing reacts first, with its collider off so that it counts once, and then the
 * character is told; the finish goes straight to the controller.
 */
#include "game/minigames/soul_transporter/rules/triggers.h"

#include "game/minigames/soul_transporter/rules/character_behaviour.h"
#include "game/minigames/soul_transporter/rules/soul_transporter_controller.h"

namespace game::soul_transporter {

void CoinTrigger::Collect()
{
    Collider->SetEnabled(false);
    Animator->SetTrigger("Collected");
}

void ObstacleTrigger::Hit()
{
    _isHitPlayed = true;
    Animator->SetTrigger("Hit");
    Collider->SetEnabled(false);
    HitParticle->SetActive(true);
}

void ObstacleTrigger::Pass()
{
    // A struck obstacle also falls behind the flier, and OnceBehind then calls this. The flag
    // keeps "Pass" from cutting into the hit animation.
    if (!_isHitPlayed) {
        Collider->SetEnabled(false);
        Animator->SetTrigger("Pass");
    }
}

void CharacterHitTrigger::OnTriggerEnter(engine::Collider& other)
{
    engine::Node& touched = other.Node();
    if (auto* coin = touched.TryGet<CoinTrigger>()) {
        coin->Collect();
        CharacterBehaviour->GetScore();
    } else if (auto* obstacle = touched.TryGet<ObstacleTrigger>()) {
        obstacle->Hit();
        CharacterBehaviour->Fail();
    } else if (auto* soul = touched.TryGet<ObjectToStack>()) {
        soul->Collect();
        CharacterBehaviour->RaiseStack();
    } else if (touched.TryGet<FinishTrigger>() != nullptr) {
        CharacterBehaviour->Controller()->Finish();
    }
}

}  // namespace game::soul_transporter
