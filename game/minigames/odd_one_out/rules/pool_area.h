#pragma once

#include "engine/physics/contacts.h"
#include "engine/scene/component.h"

namespace game::odd_one_out {

/// A trigger at the belt's far end, which puts every rider that reaches it back at the spawn point, so that the belt's
/// load goes round and round.
class PoolArea : public engine::Component, public engine::IContactHandler {
public:
    engine::Ref<engine::Node> _spawnPoint;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game::odd_one_out
