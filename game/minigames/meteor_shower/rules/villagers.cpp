/*
 * Turns events of the game into moves of the family's figures: single jumps handed round in turn,
 * a flinch by all of them, and an ending of cheers or tears, after which jumps and flinches are
 * ignored.
 */
#include "game/minigames/meteor_shower/rules/villagers.h"

#include "game/art/characters/figure.h"
#include "game/art/effects/effects.h"

namespace game::meteor_shower {
namespace {

/// Over the heads of the family.
constexpr float kConfettiHeight = 1.8f;
constexpr art::EffectOptions kConfetti{.Scale = 0.75f};

}  // namespace

void Villagers::Applaud()
{
    if (_isOver || Family.empty()) {
        return;
    }
    Family.at(static_cast<std::size_t>(_nextToApplaud))->Play(art::Move::Jump);
    // The turn wraps at the family's size, so three members jump in the order 0, 1, 2, 0.
    _nextToApplaud = (_nextToApplaud + 1) % static_cast<int>(Family.size());
}

void Villagers::Flinch()
{
    if (_isOver) {
        return;
    }
    for (const engine::Ref<art::Figure>& angel : Family) {
        angel->Play(art::Move::Flinch);
    }
}

void Villagers::Celebrate()
{
    _isOver = true;
    engine::Vec3 middle(0);
    for (const engine::Ref<art::Figure>& angel : Family) {
        angel->Play(art::Move::Cheer);
        // Adding each position divided by the count gives the mean. An empty family never reaches
        // the division, and the middle stays at the origin.
        middle += angel->Node().Position() / static_cast<float>(Family.size());
    }
    art::PlayEffect(Node(), art::Effect::Confetti, middle + engine::kUp * kConfettiHeight, kConfetti);
}

void Villagers::Mourn()
{
    _isOver = true;
    for (const engine::Ref<art::Figure>& angel : Family) {
        angel->Play(art::Move::Cry);
    }
}

}  // namespace game::meteor_shower
