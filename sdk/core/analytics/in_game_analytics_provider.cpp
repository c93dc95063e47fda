/*
 * Gathers the parameters that tell where in the game an event happened: level number and tag, the
 * level noted at an earlier opportunity, and the element the player touched. The game registers
 * three functions, which are asked anew at each gathering. Between gatherings, touch and hub
 * listeners keep the remembered trigger and levels up to date in one shared state. Registration
 * must come first, since asking without it throws.
 */
#include "sdk/core/analytics/in_game_analytics_provider.h"

#include <optional>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "sdk/core/quillox_sdk.h"
#include "sdk/core/runtime/touch_tracking_utility.h"
#include "sdk/core/store/global_data.h"
#include "sdk/core/utilities/dictionary_utilities.h"
#include "sdk/core/vocabulary/sdk_constants.h"

namespace sdk {
namespace {

namespace LevelKeys = SDKConstants::GlobalDataKeys::LevelTracking;
using Provider = InGameAnalyticsProvider;

constexpr int kNoLevel = -1;
constexpr const char* kNotRegistered = "The game has not registered its InGameAnalyticsProvider";

struct ProviderState {
    std::optional<GameProgressSource> Game;
    // Used as the trigger when no current touch yields one, and starts with a marker until a touch
    // is tracked.
    std::string ManuallyTrackedName = "[NO_CLICKS_YET]";
    // This is the value that is reported; the cache below holds the newest level until the next
    // one is noted.
    int LastLevelIndex = kNoLevel;
    int LastLevelIndexCache = kNoLevel;
};

ProviderState& State()
{
    return engine::AppState<ProviderState>();
}

/// Nothing if the game's function fails, as it does between start-up and the first level.
template <class Answer>
std::optional<Answer> AskGame(std::function<Answer()> GameProgressSource::*question)
{
    // The check stays outside the try block, so a missing registration reaches the caller while a
    // failing function merely gives no answer.
    const std::optional<GameProgressSource>& game = State().Game;
    if (!game) {
        throw NullReferenceError(kNotRegistered);
    }
    try {
        return (*game.*question)();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The search begins with the node itself and climbs to the root. It answers null if nothing
// matches or if it was given null.
template <class Handler>
const engine::Node* NearestWith(const engine::Node* node)
{
    while (node != nullptr && node->TryGet<Handler>() == nullptr) {
        node = node->Parent();
    }
    return node;
}

// A button "Play" inside "Menu" gives "Menu/Play". Directly under the scene root the name stands
// alone, because the root would add nothing.
std::string PathOf(const engine::Node& node)
{
    const engine::Node* parent = node.Parent();
    return parent == nullptr || parent == &engine::SceneRoot() ? node.Name() : parent->Name() + "/" + node.Name();
}

const engine::Node* PressedNode(const engine::PointerEvent& pointer)
{
    return (pointer.Pressed ? pointer.Pressed : pointer.LastPressed).Get();
}

// Prefers what lies under the pointer now, then what lay there at the press, and last the pressed
// node. The result can still be null.
const engine::Node* NodeUnder(const engine::PointerEvent& pointer)
{
    const engine::Node* hit = (pointer.Hit.Target ? pointer.Hit : pointer.PressHit).Target.Get();
    return hit != nullptr ? hit : PressedNode(pointer);
}

/// The path of the element that the most recent touch concerns, or an earlier one; empty if none concerns any.
std::string FindTrigger(int touchCount, const engine::Node* (*candidateOf)(const engine::PointerEvent&))
{
    for (int index = touchCount - 1; index >= 0; --index) {
        const engine::PointerEvent* pointer = Provider::GetLastPointerEventDataForPointer(index);
        if (pointer == nullptr) {
            // A touch without pointer data ends the search, so older touches are not tried.
            break;
        }
        const engine::Node* candidate = candidateOf(*pointer);
        const engine::Node* button = NearestWith<engine::Button>(candidate);
        // A button higher up wins over a nearer press handler, so a touch on a button's inner part
        // is named after the button.
        if (const engine::Node* element = button != nullptr ? button : NearestWith<engine::IPressHandler>(candidate)) {
            return PathOf(*element);
        }
    }
    return {};
}

void NoteCurrentLevel()
{
    Provider::UpdateLastLevelIndexLocal(Provider::GetCurrentLevelIndex());
}

void OnFirstLevelBegin()
{
    // Removing itself first makes this run for one level only; later levels are noted at
    // opportunities.
    QuilloxSDK::RemoveListener(QuilloxEvent::LevelTracking::BEGIN_TRACKING, &OnFirstLevelBegin);
    // Reading the number and the tag publishes them, in time for the level tracker.
    Provider::GetCurrentLevelIndex();
    Provider::GetCurrentLevelTag();
    NoteCurrentLevel();
}

}  // namespace

void InGameAnalyticsProvider::Register(GameProgressSource source)
{
    // Checking all three here means that AskGame never calls an empty function. A later
    // registration replaces the earlier one.
    if (!source.GetCurrentLevelIndex || !source.GetCurrentLevelTag || !source.GetAdditionalAnalytics) {
        throw NullReferenceError("The game's InGameAnalyticsProvider lacks one of its three functions");
    }
    State().Game = std::move(source);
}

void InGameAnalyticsProvider::Initialize()
{
    // Order 0 makes the level number and tag available before other listeners of the same event
    // read them.
    QuilloxSDK::AddListener(QuilloxEvent::LevelTracking::BEGIN_TRACKING, &OnFirstLevelBegin, {.Order = 0});
    QuilloxSDK::AddListener(QuilloxEvent::InternalAnalytics::AD_INT_OPP, &NoteCurrentLevel);
    QuilloxSDK::AddListener(QuilloxEvent::InternalAnalytics::AD_REW_OPP, &NoteCurrentLevel);
    TouchTrackingUtility::TouchDownTracked.Add(&OnTouchDownTracked);
    TouchTrackingUtility::TouchUpTracked.Add(&OnTouchUpTracked);
}

// Only logs, so a game without registration goes on running until something asks for its progress.
void InGameAnalyticsProvider::CheckRegistration()
{
    if (!State().Game) {
        QuilloxSDK::LogError(kNotRegistered);
    }
}

Parameters InGameAnalyticsProvider::GetGameProgressTracingParameters()
{
    Parameters progress;
    // A touch in progress is more current than the remembered name, so it is tried first. If both
    // are empty, TriggerAction is left out.
    const std::string touched = FindTrigger(engine::Input::TouchCount(), &PressedNode);
    if (const std::string& trigger = touched.empty() ? State().ManuallyTrackedName : touched; !trigger.empty()) {
        progress.Add("TriggerAction", trigger);
    }
    if (const int levelIndex = GetCurrentLevelIndex(); levelIndex >= 0) {
        progress.Add("LevelIndex", levelIndex);
    }
    // Sent even when it is -1, unlike LevelIndex, which is left out when negative.
    progress.Add("PrevOppLevelIndex", State().LastLevelIndex);
    if (const std::string levelTag = GetCurrentLevelTag(); !levelTag.empty()) {
        progress.Add("LevelTag", levelTag);
    }
    // Added last and with OVERWRITE, so the game can replace each of the values above by using the
    // same key.
    DictionaryUtilities::AddRange(progress, GetAdditionalAnalytics(), DictionaryUtilities::ConflictMode::OVERWRITE);
    return progress;
}

// Reading also publishes the number to GlobalData. If the game fails to answer, the published
// number stays as it was while the caller gets -1.
int InGameAnalyticsProvider::GetCurrentLevelIndex()
{
    const std::optional<int> levelIndex = AskGame(&GameProgressSource::GetCurrentLevelIndex);
    if (levelIndex) {
        GlobalData::Set(LevelKeys::LEVEL_INDEX, *levelIndex);
    }
    return levelIndex.value_or(kNoLevel);
}

// Works like the level number: success publishes the tag, and failure gives an empty one without
// touching what was published.
std::string InGameAnalyticsProvider::GetCurrentLevelTag()
{
    const std::optional<std::string> levelTag = AskGame(&GameProgressSource::GetCurrentLevelTag);
    if (levelTag) {
        GlobalData::Set(LevelKeys::LEVEL_TAG, *levelTag);
    }
    return levelTag.value_or("");
}

Parameters InGameAnalyticsProvider::GetAdditionalAnalytics()
{
    return AskGame(&GameProgressSource::GetAdditionalAnalytics).value_or(Parameters());
}

void InGameAnalyticsProvider::UpdateLastLevelIndexLocal(int levelIndex)
{
    ProviderState& state = State();
    // Shifts the levels by one place. If the first level begins at 1, the pair of last and cached
    // is -1 and 1; noting 3 makes it 1 and 3, and noting 5 makes it 3 and 5.
    state.LastLevelIndex = std::exchange(state.LastLevelIndexCache, levelIndex);
}

const engine::PointerEvent* InGameAnalyticsProvider::GetLastPointerEventDataForPointer(int pointerOrTouchId)
{
    // The argument is a position in the list of touches, despite its name; the touch found there
    // supplies the id for the lookup. Positions out of range answer null.
    if (pointerOrTouchId < 0 || pointerOrTouchId >= engine::Input::TouchCount()) {
        return nullptr;
    }
    return engine::Pointers::Find(engine::Input::Touches()[pointerOrTouchId].Id);
}

void InGameAnalyticsProvider::OnTouchDownTracked(int touchCount)
{
    const std::string path = FindTrigger(touchCount, &NodeUnder);
    // A touch that hits no element clears the remembered name, so an old button is not blamed for
    // what follows.
    State().ManuallyTrackedName = path.empty() ? "" : "[CachedTrack(Down)]" + path;
}

void InGameAnalyticsProvider::OnTouchUpTracked(int touchCount)
{
    // Unlike a touch down, a release that finds nothing keeps the earlier name, so the element
    // noted at the press survives.
    if (const std::string path = FindTrigger(touchCount, &PressedNode); !path.empty()) {
        State().ManuallyTrackedName = "[CachedTrack(Up)]" + path;
    }
}

}  // namespace sdk
