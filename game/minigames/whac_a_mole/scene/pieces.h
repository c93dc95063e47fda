#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "game/art/characters/figure.h"
#include "game/minigames/whac_a_mole/layouts.h"
#include "game/minigames/whac_a_mole/rules/hammer_controller.h"
#include "game/minigames/whac_a_mole/rules/whac_a_mole_manager.h"

// The pieces that the board is put together from, a file for each.
namespace game::whac_a_mole {

/// All that tells the twins apart.
struct Twin {
    bool IsHeaven = true;
    const BoardLayout& (*Layout)() = nullptr;
    /// The hammer's head, the bands round it and its two ends.
    engine::Surface HammerHead;
    engine::Surface HammerBands;
    engine::Surface HammerFaces;
};

/// The height of the board's top, where the holes open.
inline constexpr float kBoardTop = 0;

/// Those who watch from behind the board: they cheer each hit, and the last one most.
class Watchers : public engine::Component {
public:
    std::vector<engine::Ref<art::Figure>> Members;

    void Cheer(int hits);
    void Celebrate();
};

/// The board, its holes and their monsters, and what surrounds it. The holes are not yet given the hammer.
std::vector<engine::Ref<MonsterHole>> AddBoard(engine::Node& root, const Twin& twin);
Watchers& AddWatchers(engine::Node& root, const Twin& twin);
/// Inactive until a hole sends it down.
HammerController& AddHammer(engine::Node& root, const Twin& twin, engine::Camera& camera);
/// The count of hits and its bar, below the HUD.
void AddScoreBoard(engine::Node& canvas, WhacAMoleManager& manager, const Twin& twin);

}  // namespace game::whac_a_mole
