#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/motion/routine.h"
#include "engine/scene/template.h"
#include "engine/ui/pointer.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace game {
class EasyTutorialHandler;
class MiniGameManager;
}  // namespace game

namespace game::slap_duel {

class Indicator;
class InputField;
class SlapLevel;

/// Runs the duel: a tap stops the needle, the zone takes hearts and pays, and the exchange decides what follows.
class SlapController : public engine::Component {
public:
    static inline engine::Ref<SlapController> Instance;

    static constexpr int kStartingHealth = 3;
    /// What a second chance gives back.
    static constexpr int kRetryHealth = 2;

    engine::Ref<MiniGameManager> Manager;
    engine::Ref<engine::Camera> Camera;
    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<slap_duel::InputField> InputField;
    engine::Ref<game::EasyTutorialHandler> EasyTutorialHandler;
    engine::Ref<slap_duel::Indicator> Indicator;
    /// Heart k stands for health k + 1.
    std::vector<engine::Ref<engine::Node>> CharacterHearts;
    std::vector<engine::Ref<engine::Node>> EnemyHearts;
    /// One per variant; an index beyond them wraps round.
    std::vector<engine::Template<SlapLevel>> Levels;
    engine::Ref<SlapLevel> CurrentLevel;

    void Init(int levelIndex);
    void SetLevel(int levelIndex);
    void Slap(const engine::PointerEvent& pointer);
    void SlapAnimation(const std::string& key);
    /// In the duel's own money: heaven money in heaven, hell money in hell.
    void GetScore(int amount);
    void FinishMiniGame();
    void SecondChange();
    /// After a watched advert: two hearts back, and the duel goes on from the slap it had reached.
    void Retry();
    void CloseTutorial(const engine::PointerEvent& pointer);

    int CharacterHealth() const { return _characterHealth; }
    int EnemyHealth() const { return _enemyHealth; }
    int SlapCounter() const { return _slapCounter; }

protected:
    void OnCreate() override { Instance = this; }
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine SlapLate();
    engine::Routine HeartDamage(engine::Ref<engine::Node> heart, float delay);
    /// Shrinks the hearts from the highest one left down, and lowers the health, which may fall below zero.
    void TakeHearts(const std::vector<engine::Ref<engine::Node>>& hearts, int& health, int count, float delay);

    int _slapCounter = 0;
    int _characterHealth = kStartingHealth;
    int _enemyHealth = kStartingHealth;
    /// The player's hearts' scale as they were made, which a second chance gives back.
    std::vector<engine::Vec3> _heartScales;
};

using HolySlapController = SlapController;
using EvilSlapController = SlapController;

}  // namespace game::slap_duel
