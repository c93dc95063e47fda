#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/core/app_state.h"
#include "engine/core/clock.h"
#include "engine/core/event.h"

namespace engine {

class Scene;

/// The five moments of start-up at which hooks run. The scene is built between the last two.
enum class StartupPhase { SubsystemRegistration, AfterCodeLoaded, BeforeSplashScreen, BeforeSceneLoad, AfterSceneLoad };

/// A function to run at one phase of start-up.
struct StartupHook {
    /// When it runs, and what.
    StartupPhase Phase = StartupPhase::AfterSceneLoad;
    void (*Run)() = nullptr;
};

/// The points of a frame at which the engine's systems work, in order. Component hooks run between them:
/// OnFixedUpdate before each PhysicsStep, OnUpdate before Routines, OnLateUpdate before Effects.
enum class FrameStage {
    Input,
    PhysicsStep,
    AfterPhysicsStep,
    Routines,
    Tweens,
    Animators,
    Effects,
    /// Takes the place of everything from PhysicsStep to Effects, and of EndOfFrame, while the application is paused.
    WhilePaused,
    Drawing,
    EndOfFrame,
};

/// One run of the program: its scene, its time, its frame loop and all its static state. One exists at a time.
class Application {
public:
    /// The clock must outlive the application.
    Application(const Clock& clock, std::uint64_t seed);
    /// Destroys the scene, then the static state. It sends no notification: call Quit first.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The one that exists now; there must be one.
    static Application& Current();
    /// Safe to call from any thread.
    static bool IsMainThread();

    /// Runs the hooks phase by phase, each phase in list order, and builds the scene at its place among them.
    void Boot(std::span<const StartupHook> hooks, const Action& buildScene);
    /// Runs one frame, as long as the clock says it has been since the last.
    void Step();
    /// Lets a system work at a stage of every frame. A failure in it is logged and the frame goes on.
    void Schedule(FrameStage stage, Delegate<void()> work);

    /// Tells the application that its window gained or lost the focus, which raises FocusChanged on a change.
    void SetFocus(bool focused);
    /// Pauses as a phone does behind another app. Calls nest, since an advert and a minimised window can overlap.
    void Pause();
    void Resume();
    bool HasFocus() const { return _focused; }
    bool IsPaused() const { return _pauses > 0; }

    /// Asks whoever runs the frame loop to quit after this frame.
    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }
    /// Raises focus loss, pause and quit, so that everything is saved.
    void Quit();

    /// Raised with the new state when the focus or the pause changes, and once when the application quits.
    Event<bool> FocusChanged;
    Event<bool> PauseChanged;
    Event<> Quitting;

    /// The rate that the window paces itself to.
    int TargetFrameRate = 60;

    /// What the application shows and runs.
    engine::Scene& Scene() const { return *_scene; }

private:
    static constexpr std::size_t kStageCount = static_cast<std::size_t>(FrameStage::EndOfFrame) + 1;

    void AdvanceTime();
    void StepPhysics();
    void Simulate();
    void Run(FrameStage stage);

    std::unique_ptr<AppScope> _scope;
    std::unique_ptr<engine::Scene> _scene;
    std::array<Event<>, kStageCount> _stages;
    double _unsimulatedTime = 0;
    int _pauses = 0;
    bool _focused = true;
    bool _quitRequested = false;
    bool _hasQuit = false;
};

}  // namespace engine
