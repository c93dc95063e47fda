/*
 * Finds the user's country and announces the end of the search with ON_OBTAINED. EarlyBind
 * publishes the getter and starts FetchCountry, which uses a stored country or sends a web
 * request. PollRequest then looks at that request on each update until it is done, and
 * FinishLookup stores the result and sends the event.
 */
#include "sdk/core/platform/location.h"

#include <fmt/core.h>

#include "engine/platform/settings.h"
#include "engine/platform/web_request.h"
#include "sdk/core/kernel/function_binder.h"
#include "sdk/core/quillox_sdk.h"
#include "sdk/core/store/user_data.h"
#include "sdk/core/vocabulary/sdk_constants.h"
#include "sdk/core/vocabulary/sdk_query.h"

namespace sdk {
namespace {

using SDKConstants::Location::USER_LOCATION;

// Stands for no country. It may be stored too, after a failed lookup, and FetchCountry then reads
// it back as a reason to ask again.
constexpr const char* kNotSet = "NOT-SET";

// The request lives here because it has to outlast FetchCountry and be found by PollRequest in
// later frames.
struct LocationState {
    std::string Country = kNotSet;
    engine::WebRequest Request;
};

LocationState& State()
{
    return engine::AppState<LocationState>();
}

void FinishLookup()
{
    UserData::Save(USER_LOCATION, State().Country);
    QuilloxSDK::SendSDKEvent(QuilloxEvent::IPLocation::ON_OBTAINED);
}

void PollRequest()
{
    LocationState& state = State();
    if (!state.Request.IsDone()) {
        return;
    }
    // Removed as soon as the request is done, or the result would be stored and announced again in
    // the next frame.
    QuilloxSDK::RemoveListener(QuilloxEvent::Engine::ON_UPDATE, &PollRequest);
    const engine::HttpResponse& response = state.Request.Response();
    if (response.IsSuccess()) {
        // The whole body is taken as the country, unchanged.
        state.Country = response.Body;
    } else if (response.Status == 0) {
        QuilloxSDK::LogError(response.Error);
    } else {
        QuilloxSDK::LogError(fmt::format("The country service answered with status {}", response.Status));
    }
    // Reached after an error as well, so that listeners waiting for ON_OBTAINED are not left
    // hanging.
    FinishLookup();
}

}  // namespace

void QuilloxLocation::EarlyBind()
{
    // Bound first, since a stored country is announced at once to listeners that will ask for it.
    QuilloxSDK::FunctionBinder::Bind(QuilloxSDK::SDKQuery::IPLocation::GET_IP_LOCATION, [] { return State().Country; });
    FetchCountry();
}

void QuilloxLocation::FetchCountry()
{
    LocationState& state = State();
    state.Country = UserData::LoadOrDefault<std::string>(USER_LOCATION, kNotSet);
    const std::string& address = engine::Settings::Current().CountryUrl;
    // A stored "none" counts as no answer, just like kNotSet, and leads to a new request.
    if (state.Country != kNotSet && state.Country != "none") {
        QuilloxSDK::SendSDKEvent(QuilloxEvent::IPLocation::ON_OBTAINED);
    } else if (address.empty()) {
        // With no service to ask, the lookup ends at once and the event is still sent.
        FinishLookup();
    } else {
        state.Request = engine::WebRequest::Send({.Url = address});
        QuilloxSDK::AddListener(QuilloxEvent::Engine::ON_UPDATE, &PollRequest);
    }
}

}  // namespace sdk
