#pragma once

#include <vector>

#include "engine/motion/tween.h"
#include "game/minigames/whac_a_mole/rules/monster_hole.h"

namespace game::whac_a_mole {

class WhacAMoleManager;

/// Opens the holes one after another at random, and passes their hits on to the score.
class MonsterHoleManager : public engine::Component {
public:
    /// Fewer than this leaves the draw nothing to choose between.
    static constexpr int kLeastHoles = 2;

    std::vector<engine::Ref<MonsterHole>> Holes;
    engine::Ref<WhacAMoleManager> Manager;

    /// Wires the holes and starts opening them. Refuses a layout of fewer than two holes.
    void OnInstaller();
    /// The last hole to open sinks, and no hole opens or takes a tap again.
    void CancelInvokeThis();

private:
    void Sequencer();
    void OnHoleHit();

    /// The hole opened last. A draw of the same hole again opens none, so the first hole cannot open first.
    int _lastIndex = 0;
    engine::Tween _sequencer;
};

/// The hell twin's.
class MonsterHoleHellManager final : public MonsterHoleManager {};

}  // namespace game::whac_a_mole
