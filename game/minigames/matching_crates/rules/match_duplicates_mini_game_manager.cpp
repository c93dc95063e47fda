/*
 * Runs one variant from the loading of its crates to the win. Before play it links every fruit and
 * crate to itself through events, and from then on those events drive it: a fruit dropped in the
 * release area looks for a crate, and a finished crate pays, frees its slot and lets the next one
 * in. The slots hold the crates in play, while the count of finished crates tells which waiting
 * crate comes next and when the level is over.
 */
#include "game/minigames/matching_crates/rules/match_duplicates_mini_game_manager.h"

#include "engine/motion/play_state.h"
#include "game/art/characters/figure.h"
#include "game/face/vibration_manager.h"
#include "game/minigames/shared/variants.h"

namespace game::matching_crates {

void MatchDuplicatesMiniGameManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex)
{
    _currentLevel = engine::Instantiate(VariantOf(_levelData, miniGameLevelIndex), Node(), "Level");
    _currentLevel->Node().SetLocalPosition(engine::Vec3(0));

    _moveableObjects.clear();
    // Inactive fruit are searched too and then judged by their own switch, so a fruit counts even
    // while a node above it is still off.
    for (const auto& fruit : _moveableParent->FindAllInChildren<MoveableObject>(engine::Search::IncludeInactive)) {
        if (fruit->Node().IsActiveSelf()) {
            _moveableObjects.push_back(fruit);
        }
    }
    // `this` is the key under which the handlers are added, and by which `RemoveAll` takes them
    // off again.
    for (const auto& crate : _currentLevel->ReleaseCases) {
        crate->Enable();
        crate->FruitCollected.Add(this, &MatchDuplicatesMiniGameManager::OnFruitCollected);
        crate->CaseFinished.Add(this, &MatchDuplicatesMiniGameManager::OnCaseFinished);
    }
    // The fruit's touch handlers use these links without checking them, so all must be set before
    // the first touch.
    for (const auto& fruit : _moveableObjects) {
        fruit->_resetPosition = _resetTransform->Position();
        fruit->_releaseArea = _releaseArea;
        fruit->_truckArea = _truckArea;
        fruit->_truckBackCollider = _truckBackCollider;
        fruit->_camera = _camera;
        fruit->_myCollider = fruit->Node().Get<engine::Collider>();
        fruit->Rigidbody = fruit->Node().Get<engine::RigidBody>();
        fruit->_smoothDampTime = 0.1f;
        fruit->_targetMovementPosition = fruit->Node().Position();
        // Fixed once from the resting height; reckoned at each pick-up, it would climb whenever a
        // fruit was caught in the air.
        fruit->_positionY = fruit->Node().Position().y + MoveableObject::_POSITION_Y_OFFSET;
        fruit->Released.Add(this, &MatchDuplicatesMiniGameManager::CheckThisObjectToCases);
    }
}

void MatchDuplicatesMiniGameManager::OnJustAfterMiniGameActivated()
{
    StartMiniGame();
    const auto& crates = _currentLevel->ReleaseCases;
    // A lone crate goes to slot 1, the middle of the row; an empty list sends none.
    if (crates.size() < 2) {
        if (!crates.empty()) {
            SendReleaseCaseIn(*crates.front(), 1);
        }
        return;
    }
    for (int slot = 0; slot < kSlots && slot < CaseCount(); ++slot) {
        SendReleaseCaseIn(*crates[slot], slot);
    }
}

void MatchDuplicatesMiniGameManager::OnJustBeforeMiniGameDeActivated()
{
    VibrationManager::ReleaseVibration();
}

// Serves new crates and those that move up. The slot is taken at once, before the crate arrives,
// so it is not given away twice; a crate that moves up must have been taken out of its old slot
// first.
void MatchDuplicatesMiniGameManager::SendReleaseCaseIn(ReleaseCase& crate, int slot)
{
    _currentReleaseCases.at(slot) = crate;
    crate.SendHerIn(slot, _positions.at(slot));
}

// Slots are tried from 0 up, so of two crates of one kind the one in the lower slot fills first. A
// fruit that none accepts flies home and keeps its handler, so it can be tried again.
void MatchDuplicatesMiniGameManager::CheckThisObjectToCases(MoveableObject& fruit)
{
    for (const auto& crate : _currentReleaseCases) {
        if (crate && crate->Accepts(fruit.FruitIndex)) {
            fruit.Released.RemoveAll(this);
            fruit.Complete();
            // The room is kept now, for the flight takes a moment and another fruit may be dropped meanwhile.
            crate->Reserve();
            // The flight ends later, so the callback holds references it can test, in case the
            // crate or the fruit is gone by then.
            fruit.GoToPosition(crate->Node().Position(), [crate, fruit = engine::Ref(fruit)] {
                if (!crate || !fruit) {
                    return;
                }
                crate->AddToList(*fruit);
                VibrationManager::Vibrate(HapticPreset::Success);
                fruit->Spin(MoveableObject::kHardSpin);
            });
            return;
        }
    }
    fruit.GoHome();
}

