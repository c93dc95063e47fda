#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/motion/animator.h"
#include "engine/render/camera.h"
#include "game/face/easy_tutorial_handler.h"

namespace game::open_the_gate {

class ObjectToFit;

/// One variant of the gate, built inactive: its scenery's animator, the pieces that belong in the sockets, and one
/// effect for each socket in the order of the slot ids.
class LevelController : public engine::Component {
public:
    static constexpr const char* kExit = "Exit";

    engine::Ref<engine::Animator> EnvironmentAnimator;
    std::vector<engine::Ref<ObjectToFit>> CorrectObjects;
    std::vector<engine::Ref<engine::Node>> Particles;
    engine::Ref<engine::Camera> LevelCamera;
    engine::Ref<GenericTutorialBehaviour> Tutorial;
    /// A socket has been lit, with its slot id.
    engine::Event<int> SocketLit;

    void StartTutorial();
    void EndTutorial();
    /// Lights the socket's effect. False, with a logged error, for a slot that has none.
    bool CorrectPlacement(int id);
    /// Opens the gate, and takes the seated pieces away with the lock.
    void Exit();
};

}  // namespace game::open_the_gate
