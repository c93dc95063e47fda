#include "game/minigames/odd_one_out/rules/pool_area.h"

#include "engine/physics/collider.h"
#include "game/minigames/odd_one_out/rules/pickable_object.h"
#include "game/minigames/odd_one_out/rules/process_line.h"

namespace game::odd_one_out {

void PoolArea::OnTriggerEnter(engine::Collider& other)
{
    engine::Node& rider = other.Node();
    const auto* odd = rider.TryGet<PickableObject>();
    if (rider.TryGet<PickTheOddObject>() == nullptr && odd == nullptr) {
        return;
    }
    // Only what the belt carries goes round: an odd one on its way to the shredder is the shredder's.
    if (odd != nullptr && !odd->IsRiding()) {
        return;
    }
    rider.SetPosition({_spawnPoint->Position().x, rider.Position().y, rider.Position().z});
}

}  // namespace game::odd_one_out
