/*
 * Asks the game's analytics provider for the level index, the level tag and the additional
 * analytics, and judges each answer by whether it differs from what a game without an
 * implementation would give. Each check goes through one helper, which pairs the outcome with its
 * message.
 */
#include "sdk/integrations/diagnostics/implementation_checks.h"

#include "sdk/core/analytics/in_game_analytics_provider.h"

namespace sdk {
namespace {

using Provider = InGameAnalyticsProvider;
using Result = CustomTestMethodAttribute::Result;

constexpr const char* kNoNumber = "Returned -1 (Not Implemented)!";
constexpr const char* kNoValue = "Returned null (Not Implemented)!";

// The complaint is used on failure alone; a pass reads "Implemented" whichever check it came from.
Result Verdict(bool passed, const char* complaint)
{
    return {passed, passed ? "Implemented" : complaint};
}

}  // namespace

Result InGameAnalyticsImplementationTests::LevelIndexGettingTest()
{
    // Index 0 passes, so a game may count its levels from 0; -1 fails.
    return Verdict(Provider::GetCurrentLevelIndex() >= 0, kNoNumber);
}

Result InGameAnalyticsImplementationTests::LevelTagGettingTest()
{
    return Verdict(!Provider::GetCurrentLevelTag().empty(), kNoValue);
}

Result InGameAnalyticsImplementationTests::AdditionalAnalyticsGettingTest()
{
    return Verdict(!Provider::GetAdditionalAnalytics().empty(), kNoValue);
}

CustomTestClassAttribute InGameAnalyticsImplementationTests::All()
{
    return {"InGameAnalyticsProvider",
            {{"LevelIndexGettingTest", &LevelIndexGettingTest},
             {"LevelTagGettingTest", &LevelTagGettingTest},
             {"AdditionalAnalyticsGettingTest", &AdditionalAnalyticsGettingTest}}};
}

}  // namespace sdk
