/*
 * Runs named clips as a state machine. Once a frame AnimatorSystem advances each running
 * animator's Machine, which takes at most one open transition, moves its time on, writes the pose
 * through the PoseMixer and then fires the clip's due events. Animator is the outward face: it
 * fills in states and transitions and sets the triggers and parameters that the next advance
 * reads. Every change of state goes through Machine::Enter, which resets the clock, the fade and
 * the event cursor together.
 */
#include "engine/motion/animator.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/motion/pose_mixer.h"
#include "engine/scene/application.h"
#include "engine/scene/roster.h"

namespace engine {
namespace {

/// A sum of frame lengths can fall just short of a clip's end.
constexpr float kTolerance = 1e-5f;

// Binding points at the tracks inside Motion, so it must be made after the clip has reached its
// final place, and Motion must not change afterwards.
struct State {
    std::string Name;
    Clip Motion;
    PoseMixer::Binding Binding;
};

}  // namespace

/// The states and transitions of an animator, and where it is among them.
class Animator::Machine {
public:
    // Shared, so that a state survives being replaced from one of its own events.
    std::vector<std::shared_ptr<State>> States;
    std::vector<Transition> Transitions;
    std::set<std::string, std::less<>> Triggers;
    std::map<std::string, float, std::less<>> Parameters;
    PoseMixer Mixer;
    // An index into States. It is 0 even while there are no states, so check for that before using
    // it.
    std::size_t Current = 0;
    // Seconds since the state was entered, plus any starting offset. It is not wrapped when the
    // clip loops.
    float Time = 0;

    // Gives States.size() when there is no such state.
    std::size_t Find(std::string_view name) const
    {
        return static_cast<std::size_t>(std::ranges::find(States, name, &State::Name) - States.begin());
    }

    // Freezes the last written pose as the start of the blend, then restarts everything that
    // belongs to a state.
    void Enter(std::size_t state, float fade, float time = 0)
    {
        Mixer.BeginBlend();
        Current = state;
        Time = time;
        _fade = fade;
        _lap = 0;
        _nextCue = 0;
        ++_entries;
        // Jumping into the middle of a clip skips the events before that point; one exactly at it
        // still fires. The bounds check lets an animator without states be reset too.
        while (state < States.size() && _nextCue < Cues().size() && Cues()[_nextCue].Time < time) {
            ++_nextCue;
        }
    }

    void Enter(std::string_view name, float fade, float fraction = 0)
    {
        const std::size_t state = Find(name);
        // Checked before anything changes, so a wrong name leaves the current state playing.
        if (state == States.size()) {
            throw std::invalid_argument("The animator has no state " + std::string(name));
        }
        Enter(state, fade, fraction * States[state]->Motion.Length());
    }

    void Advance(float deltaTime)
    {
        if (States.empty()) {
            return;
        }
        // The transition comes before the time step, so a new state already plays this frame's
        // length. The entry count is taken after it, so that only an entry made by an event stops
        // FireCues.
        TakeTransition();
        Time += deltaTime;
        const int entry = _entries;
        ApplyPose();
        FireCues(entry);
    }

    void ApplyPose()
    {
        if (!States.empty()) {
            const std::shared_ptr<const State> state = States[Current];
            // A looping clip of 0.6 seconds is sampled at 0.3 when Time is 1.5.
            const float clipTime = state->Motion.Loops() ? Wrap(Time, state->Motion.Length()) : Time;
            // With a fade of 0.1, the new pose has weight 0.5 at Time 0.05 and full weight from
            // 0.1 on. Without a fade it has full weight at once.
            Mixer.Apply(state->Binding, clipTime, _fade > 0 ? SmoothStep(0, _fade, Time) : 1);
        }
    }

private:
    const std::vector<Clip::Cue>& Cues() const { return States[Current]->Motion.Cues(); }

    bool IsOpen(const Transition& way) const
    {
        const State& state = *States[Current];
        // Without a trigger to use up, a way from anywhere would restart its own target every frame.
        const bool leadsFromHere =
            way.From.empty() ? !way.Trigger.empty() || way.To != state.Name : way.From == state.Name;
        const auto parameterHolds = [&] {
            const auto found = Parameters.find(way.Parameter);
            // A parameter that was never set counts as 0, so a transition that waits for a flag to
            // be off is open from the start.
            return (found != Parameters.end() ? found->second : 0) == way.Equals;
        };
        return (way.Trigger.empty() || Triggers.contains(way.Trigger)) &&
               (!way.AtEnd || Time + kTolerance >= state.Motion.Length()) && leadsFromHere &&
               (way.Parameter.empty() || parameterHolds());
    }

    void TakeTransition()
    {
        // The first open transition in the order of adding wins. Triggers that it does not name
        // stay set for later frames.
        const auto way = std::ranges::find_if(Transitions, [this](const Transition& each) { return IsOpen(each); });
        if (way != Transitions.end()) {
            Triggers.erase(way->Trigger);
            Enter(way->To, way->Fade);
        }
    }

