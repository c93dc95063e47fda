#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/motion/animator.h"
#include "engine/physics/contacts.h"
#include "engine/render/text_renderer.h"
#include "game/face/mini_game_manager.h"

namespace game::odd_one_out {

class PickableObject;

/// The fiery shredder at the end of the shredder line. Each odd rider that falls into its trigger pays at once, is
/// burnt and counted a moment later, and the tenth count wins the level.
class PickTheOddBurstBehaviour : public engine::Component, public engine::IContactHandler {
public:
    static constexpr int kReward = 20;
    static constexpr int kToShred = 10;
    static constexpr float kBurstDelay = 0.5f;
    static constexpr float kCountDelay = 0.5f;
    static constexpr float kFinishDelay = 1;
    static inline const std::string kBurstState = "HellDoor_Burst_Fire";

    engine::Ref<MiniGameManager> Manager;
    engine::Ref<engine::TextRenderer> NumberOfRottens;
    engine::Ref<engine::Animator> _animator;

    /// Raised with the new count as each shredded rider is hidden.
    engine::Event<int> Counted;

    int Count() const { return _numberOfRottens; }

    void StartBurst();
    void OnPickableObjectShredding(PickableObject& pickable);
    void OnTriggerEnter(engine::Collider& other) override;

private:
    int _numberOfRottens = 0;
    bool _isFinishing = false;
};

}  // namespace game::odd_one_out
