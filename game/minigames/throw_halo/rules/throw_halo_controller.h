#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/motion/routine.h"
#include "game/face/input_event_handler.h"
#include "game/face/mini_game_manager.h"

namespace game::throw_halo {

class GameplayController;
class ThrowedHaloBehaviour;
class ThrowHaloThrowController;

using ThrowHaloInputHandler = InputEventHandler;

/// Counts the throws and the hits, pays for them, and decides what follows each.
class ThrowHaloController : public engine::Component {
public:
    static inline engine::Ref<ThrowHaloController> Instance;

    engine::Ref<MiniGameManager> Manager;
    engine::Ref<ThrowHaloInputHandler> InputHandler;
    engine::Ref<ThrowHaloThrowController> ThrowController;
    engine::Ref<GameplayController> GamePlay;
    /// The halos that wait in the row, in the order they are thrown.
    std::vector<engine::Ref<ThrowedHaloBehaviour>> ObjectToThrowList;

    int SuccessThrowTarget = 0;
    int ThrowCounter = 0;
    int SuccessThrowCounter = 0;
    /// The halos have run out.
    bool IsGameOver = false;

    /// After each throw has been counted: whether it hit.
    engine::Event<bool> ThrowDecided;

    void Init(int characterCount);
    void Control_Activate();
    void Control_DeActivate();
    void GetScore();
    void LoseScore();
    /// Counts a throw, then wins, brings on the next halo, or offers the second chance.
    void ConditionControl(bool isHit);

    bool IsWon() const { return SuccessThrowCounter >= SuccessThrowTarget; }
    bool HasHalosLeft() const { return ThrowCounter < std::ssize(ObjectToThrowList); }

protected:
    void OnCreate() override { Instance = this; }

private:
    engine::Routine ConditionControlLate();
};

}  // namespace game::throw_halo
