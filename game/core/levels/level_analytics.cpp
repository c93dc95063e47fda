/*
 * Names the running level for analytics from LevelManager's session, read afresh at each call.
 */
#include "game/core/levels/level_analytics.h"

#include "game/core/levels/level_manager.h"
#include "sdk/core/analytics/in_game_analytics_provider.h"

namespace game {

sdk::Parameters LevelParameters(const std::string& numberKey)
{
    const LevelManager::SessionData& session = LevelManager::Session();
    return {{numberKey, session.LevelNumber()}, {"LevelTag", session.LevelTag()}};
}

void RegisterGameProgress()
{
    // Functions are handed over rather than values, because no session exists at start-up and
    // Session would throw until the first load.
    sdk::InGameAnalyticsProvider::Register({
        .GetCurrentLevelIndex = [] { return LevelManager::Session().LevelNumber(); },
        .GetCurrentLevelTag = [] { return LevelManager::Session().LevelTag(); },
        .GetAdditionalAnalytics = [] { return sdk::Parameters(); },
    });
}

}  // namespace game
