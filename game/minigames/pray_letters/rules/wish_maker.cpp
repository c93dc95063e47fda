/*
 * Turns taps into money and the last tap into an answered prayer. OnInstaller shows the variant's
 * objects and gathers the pieces of its packs, and taps are heard once the letter's animation has
 * ended. _totalStack is both the number of packs shown and the index of the next one.
 */
#include "game/minigames/pray_letters/rules/wish_maker.h"

#include "game/face/vibration_manager.h"
#include "game/minigames/pray_letters/rules/manager.h"
#include "game/minigames/shared/variants.h"

namespace game::pray_letters {
namespace {

using engine::Ease;
using engine::Tween;
using engine::Vec3;

constexpr int kReward = 50;
constexpr float kTutorialDelay = 2;
/// A player who stops tapping before the container is full is shown the tap again after this long.
constexpr float kNudgeDelay = 5;
constexpr float kSwellSeconds = 0.15f;
constexpr float kGrowSeconds = 1.25f;

// From the last tap.
constexpr float kWishDelay = 0.5f;
constexpr float kFeedbackDelay = 0.75f;
constexpr float kFinishDelay = 3;

}  // namespace

void WishMaker::OnInstaller(int level)
{
    _level = level;
    for (CoinChest& pack : Stack()) {
        const auto pieces = pack.Packs->FindAllInChildren<engine::RigidBody>();
        pack.Objects.insert(pack.Objects.end(), pieces.begin(), pieces.end());
    }
    Container().SetActive(true);
    VariantOf(Emojis, level)->SetActive(true);
    VariantOf(Levels, level)->SetActive(true);
    VariantOf(Feedbacks, level).Feedback->SetActive(true);
}

void WishMaker::AssignInputs()
{
    InputManager->OnDown.Add(this, &WishMaker::OnTap);
}

void WishMaker::OnTap()
{
    if (_isGameFinished) {
        return;
    }
    Manager->Tutorial->Finish();
    // The chest has six packs, so six taps fill it and the seventh completes the level; the bag
    // has nine and completes on the tenth.
    if (_totalStack < Stack().size()) {
        AddPack();
        // A single tap fills little of the container, and nothing else says that there is more to do.
        Manager->Tutorial->ShowTutorial(0, kNudgeDelay);
    } else {
        Complete();
    }
}

void WishMaker::AddPack()
{
    const CoinChest& pack = Stack()[_totalStack];
    VibrationManager::Vibrate(HapticPreset::Failure);
    pack.Packs->SetActive(true);
    // The container waits at 0.88 of its full scale, so only the first pack has to swell it: the
    // bag goes from 4.4 to 5.
    if (_totalStack == 0) {
        Tween::Scale(Container(), Vec3(UsesChest() ? kChestScale : kMoneyBagScale), kSwellSeconds).Eased(Ease::OutCirc);
    }

    const bool keepsOwnScales = UsesChest() && &pack == &CoinStack.back();
    for (const engine::Ref<engine::RigidBody>& object : pack.Objects) {
        engine::Node& piece = object->Node();
        // The built scale must be read before the piece is set to 0 below, or the tween would have
        // 0 as its goal.
        const Vec3 scale = keepsOwnScales ? piece.LocalScale() : Vec3(UsesChest() ? kCoinScale : kBanknoteScale);
        Tween::Scale(piece.SetLocalScale(0), scale, kGrowSeconds).Eased(Ease::OutElastic);
    }
    ++_totalStack;
}

void WishMaker::Complete()
{
    // Set before anything is scheduled, so that taps during the closing three seconds neither pay
    // again nor add a pack.
    _isGameFinished = true;
    VibrationManager::Vibrate(HapticPreset::Success);
    Container().Get<engine::Animator>().SetEnabled(true);
    Manager->GainScore(kReward);

    const auto answerPrayer = [this] { VariantOf(Feedbacks, _level).Animator->SetTrigger("Finish"); };
    Tween::After(Node(), kWishDelay, [this] { Wish->SetEnabled(true); });
    if (UsesChest()) {
        // With the chest the trigger goes out at 0.5 and again at 0.75 seconds, with the bag only
        // at 0.75. The petitioner's animator takes it only while waiting, so the second one
        // changes nothing.
        Tween::After(Node(), kWishDelay, answerPrayer);
    }
    Tween::After(Node(), kFeedbackDelay, answerPrayer);
    Tween::After(Node(), kFinishDelay, [manager = Manager] { manager->FinishMiniGame(); });
}

void LetterBehaviour::OnLetterAnimationEnd()
{
    WishMaker->Manager->Tutorial->ShowTutorial(0, kTutorialDelay);
    WishMaker->AssignInputs();
}

}  // namespace game::pray_letters
