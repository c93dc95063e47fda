/*
 * Sorts what the character touches by the component on the touched node, and reports it to the
 * controller.
 */
#include "game/minigames/river_flight/rules/triggers.h"

namespace game::river_flight {

void ScoreTrigger::Collect()
{
    // Off at once, so that the pickup cannot count twice while its animation plays.
    Collider->SetEnabled(false);
    Animator->SetTrigger("Collected");
}

void PlayerTrigger::OnTriggerEnter(engine::Collider& other)
{
    const engine::Node& touched = other.Node();
    if (auto* obstacle = touched.TryGet<ObstacleTrigger>()) {
        // The exchange returns the old flag, so a second obstacle is ignored.
        if (!std::exchange(_isFailed, true)) {
            obstacle->Hit();
            Controller->Fail();
        }
    } else if (auto* pickup = touched.TryGet<ScoreTrigger>()) {
        pickup->Collect();
        Controller->GetScore();
    } else if (touched.TryGet<FinishLineTrigger>() != nullptr) {
        Controller->Finish();
    } else if (touched.TryGet<FinishParticleTrigger>() != nullptr) {
        Controller->FinishParticle->SetActive(true);
    }
}

}  // namespace game::river_flight
