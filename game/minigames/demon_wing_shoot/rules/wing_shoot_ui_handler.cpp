/*
 * Shows a new hit count as text at once and moves the bar to it over half a second. AWingHit
 * restarts the clock, and OnUpdate works only until that time is up.
 */
#include "game/minigames/demon_wing_shoot/rules/wing_shoot_ui_handler.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/time.h"

namespace game::demon_wing_shoot {
namespace {

constexpr float kFillSeconds = 0.5f;

}  // namespace

void WingShootUIHandler::Initialize(int max)
{
    _currentHitWing = 0;
    // At least 1, because OnUpdate divides by it.
    _levelMaxWingNumber = static_cast<float>(std::max(max, 1));
    _isFilling = false;
    FilledImage->FillAmount = 0;
    ShowCount();
}

void WingShootUIHandler::AWingHit(int current)
{
    _currentHitWing = static_cast<float>(current);
    ShowCount();
    // A hit during a fill restarts the time but not the bar, which carries on from its present
    // amount.
    _fillSeconds = 0;
    _isFilling = true;
}

void WingShootUIHandler::ShowCount()
{
    WingLeftText->Text = fmt::format("{}/{}", _currentHitWing, _levelMaxWingNumber);
}

void WingShootUIHandler::OnUpdate()
{
    if (!_isFilling) {
        return;
    }
    const float goal = _currentHitWing / _levelMaxWingNumber;
    _fillSeconds += engine::Time::Delta();
    if (_fillSeconds >= kFillSeconds) {
        // Sets the exact share, such as 2 / 5 = 0.4, which the easing steps need not reach.
        FilledImage->FillAmount = goal;
        _isFilling = false;
        return;
    }
    // Each frame closes the elapsed share of what is left, so the bar slows as it arrives.
    FilledImage->FillAmount += (goal - FilledImage->FillAmount) * (_fillSeconds / kFillSeconds);
}

}  // namespace game::demon_wing_shoot
