/*
 * Owns the application's state and scene and drives them frame by frame. Boot runs the start-up
 * hooks around the building of the scene; after that, each Step advances time, simulates or idles,
 * draws, and frees what was destroyed. Systems take part by scheduling work for a stage, which
 * Step raises at a fixed point. A paused frame still handles input and drawing.
 */
#include "engine/scene/application.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// Frame lengths are floats, so a sum of them can fall just short of a whole physics step.
constexpr double kStepTolerance = 1e-6;

Application* currentApplication = nullptr;
// True only on the thread that constructed the application, which must also be the one to destroy
// it for the flag to be cleared.
thread_local bool isMainThread = false;

}  // namespace

Application::Application(const Clock& clock, std::uint64_t seed)
    : _scope(std::make_unique<AppScope>()), _scene(std::make_unique<engine::Scene>())
{
    currentApplication = this;
    isMainThread = true;
    AppState<TimeState>() = {.Source = &clock, .UnscaledNow = clock.Seconds()};
    SeedRandom(seed);
}

Application::~Application()
{
    // The scene goes first, while its components can still reach the application and its state.
    _scene->Clear();
    _scope.reset();
    currentApplication = nullptr;
    isMainThread = false;
}

Application& Application::Current()
{
    if (currentApplication == nullptr) {
        throw std::logic_error("No application is running");
    }
    return *currentApplication;
}

bool Application::IsMainThread()
{
    return isMainThread;
}

void Application::Boot(std::span<const StartupHook> hooks, const Action& buildScene)
{
    using enum StartupPhase;
    for (const StartupPhase phase :
         {SubsystemRegistration, AfterCodeLoaded, BeforeSplashScreen, BeforeSceneLoad, AfterSceneLoad}) {
        // The scene is built after the last BeforeSceneLoad hook and before the first
        // AfterSceneLoad hook.
        if (phase == AfterSceneLoad && buildScene) {
            Guarded(buildScene);
        }
        for (const StartupHook& hook : hooks) {
            if (hook.Phase == phase) {
                Guarded(hook.Run);
            }
        }
    }
}

void Application::Schedule(FrameStage stage, Delegate<void()> work)
{
    // Each piece of work is guarded by itself, so that one failing system does not starve those after it.
    _stages.at(static_cast<std::size_t>(stage)).Add(_scope.get(), [work = std::move(work)] {
        if (work) {
            Guarded(work);
        }
    });
}

void Application::Step()
{
    AdvanceTime();
    _scene->StartNewcomers();
    Run(FrameStage::Input);

    // Asked once, after Input: a pause made there stops this frame's simulation, while one made
    // during the simulation still lets EndOfFrame run.
    const bool simulates = !IsPaused();
    if (simulates) {
        Simulate();
    } else {
        Run(FrameStage::WhilePaused);
    }
    Run(FrameStage::Drawing);
    if (simulates) {
        Run(FrameStage::EndOfFrame);
    }
    _scene->FreeDestroyed();
}

void Application::AdvanceTime()
{
    TimeState& time = AppState<TimeState>();
    const double now = time.Source->Seconds();
    // Time beyond the longest frame is dropped, not caught up later, since UnscaledNow moves on to
    // the present regardless.
    time.UnscaledDelta = std::min(static_cast<float>(now - time.UnscaledNow), Time::kLongestFrame);
    time.UnscaledNow = now;
    time.Delta = IsPaused() ? 0 : time.UnscaledDelta * time.Scale;
    time.Now += time.Delta;
    ++time.FrameCount;
}

void Application::Simulate()
{
    StepPhysics();
    _scene->Update();
    Run(FrameStage::Routines);
    Run(FrameStage::Tweens);
    Run(FrameStage::Animators);
    _scene->LateUpdate();
    Run(FrameStage::Effects);
}

void Application::StepPhysics()
{
    TimeState& time = AppState<TimeState>();
    // During physics Delta reads as the fixed step; the frame's own length is put back before
    // Update.
    const float frameDelta = std::exchange(time.Delta, Time::kFixedStep);
    // What is left over waits for the next frame. If the step were 0.02, a frame of 0.05 would run
    // two steps and keep 0.01.
    for (_unsimulatedTime += frameDelta; _unsimulatedTime + kStepTolerance >= Time::kFixedStep;
         _unsimulatedTime -= Time::kFixedStep) {
        _scene->FixedUpdate();
        Run(FrameStage::PhysicsStep);
        Run(FrameStage::AfterPhysicsStep);
    }
    time.Delta = frameDelta;
}

void Application::Run(FrameStage stage)
{
    _stages.at(static_cast<std::size_t>(stage)).Raise();
}

void Application::SetFocus(bool focused)
{
    if (std::exchange(_focused, focused) != focused) {
        Guarded([&] { FocusChanged.Raise(focused); });
    }
}

void Application::Pause()
{
    // Pauses nest, so only the first one and the Resume that undoes the last are announced.
    if (_pauses++ == 0) {
        Guarded([this] { PauseChanged.Raise(true); });
    }
}

void Application::Resume()
{
    if (_pauses > 0 && --_pauses == 0) {
        // A minimised window runs no frames; whoever hears of the return must see how long it was away.
        AppState<TimeState>().UnscaledNow = Time::RealNow();
        Guarded([this] { PauseChanged.Raise(false); });
    }
}

void Application::Quit()
{
    // Only the first call counts. Listeners hear of the lost focus and the pause, where these are
    // changes, before Quitting.
    if (!std::exchange(_hasQuit, true)) {
        SetFocus(false);
        Pause();
        Guarded([this] { Quitting.Raise(); });
    }
}

}  // namespace engine
