#pragma once

#include "game/testing/scripted_player.h"

namespace game {

/// How a scripted player feels about offers, and what it remembers of them.
struct Temper {
    Goal Aim = Goal::Win;
    /// The level in which it last took a second chance; it takes one per level.
    int SecondChanceLevel = -1;
};

/// Something that covers the mini-game, and how a scripted player gets past it.
struct Interruption {
    bool (*IsUp)() = nullptr;
    /// As ScriptedPlayer::Move: one move, called again for as long as this is on top.
    engine::Routine (*Answer)(Temper& temper) = nullptr;
};

/// Null when nothing covers the mini-game.
const Interruption* TopmostInterruption();

}  // namespace game
