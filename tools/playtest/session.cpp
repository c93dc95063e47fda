#include "tools/playtest/session.h"

#include <algorithm>
#include <filesystem>
#include <thread>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/platform/alert.h"
#include "engine/platform/settings.h"
#include "engine/platform/web_request.h"
#include "engine/render/paint_ahead.h"
#include "engine/testing/process_costs.h"
#include "engine/ui/input.h"
#include "game/art/ui/text_styles.h"
#include "game/core/data/game_data_manager.h"
#include "game/core/levels/level_data.h"
#include "game/core/levels/level_ids.h"
#include "game/core/levels/level_manager.h"
#include "game/testing/autoplayer.h"
#include "tools/playtest/all_players.h"
#include "tools/playtest/masher.h"
#include "tools/playtest/prototypes.h"

namespace playtest {
namespace {

constexpr long kFramesPerShot = 60;
/// A tenth of a second: nothing crosses the band faster than that unseen.
constexpr long kFramesPerHudBandLook = 6;
constexpr double kMillisecondsPerSecond = 1000;

/// The level order is a remote value, so the local configuration service is told to answer with it.
void PlayOnly(const std::string& level)
{
    std::optional<engine::SettingTable>& values = engine::Settings::Current().RemoteValues;
    values = values.value_or(engine::SettingTable());
    std::erase_if(*values, [](const auto& entry) { return entry.first == "LevelOrder"; });
    values->emplace_back("LevelOrder", level);
}

/// Boots the game with the prototype as its one mini-game, played by its own players from its first level.
void StagePrototype(Options& options)
{
    const auto& prototypes = Prototypes();
    const auto prototype = std::ranges::find(prototypes, options.Prototype, &Prototype::Name);
    if (prototype == prototypes.end()) {
        throw std::runtime_error(fmt::format("There is no prototype named {}", options.Prototype));
    }
    options.MiniGames = {prototype->Entry()};
    options.Players = prototype->Players();
    options.Level = game::NameOf(game::LevelsOf(options.MiniGames).at(0).LevelID);
}

}  // namespace

std::string LevelReport::ToJson() const
{
    return fmt::format(R"({{"number":{},"id":"{}","success":{},"heaven":{},"hell":{},"seconds":{:.1f}{}{}}})", Number,
                       Id, Success, Heaven, Hell, Seconds, Costs ? R"(,"bench":)" + Costs->ToJson() : "",
                       HudBand ? R"(,"hud_band":)" + playtest::ToJson(*HudBand) : "");
}

Session::Session(Options options)
    : _options(std::move(options)),
      _exceptionCounter(
          [this](const engine::LogEntry& entry) { _exceptions += entry.Type == engine::LogType::Exception; }),
      _application(_clock, _options.Seed)
{
    if (_options.Launch.DataFolder.empty()) {
        _options.Launch.DataFolder = _temporaryFolder.Path();
    }
    app::Prepare(_options.Launch);
    if (!_options.Prototype.empty()) {
        StagePrototype(_options);
    }
    if (!_options.Level.empty()) {
        PlayOnly(_options.Level);
    }
    engine::Screen::SetResolution(_options.Size);
    const bool draws = _options.Bench || !_options.ShotsFolder.empty();
    if (draws) {
        // As the game does: booted before the GL context is made, so that the first scene's pictures are painted
        // while the driver loads.
        game::art::ui::UseGameFonts();
        engine::PaintAhead::TurnOn();
    }
    game::LevelManager::LevelSessionCompleted.Add(this, &Session::OnLevelCompleted);
    if (_options.MiniGames.empty()) {
        app::Boot(_application);
    } else {
        app::Boot(_application, _options.MiniGames);
    }
    if (draws) {
        StartDrawing();
    }
}

void Session::StartDrawing()
{
    if (!_options.ShotsFolder.empty()) {
        std::filesystem::create_directories(_options.ShotsFolder);
    }
    _context.emplace(_options.Size);
    _renderer.emplace();
    _application.Schedule(engine::FrameStage::Drawing, {this, &Session::Draw});
}

bool Session::Play(PlayerKind player, std::optional<int> levels, std::optional<double> seconds)
{
    game::Autoplayer autoplayer(player == PlayerKind::Lose ? game::Goal::Lose : game::Goal::Win,
                                _options.Players.empty() ? AllPlayers() : _options.Players);
    Masher masher(_options.Seed);
    const double start = _clock.Seconds();
    _levelStart = start;
    engine::TouchFeed::CancelAll();

    bool inTime = true;
    for (int finished = 0; !levels || finished < *levels;) {
        if (seconds && _clock.Seconds() - start >= *seconds) {
            // A piece that never ends, such as a prototype, is measured for as long as it was played.
            if (_options.Bench && game::LevelManager::HasSession()) {
                OnLevelCompleted(false);
                ReportLevel();
            }
            return true;
        }
        inTime = inTime && _clock.Seconds() - _levelStart <= kLevelTimeLimit;
        if (!inTime && !seconds) {
            return false;
        }

        // Every player answers the consent alert, or the others would never see the game.
        if (player == PlayerKind::Win || player == PlayerKind::Lose || engine::Alert::IsShowing()) {
            autoplayer.Act();
        } else if (player == PlayerKind::Random) {
            masher.Act();
        }
        RunFrame();
        if (_finished) {
            ReportLevel();
            ++finished;
        }
    }
    return inTime;
}

void Session::RunFrame()
{
    const engine::SystemClock stopwatch;
    _clock.Advance(engine::VirtualClock::kFrame);
    _application.Step();
    const double spent = stopwatch.Seconds();

    if (_options.Bench && game::LevelManager::HasSession()) {
        _costs.Add((spent - _drawingSeconds) * kMillisecondsPerSecond, _drawingSeconds * kMillisecondsPerSecond,
                   _drawingThreadMilliseconds, _drawn, _clock.Seconds() - _levelStart);
    }
    if (_options.HudBand) {
        WatchHudBand();
    }
    // A real server answers in real time, and must get the deadline that it would get from the game.
    if (engine::WebRequest::IsAnyPending()) {
        std::this_thread::sleep_for(std::chrono::duration<double>(engine::VirtualClock::kFrame - spent));
    }
}

void Session::Draw()
{
    const long frame = engine::Time::FrameCount();
    const bool takesShot = !_options.ShotsFolder.empty() && frame % kFramesPerShot == 0;
    if (!takesShot && !_options.Bench) {
        return;
    }
    const engine::SystemClock stopwatch;
    const double threadBefore = engine::ThreadMilliseconds();
    _drawn = _renderer->DrawFrame();
    _context->Finish();
    _drawingThreadMilliseconds = engine::ThreadMilliseconds() - threadBefore;
    if (takesShot) {
        _renderer->Capture().SavePng(fmt::format("{}/{:04}.png", _options.ShotsFolder, frame / kFramesPerShot));
    }
    _drawingSeconds = stopwatch.Seconds();
}

void Session::WatchHudBand()
{
    const engine::Camera* camera = LevelCamera();
    if (camera != nullptr && camera->IsRunning() && game::LevelManager::HasSession() &&
        engine::Time::FrameCount() % kFramesPerHudBandLook == 0) {
        _hudBand.Look(*camera, _clock.Seconds() - _levelStart);
    }
}

void Session::OnLevelCompleted(bool success)
{
    const game::LevelManager::SessionData& level = game::LevelManager::Session();
    const std::string id = _options.Prototype.empty() ? level.LevelTag() : _options.Prototype;
    _finished = {.Number = level.LevelNumber(), .Id = id, .Success = success};
}

void Session::ReportLevel()
{
    // Read only now, since the money is saved by a later handler of the event that ended the level.
    LevelReport report = *std::exchange(_finished, std::nullopt);
    report.Heaven = game::GameDataManager::Score();
    report.Hell = game::GameDataManager::SecondaryScore();
    report.Seconds = _clock.Seconds() - std::exchange(_levelStart, _clock.Seconds());
    if (_options.Bench) {
        report.Costs = std::exchange(_costs, {});
    }
    if (_options.HudBand) {
        report.HudBand = _hudBand.Take();
    }
    LevelFinished.Raise(report);
}

}  // namespace playtest
