/*
 * Records when effects were told to play, stop or emit, and answers from those times whether one
 * is still going. No particle is made here: ParticleSimulation works them out from the notes.
 * Play, Stop and Clear go through the systems found from the node down, while Emit and IsPlaying
 * concern this one alone. Disabling forgets all that was noted.
 */
#include "engine/render/particle_system.h"

#include <algorithm>

#include "engine/core/app_state.h"
#include "engine/render/particle_simulation.h"
#include "engine/scene/node.h"
#include "engine/scene/roster.h"

namespace engine {

ParticleSystem::ParticleSystem() : _state(std::make_unique<State>()) {}

// Stands here because unique_ptr can only delete a State whose definition is known.
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::Play()
{
    for (const auto& system : Node().FindAllInChildren<ParticleSystem>()) {
        if (system->IsRunning()) {
            system->Begin();
        } else {
            system->_state->PlaysWhenRunning = true;
        }
    }
}

void ParticleSystem::Stop()
{
    for (const auto& system : Node().FindAllInChildren<ParticleSystem>()) {
        State& state = *system->_state;
        state.PlaysWhenRunning = false;
        // A second Stop keeps the first time, or emission would be extended up to it.
        if (state.Current && !state.Current->StoppedAt) {
            state.Current->StoppedAt = system->Now();
        }
    }
}

void ParticleSystem::Clear()
{
    for (const auto& system : Node().FindAllInChildren<ParticleSystem>()) {
        State& state = *system->_state;
        state.Particles.clear();
        state.Handfuls.clear();
        state.LastHandfulAt.reset();
        if (state.Current && state.Current->StoppedAt) {
            state.Current.reset();
        } else if (state.Current && system->Now() > state.Current->StartedAt) {
            // Births due but not yet worked out are skipped too. A run begun at this very instant
            // keeps BornUntil empty, so that it can still prewarm.
            state.Current->BornUntil = system->Now() - state.Current->StartedAt;
            state.Current->LastOrigin = system->Node().Position();
        }
    }
}

void ParticleSystem::Emit(int count)
{
    const double now = Now();
    // Without this, the list would grow for as long as a system emits undrawn.
    std::erase_if(_state->Handfuls, [&](const State::Handful& each) { return now - each.At > Style.Lifetime.Max; });
    _state->Handfuls.push_back({now, count, Node().WorldMatrix()});
    _state->LastHandfulAt = now;
}

bool ParticleSystem::IsPlaying() const
{
    const double now = Now();
    if (_state->LastHandfulAt && now < *_state->LastHandfulAt + Style.Lifetime.Max) {
        return true;
    }
    if (!_state->Current) {
        return false;
    }
    const State::Run& run = *_state->Current;
    // Started at 10 with a Duration of 1 and a longest lifetime of 2, it plays until 13; stopped
    // at 10.5, until 12.5.
    const double emitsUntil = std::min(run.StoppedAt.value_or(now), Style.Loops ? now : run.StartedAt + Style.Duration);
    return now < emitsUntil + Style.Lifetime.Max;
}

void ParticleSystem::OnEnable()
{
    AppState<Roster<ParticleSystem>>().Join(*this);
    if (PlaysOnEnable || _state->PlaysWhenRunning) {
        Begin();
    }
}

void ParticleSystem::OnStart()
{
    // On a node that was already active, the flag can only be set after OnEnable has run.
    if (PlaysOnEnable && !_state->Current) {
        Begin();
    }
}

void ParticleSystem::OnDisable()
{
    *_state = {};
}

void ParticleSystem::Begin()
{
    _state->PlaysWhenRunning = false;
    _state->Current = State::Run{.StartedAt = Now()};
}

double ParticleSystem::Now() const
{
    return Mode == TimeMode::Scaled ? Time::Now() : Time::UnscaledNow();
}

}  // namespace engine
