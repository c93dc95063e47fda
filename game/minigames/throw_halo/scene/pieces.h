#pragma once

#include "game/minigames/throw_halo/layouts.h"
#include "game/minigames/throw_halo/rules/throw_halo_controller.h"

// The pieces that the garden is put together from, a file for each. The water is at y = 0.
namespace game::throw_halo {

/// Where a halo waits to be thrown. From here the aim's bounds reach the water, and just reach the field's far end.
inline constexpr engine::Vec3 kThrowingPlace{0, 1, -7};

/// The pond with its banks, flowers and rainbow.
void AddPond(engine::Node& parent);
/// The souls and the fountains of one variant.
engine::Node& BuildLevel(engine::Node& root, const PondLayout& layout, ThrowHaloController& controller);
/// The row of halos, and the one that flies with its aim and its guide dots.
void AddHalos(engine::Node& parent, ThrowHaloController& controller);
/// The angel who throws. The controller must have its halos.
void AddThrower(engine::Node& parent, ThrowHaloController& controller);

}  // namespace game::throw_halo
