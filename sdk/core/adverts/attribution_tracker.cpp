/*
 * Asks the binder anew on each call, so callers get the tracker bound at that moment, and turns a
 * null answer into an exception.
 */
#include "sdk/core/adverts/attribution_tracker.h"

#include "sdk/core/kernel/function_binder.h"
#include "sdk/core/vocabulary/sdk_query.h"

namespace sdk {

IAttributionTracker& IAttributionTracker::Current()
{
    auto* tracker =
        QuilloxSDK::FunctionBinder::Get<IAttributionTracker*>(QuilloxSDK::SDKQuery::Attribution::GET_TRACKER);
    if (tracker == nullptr) {
        throw NullReferenceError("There is no attribution tracker");
    }
    return *tracker;
}

}  // namespace sdk
