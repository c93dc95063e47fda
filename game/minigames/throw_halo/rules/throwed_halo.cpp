/*
 * Settles a throw exactly once, by what the halo touches or by where it goes. IsTriggered is the
 * latch: hit and miss both set it as they test it, so later contacts and updates change nothing
 * until it is cleared.
 */
#include "game/minigames/throw_halo/rules/throwed_halo.h"

#include "engine/physics/collider.h"
#include "game/minigames/throw_halo/rules/character.h"
#include "game/minigames/throw_halo/rules/gameplay_controller.h"
#include "game/minigames/throw_halo/rules/throw_halo_controller.h"

namespace game::throw_halo {
namespace {

// The bounds of the field, in the world.
constexpr float kLowestY = -1.5f;
constexpr float kFarthestZ = 10;

}  // namespace

void ThrowedHaloBehaviour::OnTriggerEnter(engine::Collider& other)
{
    // Touching something that is not a character, such as a fountain, is a miss.
    auto* character = other.Node().TryGet<CharacterBehaviour>();
    if (character == nullptr) {
        Miss();
    } else if (!std::exchange(IsTriggered, true)) {
        ThrowHaloController& controller = *Controller;
        // The hit is counted before Rise is given the controller, so the counter is already up to
        // date there.
        controller.GetScore();
        controller.GamePlay->OnThrowEnd_Success();
        character->Rise(controller);
    }
}

void ThrowedHaloBehaviour::Miss()
{
    if (!std::exchange(IsTriggered, true)) {
        ThrowHaloController& controller = *Controller;
        controller.GamePlay->OnThrowEnd_Fail();
        controller.ConditionControl(false);
        controller.LoseScore();
    }
}

void ThrowedHaloBehaviour::OnUpdate()
{
    const engine::Vec3 position = Node().Position();
    // Either bound is enough. This is tested on each update, and Miss ignores a halo whose throw
    // is already decided.
    if (position.y < kLowestY || position.z > kFarthestZ) {
        Miss();
    }
}

}  // namespace game::throw_halo
