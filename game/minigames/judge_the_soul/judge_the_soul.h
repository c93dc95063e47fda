#pragma once

#include "game/face/mini_game_entry.h"

/// Souls queue before a book of their deeds and sins; a swipe sends each to heaven or to hell. No answer is wrong.
namespace game::judge_the_soul {

/// Judged among the clouds.
MiniGameEntry HeavenOrHell();
/// Judged above the lava.
MiniGameEntry HellOrHeaven();

}  // namespace game::judge_the_soul
