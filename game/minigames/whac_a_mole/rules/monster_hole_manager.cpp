/*
 * Sets the pace of the board: OnInstaller hooks up the holes and starts a repeating Sequencer,
 * which opens holes at random until CancelInvokeThis stops it. _lastIndex links the two, as the
 * hole not to open twice running and the one to send down at the end.
 */
#include "game/minigames/whac_a_mole/rules/monster_hole_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/minigames/whac_a_mole/rules/whac_a_mole_manager.h"

namespace game::whac_a_mole {
namespace {

constexpr float kLongestFirstWait = 1;
/// The pace of a level lies between these, and is drawn once.
constexpr float kQuickestPeriod = 0.5f;
constexpr float kSlowestPeriod = 0.75f;

}  // namespace

void MonsterHoleManager::OnInstaller()
{
    if (std::ssize(Holes) < kLeastHoles) {
        engine::Log::Error("A whac-a-mole board needs at least {} holes, and this one has {}", kLeastHoles,
                           Holes.size());
        // The holes stay deaf to presses, since they start out not interactable.
        return;
    }
    for (const engine::Ref<MonsterHole>& hole : Holes) {
        hole->OnHit.Add(this, &MonsterHoleManager::OnHoleHit);
        hole->Interactable(true);
    }
    engine::RandomGenerator& random = engine::Random();
    const float firstWait = random.Range(0.0f, kLongestFirstWait);
    const float period = random.Range(kQuickestPeriod, kSlowestPeriod);
    _sequencer = engine::Tween::Repeat(Node(), firstWait, period, [this] { Sequencer(); });
}

void MonsterHoleManager::CancelInvokeThis()
{
    if (!Holes.empty()) {
        Holes.at(static_cast<std::size_t>(_lastIndex))->PlayAnimation(HoleAnimation::End);
    }
    _sequencer.Cancel();
    for (const engine::Ref<MonsterHole>& hole : Holes) {
        hole->Interactable(false);
    }
}

void MonsterHoleManager::Sequencer()
{
    const int index = engine::Random().Range(0, static_cast<int>(Holes.size()));
    // A repeated draw skips the beat: with six holes, about one in six opens nothing.
    if (index == _lastIndex) {
        return;
    }
    _lastIndex = index;
    MonsterHole& hole = *Holes[static_cast<std::size_t>(index)];
    hole.PlayAnimation(HoleAnimation::Open);
    // A monster that pops up afresh can be hit at once, even within the 0.2 seconds after its last
    // hit.
    hole.IsHit = false;
}

void MonsterHoleManager::OnHoleHit()
{
    Manager->AddScore();
}

}  // namespace game::whac_a_mole
