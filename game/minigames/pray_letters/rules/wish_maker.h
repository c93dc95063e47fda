#pragma once

#include <vector>

#include "engine/motion/animator.h"
#include "engine/physics/rigid_body.h"
#include "game/minigames/pray_letters/rules/input_manager.h"

namespace game::pray_letters {

class PrayLettersMinigameManager;

/// What one tap adds.
struct CoinChest {
    engine::Ref<engine::Node> Packs;
    /// The pieces that grow in; those found below Packs are added when the level starts.
    std::vector<engine::Ref<engine::RigidBody>> Objects;
};

/// The one who prays. The trigger "Finish" answers the prayer.
struct Feedbacks {
    engine::Ref<engine::Node> Feedback;
    engine::Ref<engine::Animator> Animator;
};

/// Fills a chest with coins in variant 0, and a bag with banknotes in any other. One more tap then grants the wish.
class WishMaker : public engine::Component {
public:
    // The scales that things grow to. The last pack of coins grows to the scales that it was built with instead.
    static constexpr float kChestScale = 76.586f;
    static constexpr float kMoneyBagScale = 5;
    static constexpr float kCoinScale = 1;
    static constexpr float kBanknoteScale = 0.4802f;

    /// Pays, ends the level and shows the hand.
    engine::Ref<PrayLettersMinigameManager> Manager;
    engine::Ref<PrayLettersInputManager> InputManager;
    /// Enabled to send the money on its way.
    engine::Ref<engine::Animator> Wish;
    /// Each has an animator that is enabled when it is full.
    engine::Ref<engine::Node> Chest;
    engine::Ref<engine::Node> MoneyBag;
    /// One for each tap.
    std::vector<CoinChest> MoneyStack;
    std::vector<CoinChest> CoinStack;

    // One for each variant; a variant beyond them wraps around.
    std::vector<engine::Ref<engine::Node>> Emojis;
    std::vector<engine::Ref<engine::Node>> Levels;
    std::vector<pray_letters::Feedbacks> Feedbacks;

    void OnInstaller(int level);
    /// Taps count from now on.
    void AssignInputs();

private:
    bool UsesChest() const { return _level == 0; }
    engine::Node& Container() const { return UsesChest() ? *Chest : *MoneyBag; }
    std::vector<CoinChest>& Stack() { return UsesChest() ? CoinStack : MoneyStack; }

    void OnTap();
    void AddPack();
    void Complete();

    bool _isGameFinished = false;
    std::size_t _totalStack = 0;
    int _level = 0;
};

/// Hears that the letter has been read.
class LetterBehaviour : public engine::Component {
public:
    engine::Ref<pray_letters::WishMaker> WishMaker;

    void OnLetterAnimationEnd();
};

}  // namespace game::pray_letters