    /// Stops as soon as an event has sent the animator elsewhere, or switched it off.
    void FireCues(int entry)
    {
        // Holds the state, and with it the cue being called, even if the event replaces that
        // state.
        const std::shared_ptr<const State> state = States[Current];
        const Clip& clip = state->Motion;
        while (entry == _entries && _nextCue < clip.Cues().size()) {
            const Clip::Cue& cue = clip.Cues()[_nextCue];
            // When the event is due, counted over all laps: a cue at 0.2 in a looping clip of 0.6
            // seconds is due at 0.2, 0.8 and 1.4. One long frame can fire several laps' worth.
            if (static_cast<float>(_lap) * clip.Length() + cue.Time > Time + kTolerance) {
                return;
            }
            // The cursor moves on before the call, because the event may enter a state and set the
            // cursor itself. A looping clip without length is not rewound, as its events would be
            // due again without end.
            if (++_nextCue == clip.Cues().size() && clip.Loops() && clip.Length() > 0) {
                _nextCue = 0;
                ++_lap;
            }
            Guarded(cue.Call);
        }
    }

    float _fade = 0;
    int _lap = 0;
    std::size_t _nextCue = 0;
    // Counts entries rather than comparing states, so that an event which restarts its own state
    // is noticed as well.
    int _entries = 0;
};

/// Advances every running animator once a frame.
class AnimatorSystem : public Object {
public:
    AnimatorSystem() { Application::Current().Schedule(FrameStage::Animators, {this, &AnimatorSystem::Advance}); }

    Roster<Animator> Running;

private:
    void Advance()
    {
        Running.ForEach([](Animator& animator) {
            // A negative speed counts as 0: the event cursor only moves forwards, so time must not
            // run back.
            Guarded([&] { animator._machine->Advance(Time::Delta(animator.Mode) * std::max(0.0f, animator.Speed)); });
        });
    }
};

Animator::Animator() : _machine(std::make_unique<Machine>()) {}

Animator::~Animator() = default;

Animator& Animator::AddState(std::string name, Clip clip)
{
    // Looked up before the name is moved away. For a new name the index is one past the end, and
    // the resize below makes room for it.
    const std::size_t index = _machine->Find(name);
    auto state = std::make_shared<State>(State{std::move(name), std::move(clip), {}});
    // Bound only once the clip sits in its shared state, since the binding keeps pointers to its
    // tracks.
    state->Binding = _machine->Mixer.Bind(state->Motion);
    _machine->States.resize(std::max(_machine->States.size(), index + 1));
    _machine->States[index] = std::move(state);
    return *this;
}

Animator& Animator::AddTriggeredState(const std::string& name, Clip clip, const std::string& then)
{
    // The empty From makes this open from any state, its own included, so that setting the trigger
    // again restarts the clip.
    AddState(name, std::move(clip)).AddTransition({.To = name, .Trigger = name});
    return then.empty() ? *this : AddTransition({.From = name, .To = then, .AtEnd = true});
}

Animator& Animator::AddTransition(Transition transition)
{
    _machine->Transitions.push_back(std::move(transition));
    return *this;
}

void Animator::SetTrigger(std::string_view name)
{
    if (std::ranges::find(_machine->Transitions, name, &Transition::Trigger) == _machine->Transitions.end()) {
        throw std::invalid_argument(fmt::format("The animator of {} has no trigger {}", Node().Name(), name));
    }
    _machine->Triggers.emplace(name);
}

void Animator::ResetTrigger(std::string_view name)
{
    _machine->Triggers.erase(std::string(name));
}

void Animator::SetParameter(std::string_view name, float value)
{
    _machine->Parameters[std::string(name)] = value;
}

float Animator::Parameter(std::string_view name) const
{
    const auto found = _machine->Parameters.find(name);
    return found != _machine->Parameters.end() ? found->second : 0;
}

void Animator::Play(std::string_view state, float fraction)
{
    _machine->Enter(state, 0, fraction);
    // An animator that is not running keeps the new state and is posed by OnEnable.
    if (IsRunning()) {
        _machine->ApplyPose();
    }
}

bool Animator::HasState(std::string_view name) const
{
    return _machine->Find(name) < _machine->States.size();
}

const std::string& Animator::StateName() const
{
    // Throws std::out_of_range while the animator has no states.
    return _machine->States.at(_machine->Current)->Name;
}

float Animator::StateLength() const
{
    return _machine->States.at(_machine->Current)->Motion.Length();
}

float Animator::StateTime() const
{
    return _machine->Time;
}

void Animator::OnEnable()
{
    AppState<AnimatorSystem>().Running.Join(*this);
    // Posed at once: the frame may be drawn before the animators next advance.
    _machine->ApplyPose();
}

void Animator::OnDisable()
{
    // Switching off the component alone keeps its triggers and its place; only an inactive node
    // resets them.
    if (!Node().IsActive()) {
        _machine->Triggers.clear();
        _machine->Enter(std::size_t{0}, 0);
    }
}

}  // namespace engine
