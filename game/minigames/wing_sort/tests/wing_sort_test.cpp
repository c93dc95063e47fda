#include "game/minigames/wing_sort/wing_sort.h"

#include <fmt/core.h>
#include "engine/core/time.h"

#include "game/core/data/game_data_manager.h"
#include "game/minigames/wing_sort/scene/pieces.h"
#include "game/testing/play_test.h"

namespace game::wing_sort {

ScriptedPlayers Players();

namespace {

class WingSort : public PlayTest {
protected:
    void SetUp() override { Start({.MiniGames = {wing_sort::WingSort()}, .Players = Players(), .Level = "Ra"}); }

    WingSortMiniGameManager& Manager() { return Find<WingSortMiniGameManager>(); }
    WingSortLevelBehaviour& Level() { return *Manager().currentLevel; }
};

TEST_F(WingSort, Debug)
{
    int i = 0;
    float next = 0;
    PlayUntil(
        [&] {
            next += engine::Time::Delta();
            if (next < 1)
                return Level().IsCompleted();
            next = 0;
            ++i;
            std::string line;
            for (const auto& wing : Level()._areas[0]._objectsList) {
                const auto p = wing->Node().Position();
                line +=
                    fmt::format(" {}{}({:.1f},{:.1f},{:.1f})", wing->InitialType == SortableTypes::LeftArea ? 'A' : 'D',
                                static_cast<int>(wing->State()), p.x, p.y, p.z);
            }
            const auto h = Level()._hose->Node().Position();
            fmt::print("t={} kind={} suck={} hose=({:.1f},{:.1f}) L{} R{} |{}\n", i * 0.5,
                       static_cast<int>(Level()._hose->currentSuckingType), Level()._hose->isSucking, h.x, h.z,
                       Level().LeftDrops(), Level().RightDrops(), line);
            return Level().IsCompleted();
        },
        Goal::Win, 90);
}

}  // namespace
}  // namespace game::wing_sort
