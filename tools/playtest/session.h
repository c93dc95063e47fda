#pragma once

#include <atomic>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/window.h"
#include "engine/scene/application.h"
#include "engine/testing/temporary_folder.h"
#include "engine/testing/virtual_clock.h"
#include "tools/playtest/frame_costs.h"
#include "tools/playtest/hud_band.h"
#include "tools/playtest/options.h"

namespace playtest {

/// How one level went.
struct LevelReport {
    int Number = 0;
    std::string Id;
    bool Success = false;
    /// The saved totals after the level.
    int Heaven = 0;
    int Hell = 0;
    double Seconds = 0;
    std::optional<FrameCosts> Costs;
    /// When asked for: what was seen in the HUD's top band.
    std::optional<std::vector<Intrusion>> HudBand;

    std::string ToJson() const;
};

/// The whole game, booted with no display on a virtual clock. It quits as closing the window would.
class Session : public engine::Object {
public:
    /// The longest that a level may take before the player counts as stranded.
    static constexpr double kLevelTimeLimit = 180;

    /// Throws std::runtime_error, with a line fit for the user, when the game cannot start.
    explicit Session(Options options);
    ~Session() override { Quit(); }

    /// Plays until this many further levels are finished or seconds have passed, whichever is given and comes first.
    /// False when a level took too long, unless the seconds ended the run. Another player may take over afterwards.
    bool Play(PlayerKind player, std::optional<int> levels, std::optional<double> seconds);

    void Quit() { _application.Quit(); }

    /// The exceptions that have reached the frame loop or the hub.
    int ExceptionCount() const { return _exceptions; }

    engine::Event<const LevelReport&> LevelFinished;

private:
    void StartDrawing();
    void RunFrame();
    void Draw();
    void WatchHudBand();
    void OnLevelCompleted(bool success);
    void ReportLevel();

    Options _options;
    std::atomic<int> _exceptions = 0;
    engine::LogListener _exceptionCounter;
    engine::TemporaryFolder _temporaryFolder;
    engine::VirtualClock _clock;
    engine::Application _application;
    std::optional<engine::OffscreenContext> _context;
    std::optional<engine::Renderer> _renderer;

    double _levelStart = 0;
    std::optional<LevelReport> _finished;
    FrameCosts _costs;
    HudBandWatch _hudBand;
    engine::RenderStats _drawn;
    double _drawingSeconds = 0;
    double _drawingThreadMilliseconds = 0;
};

}  // namespace playtest
