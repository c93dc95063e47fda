#pragma once

#include "game/minigames/rise_hell_fire/layouts.h"
#include "game/minigames/rise_hell_fire/rules/hell_fire_handler.h"

// The pieces that the fire pit is put together from, a file for each.
namespace game::rise_hell_fire {

/// Where the demon stands at its drum.
inline constexpr engine::Vec3 kDemonSpot{0, 0, -0.6f};

/// A basalt brazier with a fire that the level drives.
HellFireBehaviour& AddBrazier(engine::Node& parent, const BrazierLayout& layout);
/// The demon, and the drum that it beats in front of it.
RiseHellFireCharacterBehaviour& AddDemon(engine::Node& parent, RiseHellFireInputHandler& input);
/// The thermometer at the right edge of the screen.
HellThermometerBehaviour& AddThermometer(engine::Node& canvas);
/// The area that takes the rubbing, and the hand that shows it.
void AddControls(engine::Node& parent, engine::Node& canvas, HellFireHandler& handler, engine::Camera& camera);

}  // namespace game::rise_hell_fire
