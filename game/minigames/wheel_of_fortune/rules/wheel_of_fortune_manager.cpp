/*
 * Drives a wheel level from press to finish. Presses on the buttons and on the wheels themselves
 * meet in OnTurnButtonClicked, which spins the free wheel or, in the mega phase, asks for the
 * advert. Each spin's end comes back through OnTurnComplete, which allows another spin, changes
 * wheels or ends the level. _animInProgress locks out presses between those points, and
 * _currentIsRewarded tells the two phases apart.
 */
#include "game/minigames/wheel_of_fortune/rules/wheel_of_fortune_manager.h"

#include "engine/render/environment.h"
#include "game/face/mini_game_services.h"
#include "game/face/vibration_manager.h"

namespace game::wheel_of_fortune {

bool WheelOfFortuneManager::IsHeavenGame() const
{
    // Asked for before the variant is chosen, the answer is the first wheel's, whose sky the scene starts under.
    const engine::Ref<WheelOfFortuneLevelManager> level =
        _currentLevel ? _currentLevel : (FortuneLevels.empty() ? nullptr : FortuneLevels.front());
    // With no levels at all the answer is heaven.
    return !level || level->IsHeavenWheel;
}

void WheelOfFortuneManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex)
{
    Instance = *this;
    const int count = static_cast<int>(FortuneLevels.size());
    // The second remainder brings a negative index into range: with 2 levels, -1 gives -1, then 1,
    // then 1, the last level. An index past the end wraps round, so 2 gives 0. There must be at
    // least one level.
    _currentLevel = FortuneLevels.at(((miniGameLevelIndex % count) + count) % count);
    WheelOfFortuneLevelManager& level = *_currentLevel;
    level.Node().SetActive(true);
    // The host lit the scene before the variant was known, with the first wheel's sky.
    Lighting = level.Lighting;
    Lighting.ApplyTo(engine::Environment::Current());

    Subscribe(level);
    for (Wheel& wheel : {std::ref<Wheel>(*level.softWheel), std::ref<Wheel>(*level.rewardedWheel)}) {
        // Set directly: a tween to 0 would still be running when the grow tween of the same frame starts.
        wheel.Node().SetLocalScale(0).SetActive(false);
    }
}

// Each handler added here is taken off again in OnJustBeforeMiniGameDeActivated; a new
// subscription needs its removal there, or a later activation would add it twice.
void WheelOfFortuneManager::Subscribe(WheelOfFortuneLevelManager& level)
{
    for (engine::Event<>* press : {&level.turnButton->OnTurnClicked, &level.rewardedButton->OnTurnClicked,
                                   &level.softWheel->OnTurnClicked, &level.rewardedWheel->OnTurnClicked}) {
        press->Add(this, &WheelOfFortuneManager::OnTurnButtonClicked);
    }
    level.noThanksButton->OnTurnClicked.Add(this, &WheelOfFortuneManager::OnNoThanksClicked);
    level.softWheel->OnTurnComplete.Add(this, &WheelOfFortuneManager::OnTurnComplete);
    level.rewardedWheel->OnTurnComplete.Add(this, &WheelOfFortuneManager::OnTurnComplete);
    Offer->Resulted.Add(this, &WheelOfFortuneManager::OnRewardedAdWatched);
}

void WheelOfFortuneManager::OnJustAfterMiniGameActivated()
{
    WheelOfFortuneLevelManager& level = *_currentLevel;
    level.noThanksButton->Node().SetActive(false);
    level.rewardedButton->Node().SetActive(false);
    _currentWheel = level.softWheel;
    // Raised before the wheel starts to grow and lowered in the callback, so a press on the
    // half-grown wheel does not spin it.
    _animInProgress = true;
    _turnChance = MiniGameServices::Current().WheelTurnChance();
    level.softWheel->SetRemainingText(_turnChance, _turnChance);
    level.turnButton->Activate();
    level.softWheel->Activate([this] {
        StartMiniGame();
        _animInProgress = false;
    });
}

