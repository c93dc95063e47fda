/*
 * Fills a bar over fifteen seconds of unscaled time and leaves when the fetch completes or that
 * time runs out, whichever is first. Both paths meet in StartRemoval, which destroys the node half
 * a second later.
 */
#include "game/core/gates/loading_screen_controller.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "sdk/core/quillox_sdk.h"

namespace game {

using engine::Time;

namespace {

constexpr float kFetchWaitDuration = 15;
constexpr float kRemovalDelay = 0.5f;

}  // namespace

void LoadingScreenController::OnCreate()
{
    _startTime = Time::UnscaledNow();
    sdk::QuilloxSDK::DoIfOrWhenOccured(sdk::QuilloxEvent::RemoteConfig::FETCHING_COMPLETED,
                                       {this, &LoadingScreenController::OnFetchComplete});
}

void LoadingScreenController::OnUpdate()
{
    _fillingBar->FillAmount = engine::Clamp01(_fillingBar->FillAmount + Time::UnscaledDelta() / kFetchWaitDuration);
    if (Time::UnscaledNow() - _startTime > kFetchWaitDuration) {
        StartRemoval();
    }
}

void LoadingScreenController::OnFetchComplete()
{
    _fillingBar->FillAmount = 1;
    StartRemoval();
}

void LoadingScreenController::StartRemoval()
{
    // After the timeout OnUpdate comes here again on every frame until the node is gone, so later
    // calls must not start the timer anew.
    if (std::exchange(_isLeaving, true)) {
        return;
    }
    const auto remove = [this] {
        sdk::QuilloxSDK::TrackAppBecameAvailableToInteract();
        Node().Destroy();
    };
    _removal.SetDuration(kRemovalDelay).SetOnComplete(sdk::Listener(this, remove)).Start();
}

}  // namespace game
