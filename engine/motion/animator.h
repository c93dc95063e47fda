#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/time.h"
#include "engine/motion/clip.h"
#include "engine/scene/component.h"

namespace engine {

/// A way from one state of an animator to another. All of its conditions must hold.
struct Transition {
    /// Empty: from any state, the target itself included when a trigger asks for it.
    std::string From;
    /// The state that it leads to.
    std::string To;
    /// The trigger that it waits for and uses up.
    std::string Trigger;
    /// The parameter that must equal `Equals`; a flag counts as 0 or 1.
    std::string Parameter;
    float Equals = 1;
    /// Waits for the end of the current clip.
    bool AtEnd = false;
    /// Seconds over which the old pose blends into the new.
    float Fade = 0.1f;
};

/// A state machine of named clips:
///
///     animator.AddState("Idle", idle);  // the first state is where it starts
///     animator.AddTriggeredState("Cheer", cheer, "Idle");
///     animator.SetTrigger("Cheer");
///
/// A property that the current clip does not drive goes back to its rest value and is then left alone. When its node
/// is deactivated the animator forgets its triggers, and starts from the first state when it is activated again.
class Animator : public Component {
public:
    /// An animator with no states, which does nothing until it is given one.
    Animator();
    ~Animator() override;

    /// How fast the clips play, and on which clock.
    float Speed = 1;
    TimeMode Mode = TimeMode::Scaled;

    /// Adds a state, or replaces the clip of one that exists.
    Animator& AddState(std::string name, Clip clip);
    /// Adds a state that the trigger of the same name starts from anywhere, and that goes on to `then` if given.
    Animator& AddTriggeredState(const std::string& name, Clip clip, const std::string& then = {});
    /// Transitions are tried in the order they were added.
    Animator& AddTransition(Transition transition);

    /// The trigger stays set until a transition uses it. Throws std::invalid_argument if none ever could.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetParameter(std::string_view name, float value);
    void SetFlag(std::string_view name, bool value) { SetParameter(name, value ? 1.0f : 0.0f); }
    float Parameter(std::string_view name) const;

    /// Jumps to a state without blending, at this fraction of its length.
    void Play(std::string_view state, float fraction = 0);

    /// Whether a state of that name exists, and the name and length of the current one.
    bool HasState(std::string_view name) const;
    const std::string& StateName() const;
    float StateLength() const;
    /// Seconds since the state began.
    float StateTime() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorSystem;
    class Machine;

    std::unique_ptr<Machine> _machine;
};

}  // namespace engine
