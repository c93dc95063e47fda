#pragma once

#include <array>
#include <vector>

#include "engine/motion/animator.h"
#include "engine/render/text_renderer.h"
#include "game/face/easy_tutorial_handler.h"
#include "game/face/mini_game_manager.h"
#include "game/minigames/vending_machine/layouts.h"
#include "game/minigames/vending_machine/rules/automat_stack.h"

namespace game::vending_machine {

/// Counts the notes that go into the machine and decides the purchase: the exact price wins, too much or a remainder
/// that no note fits loses, and a lost purchase may be tried again for an advert. The first outcome stands.
class AutomatShoppingMiniGameManager final : public MiniGameManager {
public:
    static constexpr int _scoreAmount = 100;
    static constexpr const char* kPlacement = "AutomatShoppingRewarded";

    // The triggers of the scene's animator.
    static constexpr const char* kMoneyRaised = "MoneyRaised";
    static constexpr const char* kMoneyReleased = "MoneyReleased";
    static constexpr const char* kLevelCompleted = "LevelCompleted";
    static constexpr const char* kLevelFailed = "LevelFailed";

    /// The live manager, set at the start of each activation; for what stands outside the scene.
    static inline engine::Ref<AutomatShoppingMiniGameManager> Instance;

    std::vector<AutomatShoppingLevel> _automatShoppingLevelsList;
    engine::Ref<engine::TextRenderer> _insertedMoneyText;
    engine::Ref<engine::TextRenderer> _currentPriceTagText;
    engine::Ref<engine::Animator> _sceneAnimator;
    /// In the order of SaledObject.
    std::array<engine::Ref<engine::Node>, 3> _prizes;
    /// The slot's mouth, and its end inside the machine.
    engine::Ref<engine::Node> _insertMoneyInitialTransform;
    engine::Ref<engine::Node> _insertMoneyEndTransform;
    engine::Ref<GenericTutorialBehaviour> _tutorial;
    engine::Ref<engine::Camera> _automatShoppingCamera;
    /// Left, middle and right.
    std::array<engine::Ref<AutomatStackContainerBehaviour>, 3> _moneyStacks;

    /// The sum has reached the price, or the purchase has failed: no more notes are taken.
    bool machineClosed = false;

    engine::Ref<engine::Camera> MiniGameCamera() const override { return _automatShoppingCamera; }
    bool IsHeavenGame() const override { return true; }
    bool IsMultitouchOn() const override { return true; }
    bool HideRestartButton() const override { return true; }

    const AutomatShoppingLevel& CurrentLevel() const { return _currentLevel; }
    /// The amount on the counting display.
    int CurrentMoneyAmount() const { return _currentMoneyAmount; }
    /// The true sum of the notes counted, ahead of the display.
    int InsertedSum() const { return _tempResultMoneyAmount; }
    bool LevelEnds() const { return _levelEnds; }

    void OnMoneyPlacedToMachine(AutomatPriceTypes value, Side side);

protected:
    void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnFixedUpdate() override;

private:
    void InitializeMiniGame(int levelIndex);
    void UpdateMoneyInputControllers(Side side);
    void ShowMoneyAmount(int amount);
    void EvaluateResult();
    /// Whether a note that fits the remainder is left in some pile.
    bool CanPay(int remainder) const;
    void CompleteGame();
    void FailGame();
    void OnMoneyRaised();
    void OnMoneyReleased();
    void FirstInputTaken();
    void OnNoThanksPressed();
    void ForEachMoney(const std::function<void(AutomatMoneyBehaviour&)>& action) const;

    AutomatShoppingLevel _currentLevel;
    int _currentMoneyAmount = 0;
    int _tempResultMoneyAmount = 0;
    bool _levelEnds = false;
    bool _firstInputTaken = false;
    /// The count-up of the display to the sum, advanced in physics steps.
    struct Counting {
        int Start = 0;
        float Elapsed = 0;
        bool IsRunning = false;
    };
    Counting _moneyEntrence;
};

}  // namespace game::vending_machine
