#include <algorithm>

#include "engine/core/screen.h"
#include "engine/testing/gestures.h"
#include "game/minigames/pit_and_portal/rules/crowd.h"
#include "game/minigames/pit_and_portal/rules/opening.h"
#include "game/testing/scripted_player.h"

namespace game::pit_and_portal {
namespace {

using engine::Vec2;
using engine::Vec3;
namespace gestures = engine::gestures;

constexpr float kUnitsPerSecond = 5;
/// Long enough for an angel to rise, or a demon to fall.
constexpr float kDwellSeconds = 0.7f;
/// Of the screen. A longer stroke could start on one of the HUD's buttons, and move nothing.
constexpr float kLongestStroke = 0.6f;

/// Slides the opening to the nearest character, and holds it there.
engine::Routine TakeNearest(engine::Ref<MiniGameManager> miniGame, Goal /*goal*/)
{
    const Vec3 here = miniGame->Node().FindInChildren<Opening>()->Node().Position();
    const auto& crowd = miniGame->Node().FindInChildren<CrowdLevel>()->Characters;
    const auto wayTo = [here](const engine::Ref<CrowdMember>& character) {
        const Vec3 way = character->Node().Position() - here;
        return Vec2(way.x, way.z);
    };
    if (crowd.empty()) {
        co_return;
    }

    const Vec2 way = wayTo(std::ranges::min(crowd, {}, [&](const auto& each) { return glm::length(wayTo(each)); }));
    const Vec2 stroke = engine::ClampLength(way / Opening::kTravel, kLongestStroke) * engine::Screen::Size();
    const Vec2 from = (engine::Screen::Size() - stroke) / 2.0f;
    engine::TouchFeed::Press(gestures::kThumb, from);
    co_await gestures::Slide(from, from + stroke, glm::length(way) / kUnitsPerSecond);
    co_await engine::Seconds(kDwellSeconds);
    engine::TouchFeed::Release(gestures::kThumb);
    co_await engine::NextFrame();
}

}  // namespace

ScriptedPlayers Players()
{
    return {{MiniGameTypes::HellPit, TakeNearest}, {MiniGameTypes::HeavenPortal, TakeNearest}};
}

}  // namespace game::pit_and_portal
