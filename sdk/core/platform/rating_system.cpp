/*
 * Runs the store's review as a coroutine in two steps. The ON_RATE event leads through Rate to
 * RequestRatingAsync, which starts the routine on the shared runner, so that runner must be ready
 * by then. OpenRatePage is separate and just opens a link.
 */
#include "sdk/core/platform/rating_system.h"

#include <fmt/core.h>

#include "engine/platform/device.h"
#include "sdk/core/quillox_sdk.h"
#include "sdk/core/runtime/coroutine_runner.h"
#include "services/store_review.h"

namespace sdk {
namespace {

// An empty Error means success; any other text is logged before false is returned.
bool Succeeded(const services::ReviewOperation& operation)
{
    if (!operation.Error.empty()) {
        QuilloxSDK::LogError("RatingSystem", operation.Error);
    }
    return operation.Error.empty();
}

engine::Routine RequestRatingRoutine()
{
    services::StoreReview& store = services::StoreReview::Current();
    const auto request = store.RequestReviewFlow();
    // Capturing by reference works here because request is kept in the coroutine's frame while it
    // is suspended.
    co_await engine::Until([&request] { return request->IsDone; });
    if (!Succeeded(*request)) {
        co_return;
    }
    // The launch needs the ticket from the first step, hence the early return when that step
    // fails.
    const auto launch = store.LaunchReviewFlow(request->Ticket);
    co_await engine::Until([&launch] { return launch->IsDone; });
    Succeeded(*launch);  // the store never tells whether the player rated
}

}  // namespace

void RatingSystem::RatingSystemInit()
{
    QuilloxSDK::AddListener(QuilloxEvent::AppRating::ON_RATE, &Rate);
}

void RatingSystem::Rate()
{
    RequestRatingAsync();
}

void RatingSystem::RequestRatingAsync()
{
    QuilloxSDK::CoroutineRunner()->StartCoroutine(RequestRatingRoutine());
}

void RatingSystem::OpenRatePage()
{
    engine::Device::Current().OpenLink(
        fmt::format("market://details?id={0}&reviewId=0", engine::Device::Info().ApplicationId));
}

}  // namespace sdk
