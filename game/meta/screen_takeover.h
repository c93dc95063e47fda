#pragma once

#include "engine/core/delegate.h"
#include "engine/scene/component.h"

/// Lends the screen to a shop or the chest room: the level freezes, and gives way behind a transition.
///
/// One of them has the screen at a time. One that asks meanwhile comes up as the other goes, and the level stays frozen
/// until the last has gone. A level that ends before its screen is handed over has its end first, with time running,
/// and the screens come up in turn once the next level has begun.
namespace game::ScreenTakeover {

/// From the start of a transition until it covers the screen, in real seconds.
inline constexpr float kHandOverDelay = 0.5f;

/// Stops time from the next frame, or once the next level has begun if this one is over; until then a holder that asks
/// again keeps its one claim. `show` is called when it is this holder's turn and the mini-game's camera and canvas are
/// off.
void Begin(engine::Component& holder, engine::Action show);

/// Lets time run again unless another is waiting. `hide` is called when the mini-game's camera and canvas are back.
/// Does nothing unless the holder's screen is up, so a second call is harmless.
void End(const engine::Component& holder, engine::Action hide);

/// From the holder's `show` until its End.
bool IsHeldBy(const engine::Component& holder);

}  // namespace game::ScreenTakeover
