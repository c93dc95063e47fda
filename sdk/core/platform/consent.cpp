/*
 * Lets an action run once the user's consent is stored, and shows an alert until then.
 * CheckConsentAndDo enters ShowOrRun, which runs the action, parks it on the ACCEPTED event or
 * opens the alert. The alert's buttons lead to OnContinue, which stores the consent, or to
 * OnReadPolicy, which opens the policy and asks again.
 */
#include "sdk/core/platform/consent.h"

#include "engine/platform/alert.h"
#include "engine/platform/device.h"
#include "sdk/core/kernel/function_binder.h"
#include "sdk/core/quillox_sdk.h"
#include "sdk/core/store/sdk_config.h"
#include "sdk/core/store/user_data.h"
#include "sdk/core/vocabulary/sdk_constants.h"
#include "sdk/core/vocabulary/sdk_query.h"

namespace sdk {
namespace {

namespace Analytic = SDKConstants::PrivacyEvents::Consent;
using SDKConstants::UserDataKeys::USER_CONSENT;

/// The policy that is installed with the game, shown when no address of another is set.
constexpr const char* kInstalledPolicy = "privacy/policy.html";

// True from the first alert until Continue is pressed, including the time spent reading the
// policy.
struct ConsentState {
    bool IsPopupOpen = false;
};

// Declared early because OnReadPolicy and ShowOrRun lead to each other.
void ShowOrRun(const Listener& action, bool forceShow);

void Report(const char* analyticEvent, const char* hubEvent)
{
    QuilloxSDK::SendAnalyticEvent(analyticEvent);
    QuilloxSDK::SendSDKEvent(hubEvent);
}

void OnContinue(const Listener& action)
{
    Report(Analytic::ACCEPTED, QuilloxEvent::Consent::ACCEPTED);
    // From here on ShowOrRun runs its actions at once, without an alert.
    UserData::Save(USER_CONSENT, true);
    engine::AppState<ConsentState>().IsPopupOpen = false;
    if (action) {
        action();
    }
}

void OnReadPolicy(const Listener& action)
{
    Report(Analytic::PRIVACY_POLICY_OPENED, QuilloxEvent::Consent::PRIVACY_POLICY_OPENED);
    const std::string address = SDKConfig::GetConfigSafe(SDKConfig::STR_IRON_SRC_URL_PRIVACY_POLICY,
                                                         engine::Settings::Current().PrivacyPolicyUrl);
    if (!address.empty()) {
        engine::Device::Current().OpenLink(address);
    } else {
        engine::Device::Current().OpenInstalledPage(kInstalledPolicy);
    }
    // Reading is not accepting, so the alert has to come back. IsPopupOpen is still true here;
    // without the force the action would only be parked, with no alert left to accept.
    ShowOrRun(action, true);
}

// The exchange marks the popup open and yields the former value. A first caller gets false and
// opens the alert; a second gets true and waits; OnReadPolicy also gets true, but its force opens
// the alert again.
void ShowOrRun(const Listener& action, bool forceShow)
{
    if (UserData::LoadOrDefault(USER_CONSENT, false)) {
        if (action) {
            action();
        }
    } else if (std::exchange(engine::AppState<ConsentState>().IsPopupOpen, true) && !forceShow) {
        QuilloxSDK::DoIfOrWhenOccured(QuilloxEvent::Consent::ACCEPTED, action);
    } else {
        // Both buttons capture the action by copy, since they are pressed after this call and its
        // reference parameter are gone.
        engine::Alert::Show({
            .Title = "Privacy Policy",
            .Message = "Please press \"CONTINUE\" to agree our Privacy Policy and start using the app.",
            .Primary = {"Continue", [action] { OnContinue(action); }},
            .Secondary = {"Privacy Policy", [action] { OnReadPolicy(action); }},
        });
        Report(Analytic::SHOWN, QuilloxEvent::Consent::SHOWN);
    }
}

}  // namespace

void QuilloxConsent::Initialize()
{
    QuilloxSDK::FunctionBinder::Bind(QuilloxSDK::SDKQuery::Privacy::CONSENT_CHECK_ACTION, &CheckConsentAndDo);
}

void QuilloxConsent::CheckConsentAndDo(const Listener& actionObject)
{
    ShowOrRun(actionObject, false);
}

}  // namespace sdk
