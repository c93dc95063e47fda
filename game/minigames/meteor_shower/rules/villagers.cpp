#include "game/minigames/meteor_shower/rules/villagers.h"

#include "game/art/characters/figure.h"

namespace game::meteor_shower {

void Villagers::Applaud()
{
    if (_isOver || Family.empty()) {
        return;
    }
    Family.at(static_cast<std::size_t>(_nextToApplaud))->Play(art::Move::Jump);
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
    for (const engine::Ref<art::Figure>& angel : Family) {
        angel->Play(art::Move::Cheer);
    }
}

void Villagers::Mourn()
{
    _isOver = true;
    for (const engine::Ref<art::Figure>& angel : Family) {
        angel->Play(art::Move::Cry);
    }
}

}  // namespace game::meteor_shower
