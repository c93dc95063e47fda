/*
 * Waits for the remote values, then for consent, and then ties the advert controller to the level
 * sessions: enabled at a start, disabled at a completion.
 */
#include "game/core/gates/no_touch_interstitial_manager.h"

#include "game/core/levels/level_manager.h"
#include "sdk/core/quillox_sdk.h"
#include "sdk/integrations/no_touch_interstitial_controller.h"

namespace game {

namespace QuilloxSDK = sdk::QuilloxSDK;

NoTouchInterstitialManager::NoTouchInterstitialManager(sdk::NoTouchInterstitialController& controller)
    : _controller(controller)
{
}

void NoTouchInterstitialManager::OnCreate()
{
    const auto askConsent = [this] {
        QuilloxSDK::DoConsentRequiringAction({this, &NoTouchInterstitialManager::Switch});
    };
    QuilloxSDK::DoIfOrWhenOccured(sdk::QuilloxEvent::RemoteConfig::FETCHING_COMPLETED, {this, askConsent});
}

// While the value is not 1 the flag stays false, so that a later fetch can still switch it on.
void NoTouchInterstitialManager::Switch()
{
    // The remote values can come more than once.
    if (_isOn || QuilloxSDK::RC_GetInt("NoTouchInt", -1) != 1) {
        return;
    }
    _isOn = true;
    // Consent may come after a level has been loaded, whose start event could already have passed.
    if (LevelManager::HasSession()) {
        _controller->Enable();
    }
    LevelManager::LevelSessionStarted.Add(this, [this] { _controller->Enable(); });
    LevelManager::LevelSessionCompleted.Add(this, [this](bool /*success*/) { _controller->Disable(); });
}

}  // namespace game