void WheelOfFortuneManager::OnJustBeforeMiniGameDeActivated()
{
    WheelOfFortuneLevelManager& level = *_currentLevel;
    for (Wheel3DButton* button : {&*level.turnButton, &*level.rewardedButton, &*level.noThanksButton}) {
        button->OnTurnClicked.RemoveAll(this);
    }
    for (Wheel* wheel : {static_cast<Wheel*>(&*level.softWheel), static_cast<Wheel*>(&*level.rewardedWheel)}) {
        wheel->OnTurnClicked.RemoveAll(this);
        wheel->OnTurnComplete.RemoveAll(this);
    }
    Offer->Resulted.RemoveAll(this);
}

void WheelOfFortuneManager::OnTurnButtonClicked()
{
    // Once the level is over nothing may start, an advert least of all.
    if (_animInProgress || IsFinished()) {
        return;
    }
    VibrationManager::Vibrate(HapticPreset::LightImpact);
    // This branch leaves _animInProgress down on purpose: OnRewardedAdWatched drops an answer that
    // comes while it is up.
    if (_currentIsRewarded) {
        OnRewardedPressed();
        return;
    }
    _animInProgress = true;
    // Counted before the text is set, so the label already leaves out the spin now starting: with
    // 3 chances the first press shows 2.
    ++_freeSpinCounter;
    _currentLevel->softWheel->SetRemainingText(_turnChance - _freeSpinCounter, _turnChance);
    _currentWheel->RotateWheel();
    _currentLevel->turnButton->ButtonClicked();
}

void WheelOfFortuneManager::OnTurnComplete()
{
    // The mega wheel spins once, so its end leaves the level by the same way as a refusal.
    if (_currentIsRewarded) {
        OnNoThanksClicked();
        return;
    }
    // With 2 chances, the first spin ends at 1 < 2 and presses are let in again; the second ends
    // at 2 and falls through to the change of wheels. There _animInProgress stays up until the
    // mega wheel has grown in.
    if (_freeSpinCounter < _turnChance) {
        _animInProgress = false;
        return;
    }
    _currentLevel->turnButton->Deactivate();
    _currentLevel->softWheel->Deactivate([this] { ShowMegaWheel(); });
    SendLevelEvent("GD_Wheel_LastSpin_Completed");
}

void WheelOfFortuneManager::ShowMegaWheel()
{
    WheelOfFortuneLevelManager& level = *_currentLevel;
    level.rewardedButton->Activate();
    level.noThanksButton->Activate();
    _currentWheel = level.rewardedWheel;
    // The phase changes only once the wheel is fully grown; until then OnRewardedAdWatched ignores
    // any result.
    level.rewardedWheel->Activate([this] {
        _currentIsRewarded = true;
        _animInProgress = false;
    });
}

void WheelOfFortuneManager::OnRewardedPressed()
{
    SendLevelEvent("UI_Button_Rewarded_SpinMega");
    Offer->Request();
}

void WheelOfFortuneManager::OnRewardedAdWatched(bool isRewarded)
{
    // Only the offer on the screen is answered, and only once.
    if (!_currentIsRewarded || _animInProgress || IsFinished()) {
        return;
    }
    WheelOfFortuneLevelManager& level = *_currentLevel;
    // Takes off this manager's handlers alone. The button's own answer to a touch is registered
    // under the button itself.
    level.rewardedButton->OnTurnClicked.RemoveAll(this);
    level.noThanksButton->OnTurnClicked.RemoveAll(this);
    // An advert that earns no reward still ends the level as won, without the mega spin.
    if (!isRewarded) {
        FinishMiniGame(true);
        return;
    }
    _animInProgress = true;
    // The offer has been taken up: its two buttons leave the mega wheel to spin alone.
    level.rewardedButton->Deactivate();
    level.noThanksButton->Deactivate();
    level.turnButton->ButtonClicked();
    _currentWheel->RotateWheel();
}

void WheelOfFortuneManager::OnNoThanksClicked()
{
    // Both a press and the end of the mega spin lead here, so the check keeps a level from being
    // finished twice.
    if (IsFinished()) {
        return;
    }
    SendLevelEvent("UI_Button_SpinMega_NoThanks");
    FinishMiniGame(true);
}

void WheelOfFortuneManager::SendLevelEvent(const char* name) const
{
    MiniGameServices::Current().SendLevelEvent(name);
}

}  // namespace game::wheel_of_fortune
