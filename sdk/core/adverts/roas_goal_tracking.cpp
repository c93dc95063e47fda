/*
 * Sends the attribution goals that the lifetime value passes, in the queue's order. Initialize
 * fills the shared queue from the configuration and the value reached so far, and later changes of
 * the stored total drain it.
 */
#include "sdk/core/adverts/roas_goal_tracking.h"

#include "sdk/core/store/user_data.h"
#include "sdk/core/tracking/goal_queue.h"
#include "sdk/core/vocabulary/sdk_constants.h"

namespace sdk {
namespace {

using SDKConstants::UserDataKeys::UserProperties::EST_LTV_ALL;

struct RoasState {
    GoalQueue<float> RemainingGoals;
};

void HandleLTV(double lifetimeValue)
{
    GoalQueue<float>& goals = engine::AppState<RoasState>().RemainingGoals;
    // One large step can pass several goals, hence the loop. A value equal to the threshold does
    // not pass it.
    while (!goals.IsEmpty() && lifetimeValue > goals.NextThreshold()) {
        goals.SendNext();
    }
}

}  // namespace

void QuilloxRoasGoalTracking::Initialize()
{
    GoalQueue<float>& goals = engine::AppState<RoasState>().RemainingGoals;
    goals = {SDKConfig::STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS, UserData::LoadOrDefault(EST_LTV_ALL, 0.0)};
    if (!goals.IsEmpty()) {
        UserData::AddAlteringCallback(EST_LTV_ALL, &HandleLTV);
    }
}

}  // namespace sdk
