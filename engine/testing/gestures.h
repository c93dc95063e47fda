#pragma once

#include <optional>

#include "engine/motion/routine.h"
#include "engine/scene/node.h"
#include "engine/ui/input.h"

/// What a scripted hand can do, at a human pace. They run on real time, so they work while the game stands still.
/// For anything else, such as steering, use TouchFeed with kThumb.
namespace engine::gestures {

/// The finger that every gesture uses.
inline constexpr TouchFeed::Finger kThumb = 0;

/// Presses and releases at a point.
Routine Tap(Vec2 point);
/// Moves a finger that is already down.
Routine Slide(Vec2 from, Vec2 to, float seconds);
/// Presses, slides and releases.
Routine Drag(Vec2 from, Vec2 to, float seconds);

/// Where to press so that the touch reaches this UI element or collider, or something below it; nothing while it is
/// hidden, covered or off the screen.
std::optional<Vec2> AimAt(const Node& target);
/// Taps the target if AimAt finds a way to; otherwise lets a frame pass.
Routine TapOn(Ref<Node> target);

/// The first active node of this name at or below the root, or null.
Node* FindShown(std::string_view name, Node& root = SceneRoot());

}  // namespace engine::gestures
