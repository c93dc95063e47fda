#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace game::throw_halo {

class ThrowHaloController;
class ThrowedHaloBehaviour;

/// Shows and hides the halos as they are thrown, and slides the next one to the throwing place.
class GameplayController : public engine::Component {
public:
    /// From one halo of the row to the next, in the row's own space.
    static constexpr float kRowSpacing = 1.3f;

    /// The halo that flies. It is a child of the parabola controller's node.
    engine::Ref<ThrowedHaloBehaviour> ParabolaThrowedObject;
    /// Shows a miss at a point of the world.
    std::function<void(engine::Vec3)> PoofEffect;
    engine::Ref<engine::Node> ThrowObjectsParent;
    /// Hears when the next halo may be thrown, and says which halo of the row goes.
    engine::Ref<ThrowHaloController> Controller;

    engine::Event<> ThrowBegan;

    void OnThrowBegan();
    void OnThrowEnd_Success();
    void OnThrowEnd_Fail();
    void MoveObjectToThrows();
};

}  // namespace game::throw_halo
