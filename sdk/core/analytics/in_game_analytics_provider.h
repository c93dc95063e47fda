#pragma once

#include <functional>
#include <string>

#include "sdk/core/values/value.h"

namespace engine {
struct PointerEvent;
}

namespace sdk {

/// What the game tells the SDK about the player's progress. Each function may throw while no level is running.
struct GameProgressSource {
    /// The level's number, from 1.
    std::function<int()> GetCurrentLevelIndex;
    std::function<std::string()> GetCurrentLevelTag;
    std::function<Parameters()> GetAdditionalAnalytics;
};

/// The parameters that tie an event to the level being played and the element last touched.
class InGameAnalyticsProvider {
public:
    /// The game calls this from a start-up hook, before the scene is built. Throws NullReferenceError if a function is
    /// missing.
    static void Register(GameProgressSource source);

    /// Start-up hook.
    static void Initialize();
    /// Start-up hook of the last phase: logs an error if the game has not registered.
    static void CheckRegistration();

    /// "TriggerAction", "LevelIndex", "PrevOppLevelIndex" and "LevelTag" where known, then the game's own.
    static Parameters GetGameProgressTracingParameters();
    /// -1 while the game has no level.
    static int GetCurrentLevelIndex();
    /// Empty while the game has no level.
    static std::string GetCurrentLevelTag();
    static Parameters GetAdditionalAnalytics();
    /// Notes the level of an advert opportunity; "PrevOppLevelIndex" is the one noted before the latest.
    static void UpdateLastLevelIndexLocal(int levelIndex);

    /// The record of the touch at this place in the engine's list, or null.
    static const engine::PointerEvent* GetLastPointerEventDataForPointer(int pointerOrTouchId);
    // These remember what was touched, for the events that are sent after the finger has gone.
    static void OnTouchDownTracked(int touchCount);
    static void OnTouchUpTracked(int touchCount);
};

}  // namespace sdk
