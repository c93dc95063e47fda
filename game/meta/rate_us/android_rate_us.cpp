/*
 * Decides when to ask for a rating, and runs the prompt that does so. From a configured level on,
 * each completed session calls Enable(), which counts the occasion in the saved data and opens the
 * overlay if one is due. A saved state ends the asking once the rate button has been pressed or
 * the prompt has been shown often enough.
 */
#include "game/meta/rate_us/android_rate_us.h"

#include "engine/motion/animator.h"
#include "engine/motion/play_state.h"
#include "engine/ui/button.h"
#include "game/core/config/game_config.h"
#include "game/core/data/saved_values.h"
#include "game/core/game_manager.h"
#include "game/core/levels/level_manager.h"
#include "game/core/ui/ui_manager.h"
#include "sdk/core/quillox_sdk.h"

namespace game {

using sdk::UserData;

namespace {

constexpr const char* kStateKey = "__RATEUSANDROID__";
constexpr const char* kAttemptCountKey = "__RATEUSANDROIDATTEMPTCOUNT__";
constexpr const char* kShowCountKey = "__RATEUSANDROIDSHOWCOUNT__";

// The values under kStateKey.
constexpr int kEligible = 0;
constexpr int kRated = 1;
constexpr int kShownEnough = 2;

/// Answers the count before.
int CountUp(const char* key)
{
    const int count = LoadUpTo(key, kHighestSavedIndex);
    UserData::Save(key, count + 1);
    return count;
}

bool IsMultiple(int count, int period)
{
    // A remainder by zero is undefined, so a period of 0 is handled apart and matches the first
    // occasion alone. With a period of 3, the counts 0, 3 and 6 match.
    return period == 0 ? count == 0 : count % period == 0;
}

}  // namespace

void AndroidRateUs::Enable()
{
    // The state is tested first, so occasions are no longer counted once the asking has ended.
    // CountUp() answers the count before, so the very first occasion tests 0 and is due with any
    // period.
    if (UserData::LoadOrDefault(kStateKey, kEligible) != kEligible ||
        !IsMultiple(CountUp(kAttemptCountKey), GameConfig::Table().RateUsShowInEachXCall)) {
        return;
    }
    GameManager::UIManager().OpenOverlay(OverlayType());
    // Adding one includes the present showing. With a MaxShowCount of 2, the second showing finds
    // 1 + 1 and becomes the last.
    if (CountUp(kShowCountKey) + 1 >= MaxShowCount) {
        UserData::Save(kStateKey, kShownEnough);
    }
}

void AndroidRateUs::Disable()
{
    // Unwired before the animation starts, so that a second press while the prompt is leaving has
    // no effect.
    UnwireButtons();
    PlayAnimationNamed("Rate_Us_Ending", 1, [this] { GameManager::UIManager().CloseOverlay(OverlayType()); });
}

void AndroidRateUs::OnBeforeOpen(const std::any& /*data*/)
{
    NoThanksButton->Clicked.Add(this, &AndroidRateUs::Disable);
    RateButton->Clicked.Add(this, &AndroidRateUs::Rate);
}

void AndroidRateUs::OnAfterOpen(const std::any& /*data*/)
{
    Animator->Play("Rate_Us_Opening");
}

void AndroidRateUs::Rate()
{
    sdk::QuilloxSDK::ShowRateUs();
    UserData::Save(kStateKey, kRated);
    Disable();
}

void AndroidRateUs::UnwireButtons()
{
    NoThanksButton->Clicked.RemoveAll(this);
    RateButton->Clicked.RemoveAll(this);
}

void AndroidRateUs::PlayAnimationNamed(const std::string& name, float direction, engine::Action onFinish)
{
    Animator->SetParameter("Direction", direction);
    // The animator runs unscaled: the prompt may lie over the saga map or a shop, which stop time until a touch.
    engine::PlayStateThen(*Animator, name, std::move(onFinish));
}

void RateUsManager::Initialize()
{
    LevelManager::LevelSessionCompleted.Add(this, [](bool /*success*/) {
        if (LevelManager::Session().LevelNumber() >= GameConfig::Table().ShowRateUsAfterLevel) {
            GameManager::UIManager().GetOverlayUI<AndroidRateUs>(OverlayTypes::AndroidRateUsOverlayUI)->Enable();
        }
    });
}

}  // namespace game
