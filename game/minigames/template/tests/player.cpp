#include "engine/core/screen.h"
#include "engine/testing/gestures.h"
#include "game/minigames/template/rules/blessing.h"
#include "game/testing/scripted_player.h"

namespace game::minigame_template {
namespace {

/// Taps the middle of the screen once; a blessing already given leaves nothing to do.
engine::Routine Bless(engine::Ref<MiniGameManager> miniGame, Goal /*goal*/)
{
    const Blessing* blessing = miniGame->Node().FindInChildren<Blessing>(engine::Search::IncludeInactive);
    if (blessing == nullptr || blessing->IsGiven()) {
        co_return;
    }
    co_await engine::gestures::Tap(engine::Screen::Size() / 2.0f);
}

}  // namespace

ScriptedPlayers Players()
{
    return {{MiniGameTypes::BorderHeaven, Bless}};
}

}  // namespace game::minigame_template
