#include "game/core/levels/level_manager.h"

#include <stdexcept>

#include "engine/platform/heap.h"
#include "game/core/config/game_config.h"
#include "game/core/data/game_data_manager.h"
#include "game/core/data/saved_values.h"
#include "game/core/game_manager.h"
#include "game/core/gates/connection_checker_manager.h"
#include "game/core/gates/device_based_ad_filtering.h"
#include "game/core/mini_game_system_manager.h"
#include "game/core/tutorial/tutorial_manager.h"
#include "game/core/ui/ui_manager.h"
#include "game/core/utilities/saturating.h"
#include "game/screens/hud/game_panel_ui.h"
#include "sdk/core/quillox_sdk.h"

namespace game {
namespace {

using Host = MiniGameSystemManager;
using SessionData = LevelManager::SessionData;

constexpr float kInterstitialDelay = 0.75f;
/// The rasteriser's ever-changing frames leave freed memory all over the heap, which would grow by megabytes within a
/// long level; trimming it every few seconds keeps it near what is in use, for a millisecond or so each time.
constexpr int kFramesBetweenHeapTrims = 300;

std::optional<SessionData>& CurrentSession()
{
    return engine::AppState<std::optional<SessionData>>();
}

std::string PlayedKey(const std::string& gameLetters)
{
    return "MiniGamePlayed_" + gameLetters;
}

SessionData NewSession(int levelIndex, const LevelData& level)
{
    const std::string letters = GameLettersOf(level.LevelID);
    return {
        .CurrentLevelID = level.LevelID,
        .CurrentLevelIndex = levelIndex,
        .MiniGameType = level.MiniGameType,
        .MiniGameLevelIndex = level.MiniGameLevel,
        .Score = GameDataManager::Score(),
        .SecondaryScore = GameDataManager::SecondaryScore(),
        .IsPrimaryMoneyBubbledLevel = GameConfig::CanGameShowPrimaryMoneyBubble(letters),
        .IsSecondaryMoneyBubbledLevel = GameConfig::CanGameShowSecondaryMoneyBubble(letters),
        .IsKeyUsingLevel = GameConfig::CanGameShowCollectableKeys(letters),
        .HasPlayedThisMiniGameBefore = sdk::UserData::LoadOrDefault(PlayedKey(letters), 0) > 0,
        .GameDescription = GameConfig::GetMiniGameDescription(letters),
        .GameType = letters,
    };
}

/// A handler that adds a change of money to one of the session's sums, and then passes it on.
template <class... Details>
auto AddToSession(int SessionData::*sum, const engine::Event<int, Details...>& relay)
{
    return [sum, &relay](int amount, Details... details) {
        SessionData& session = CurrentSession().value();
        session.*sum = SaturatingAdd(session.*sum, amount);
        relay.Raise(amount, details...);
    };
}

}  // namespace

bool LevelManager::HasSession()
{
    return CurrentSession().has_value();
}

const SessionData& LevelManager::Session()
{
    if (!HasSession()) {
        throw std::logic_error("No level has been loaded yet");
    }
    return *CurrentSession();
}

void LevelManager::Initialize()
{
    std::vector<LevelData> ordered = InOrder(_levels, GameConfig::Table().LevelOrder);
    if (ordered.empty()) {
        engine::Log::Error("No Levels Found!");
        // The compiled order is made of the game's own levels, so that a bad remote order cannot leave it unplayable.
        ordered = InOrder(_levels, CompiledLevelOrder());
        if (!ordered.empty()) {
            engine::Log::Info("The compiled level order is played instead");
        }
    }
    _levels = std::move(ordered);
    if (_levels.empty()) {
        return;
    }
    Subscribe();
    LoadLevel(GameDataManager::CurrentLevel());
}

void LevelManager::Subscribe()
{
    LevelSessionCompleted.Add(this, &LevelManager::OnLevelSessionCompleted);
    GamePanelUI::RestartLevelClicked.Add(this, &LevelManager::OnRestartClicked);
    Host::MiniGameScored.Add(this, AddToSession(&SessionData::Score, Scored));
    Host::MiniGameSecondaryScored.Add(this, AddToSession(&SessionData::SecondaryScore, SecondaryScored));
    Host::MiniGameRestartedWithoutOwnRestartOption.Add(this, &LevelManager::Restart);
    Host::MiniGameRestartedWithHasOwnRestartOption.Add(this, [] { LevelRestarted.Raise(); });
    GameDataManager::RealScoreUpdated.Add(this, AddToSession(&SessionData::Score, NonMiniGameRelatedScoreUpdated));
    GameDataManager::RealSecondaryScoreUpdated.Add(
        this, AddToSession(&SessionData::SecondaryScore, NonMiniGameRelatedSecondaryScoreUpdated));
}

void LevelManager::OnUpdate()
{
    if (++_framesSinceHeapTrim == kFramesBetweenHeapTrims) {
        _framesSinceHeapTrim = 0;
        engine::ReturnFreeMemory();
    }
}

void LevelManager::LoadLevel(int levelIndex)
{
    // What the scenes since the last load have freed is spread all over the heap; unreturned, it would grow with play.
    engine::ReturnFreeMemory();
    _framesSinceHeapTrim = 0;
    CurrentSession() = NewSession(levelIndex, _levels.at(levelIndex % _levels.size()));

    // Each is heard once a load: some mini-games report their start twice.
    Host::MiniGameStarted.RemoveAll(this);
    Host::MiniGameFinished.RemoveAll(this);
    Host::MiniGameStarted.Add(this, &LevelManager::OnMiniGameStarted);
    Host::MiniGameFinished.Add(this, &LevelManager::OnMiniGameFinished);

    LevelDataLoaded.Raise();
    StartRoutine(*this, WaitForConnectionThenAdvertise());
}

void LevelManager::LoadNextLevel()
{
    LoadLevel(std::min(Session().CurrentLevelIndex + 1, kHighestSavedIndex));
}

engine::Routine LevelManager::WaitForConnectionThenAdvertise()
{
    if (GameConfig::Table().IsNoConnectionPopup) {
        ConnectionCheckerManager& connection = GameManager::ConnectionCheckerManager();
        if (!ConnectionCheckerManager::CheckIsConnectionValid()) {
            connection.OpenPopup();
        }
        co_await engine::Until([] { return ConnectionCheckerManager::CheckIsConnectionValid(); });
        connection.ClosePopup();
    }
    co_await ShowInterstitial();
}

engine::Routine LevelManager::ShowInterstitial()
{
    co_await engine::Seconds(kInterstitialDelay);
    // The rate-us prompt that followed the last level stays over the next one until it is answered; an advert would
    // cover it, and the prompt would come back after it as though asked twice.
    co_await engine::Until(
        [] { return !GameManager::UIManager().IsOverlayOpen(OverlayTypes::AndroidRateUsOverlayUI); });
    // Asked after the wait: the first level loads before the filter has heard of the remote values.
    if (DeviceBasedAdFiltering::CanShowAd()) {
        sdk::QuilloxSDK::ShowInterstitialAd();
    }
}

void LevelManager::Restart()
{
    LevelRestarted.Raise();
    LoadLevel(Session().CurrentLevelIndex);
}

void LevelManager::OnRestartClicked()
{
    // A mini-game that has finished is already on its way out, with the level's money still to be saved.
    const engine::Ref<MiniGameManager> miniGame = Host::CurrentMiniGameManager();
    if (miniGame && !miniGame->IsFinished()) {
        Restart();
    }
}

void LevelManager::OnMiniGameStarted(MiniGameTypes /*type*/)
{
    Host::MiniGameStarted.RemoveAll(this);
    sdk::QuilloxSDK::TrackLevelStart();
    LevelSessionStarted.Raise();
}

void LevelManager::OnMiniGameFinished(MiniGameTypes /*type*/, bool success)
{
    Host::MiniGameFinished.RemoveAll(this);
    sdk::QuilloxSDK::TrackLevelEnd();
    LevelSessionCompleted.Raise(success);
}

void LevelManager::OnLevelSessionCompleted(bool /*success*/)
{
    TutorialManager::HideHand();
    if (!Session().HasPlayedThisMiniGameBefore) {
        sdk::UserData::Save(PlayedKey(Session().GameType), 1);
    }
}

}  // namespace game
