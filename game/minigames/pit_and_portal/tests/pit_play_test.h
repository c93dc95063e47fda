#pragma once

#include <string>

#include "engine/core/math.h"
#include "game/minigames/pit_and_portal/pit_and_portal.h"
#include "game/testing/play_test.h"

namespace game::pit_and_portal {

ScriptedPlayers Players();

/// The whole screen, in the pixels that the game sees, and where a test's finger goes down to steer.
inline constexpr engine::Vec2 kScreen{1080, 1920};
inline constexpr engine::Vec2 kPress{540, 500};

/// Plays one of the two twins' levels in the whole game.
class PitPlayTest : public PlayTest {
protected:
    /// With no key bubble, which could float under the finger.
    void StartLevel(const std::string& level)
    {
        Start({.MiniGames = {HellPit(), HeavenPortal()},
               .Players = Players(),
               .Level = level,
               .RemoteValues = {{"KeyUseGames", "\"Z\""}}});
        App().Step(2);
    }
};

}  // namespace game::pit_and_portal
