#pragma once

#include "engine/physics/contacts.h"
#include "engine/scene/component.h"

namespace game::throw_halo {

class ThrowHaloController;

/// A halo. In flight, the first thing that happens to it decides the throw.
class ThrowedHaloBehaviour : public engine::Component, public engine::IContactHandler {
public:
    /// There is no throw to decide.
    bool IsTriggered = true;
    /// Told how the throw ended.
    engine::Ref<ThrowHaloController> Controller;

    void OnTriggerEnter(engine::Collider& other) override;
    /// Does nothing to a throw that is already decided.
    void Miss();

private:
    void OnUpdate() override;
};

}  // namespace game::throw_halo