void MatchDuplicatesMiniGameManager::OnFruitCollected()
{
    VibrationManager::Vibrate(HapticPreset::HeavyImpact);
}

void MatchDuplicatesMiniGameManager::OnCaseFinished(ReleaseCase& crate, int slot)
{
    GainScore(kPayPerCrate, FeedbackType::SmallAndLargeFeedback);
    crate.FruitCollected.RemoveAll(this);
    crate.CaseFinished.RemoveAll(this);
    // Cleared only if this crate still holds it, so that another crate in the slot is not dropped
    // from play.
    if (_currentReleaseCases.at(slot) == &crate) {
        _currentReleaseCases.at(slot) = nullptr;
    }
    VibrationManager::Vibrate(HapticPreset::Success);
    ++_finishedCaseCount;
    const bool isLast = _finishedCaseCount >= CaseCount();
    if (Loader) {
        Loader->Play(isLast ? art::Move::Cheer : art::Move::Jump);
    }
    if (isLast) {
        FinishMiniGame(true);
        return;
    }
    // Must come after the slot is cleared and before the next crate is sent, which takes the slot
    // that the move leaves free.
    const int freeSlot = RearrangeCrates();
    // With five crates, the first to finish brings in index 1 + 3 - 1 = 3, the fourth crate, and
    // the second brings in index 4. After the third, 5 is less than 6 and none is left to send.
    if (CaseCount() >= _finishedCaseCount + kSlots) {
        SendReleaseCaseIn(*_currentLevel->ReleaseCases.at(_finishedCaseCount + kSlots - 1), freeSlot);
    }
}

void MatchDuplicatesMiniGameManager::PlayAnimationNamed(std::string_view stateName, engine::Animator& animator,
                                                        engine::Action then)
{
    PlayAnimationNamed(stateName, animator, 1, std::move(then), [] {});
}

void MatchDuplicatesMiniGameManager::PlayAnimationNamed(std::string_view stateName, engine::Animator& animator,
                                                        float fraction, engine::Action then, engine::Action afterAll,
                                                        float speed)
{
    // Both callbacks still run, in their usual order, so a caller that waits for them is not left
    // hanging.
    if (stateName.empty() || !animator.HasState(stateName)) {
        then();
        afterAll();
        return;
    }
    animator.SetParameter("Direction", speed);
    engine::PlayStateThen(animator, stateName, std::move(afterAll));
    // Half of a 2-second state at animator speed 2 takes 0.5 * 2 / 2 = 0.5 seconds. A speed of 0
    // would divide by zero, so the wait is then 0.
    const float seconds = animator.Speed > 0 ? engine::Clamp01(fraction) * animator.StateLength() / animator.Speed : 0;
    // The timer takes the animator's own mode, so that both go by the same clock.
    engine::Tween::After(animator.Node(), seconds, std::move(then)).On(animator.Mode);
}

int MatchDuplicatesMiniGameManager::RearrangeCrates()
{
    auto& slots = _currentReleaseCases;
    // A crate that is full stays where it is until it has driven off, which frees its slot.
    const auto movable = [](const engine::Ref<ReleaseCase>& crate) { return crate && !crate->IsLeaving(); };
    // Slot 1 moves before slot 2 is looked at. When slot 0 empties, its crate goes to 0, the one
    // from slot 2 follows to 1, and 2 is the answer.
    if (movable(slots[1]) && !slots[0]) {
        // `exchange` empties the old slot before the crate enters the new one, so it never stands
        // in two.
        SendReleaseCaseIn(*std::exchange(slots[1], nullptr), 0);
    }
    if (movable(slots[2])) {
        if (!slots[0]) {
            SendReleaseCaseIn(*std::exchange(slots[2], nullptr), 0);
        } else if (!slots[1]) {
            SendReleaseCaseIn(*std::exchange(slots[2], nullptr), 1);
        }
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!slots[slot]) {
            return slot;
        }
    }
    // Reached only with all slots taken, which is not so when the caller has just cleared one.
    return kSlots - 1;
}

}  // namespace game::matching_crates
