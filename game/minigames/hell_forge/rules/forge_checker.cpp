/*
 * Follows the spout and adds up the time that the trigger spends over the mould while the pot
 * pours. Enter and exit events switch the count on and off; the fixed step moves the trigger and
 * counts.
 */
#include "game/minigames/hell_forge/rules/forge_checker.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "game/minigames/hell_forge/rules/hell_forge_minigame_manager.h"

namespace game::hell_forge {

float ForgeChecker::Fill() const
{
    // A fill time of zero counts as full, which also avoids the division.
    return Manager->Timer > 0 ? std::clamp(Time / Manager->Timer, 0.0f, 1.0f) : 1.0f;
}

void ForgeChecker::OnTriggerEnter(engine::Collider& other)
{
    if (other.Node().Tag() == kMouldTag) {
        IsTimerOn = true;
    }
}

void ForgeChecker::OnTriggerExit(engine::Collider& other)
{
    if (other.Node().Tag() == kMouldTag) {
        IsTimerOn = false;
    }
}

void ForgeChecker::OnFixedUpdate()
{
    // It keeps its own height, where the mould is, and goes wherever the spout is over it.
    const engine::Vec3 spout = Spout->Position();
    Node().SetPosition({spout.x, Node().Position().y, spout.z});
    if (!IsTimerOn || ForgeDone) {
        return;
    }
    // Tested before this step is added, so the forge is done one counted step after the time is
    // reached.
    if (Time >= Manager->Timer) {
        ForgeDone = true;
    }
    Time += engine::Time::Delta();
}

}  // namespace game::hell_forge
