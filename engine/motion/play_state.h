#pragma once

#include <string_view>

#include "engine/motion/animator.h"
#include "engine/motion/tween.h"

namespace engine {

/// Plays an animator's state from its start, and calls `then` once when the state has run its length at the
/// animator's speed and on its clock:
///
///     _hiding = PlayStateThen(*Animator, "Hide", [this] { Bar->SetActive(false); }).OwnedBy(*this);
///     ...
///     _hiding.Cancel();  // shown again before the hiding ended: keep it shown
///
/// The handle is the pending call, so cancelling it calls `then` off. A state that the animator lacks, or an
/// animator stopped at speed 0, calls `then` at once and returns an empty handle: a missing clip never strands its
/// caller.
Tween PlayStateThen(Animator& animator, std::string_view state, Action then);

}  // namespace engine
