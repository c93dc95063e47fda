/*
 * Runs the timing bar through one match: Enable shows it, the end of the opening animation starts
 * the sweep and lets taps in, and OnClick judges the first tap and reports it to the manager.
 * WaitingForInput guards that path, so taps during the opening or after the judgement do nothing.
 * Initialize must come first, as the rest relies on the manager and the animator it stores.
 */
#include "game/minigames/throw_match/rules/flick_match_bar.h"

#include "engine/motion/play_state.h"
#include "game/face/vibration_manager.h"
#include "game/minigames/throw_match/rules/throw_match_mini_game_manager.h"

namespace game::throw_match {
namespace {

/// Long enough to see the indicator move before the hand covers it.
constexpr float kHandDelay = 0.6f;

}  // namespace

void FlickMatchBar::Initialize(ThrowMatchMiniGameManager& manager)
{
    _gameManager = manager;
    _animator = Node().Get<engine::Animator>();
    Node().SetActive(false);
}

void FlickMatchBar::Enable(int percentage)
{
    WaitingForInput = false;
    // Otherwise the end of an earlier closing would hide the bar that is now being shown.
    _hiding.Cancel();
    SetNewPercentage(percentage);
    const engine::Vec3 at = Indicator->LocalPosition();
    // The sweep starts from wherever the indicator is, so it is put back here.
    Indicator->SetLocalPosition({IndicatorLeftX, at.y, at.z});
    Node().SetActive(true);
    Shown.Raise();
    _opening = engine::PlayStateThen(*_animator, "On_Enable", [this] {
                   StartIndicatorMovement();
                   WaitingForInput = true;
               }).OwnedBy(*this);
}

void FlickMatchBar::Disable()
{
    // Otherwise a bar closed while still opening would start to sweep.
    _opening.Cancel();
    _hiding = engine::PlayStateThen(*_animator, "On_Disable", [this] { Node().SetActive(false); }).OwnedBy(*this);
}

void FlickMatchBar::SetNewPercentage(int percentage)
{
    // Divided as a float, since whole numbers would give 0. With 32 the zone is drawn about 4.01
    // wide, or 2.0 to each side.
    _currentPercentage = static_cast<float>(percentage) / 100;
    GreenBar->SetSize({_currentPercentage * GreenBarMaxWidth, GreenBar->Size().y});
}

void FlickMatchBar::StartIndicatorMovement()
{
    _tween = engine::Tween::MoveLocalX(*Indicator, IndicatorRightX, kHalfSweepSeconds).PingPong();
    if (Tutorial) {
        Tutorial->StartTutorial(kHandDelay);
    }
}

bool FlickMatchBar::IsIndicatorInGreen() const
{
    const float x = Indicator->LocalPosition().x;
    // Works only with the left end below zero and the right end above it. At 32 percent, x from
    // -1.856 to 1.856 is a hit, ends included.
    return x >= IndicatorLeftX * _currentPercentage && x <= _currentPercentage * IndicatorRightX;
}

void FlickMatchBar::OnClick()
{
    if (!WaitingForInput) {
        return;
    }
    // Stopped before it is judged, so that the verdict fits the place where the player sees it
    // stand.
    _tween.Cancel();
    WaitingForInput = false;
    if (Tutorial) {
        Tutorial->EndTutorial();
    }
    // Read once and kept, so that the event and the manager get the same answer even if a listener
    // moves the indicator.
    const bool isInGreen = IsIndicatorInGreen();
    Judged.Raise(isInGreen);
    if (isInGreen) {
        VibrationManager::Vibrate(HapticPreset::Success);
        _gameManager->CurrentMatchCorrectTap();
    } else {
        VibrationManager::Vibrate(HapticPreset::Warning);
        _gameManager->CurrentMatchFalseTap();
    }
}

}  // namespace game::throw_match
