#pragma once

#include "game/minigames/hell_temperature/rules/knob_controller.h"
#include "game/minigames/hell_temperature/rules/manager.h"

// The pieces that the boiler room is put together from, a file for each. All follow the climate's heat.
namespace game::hell_temperature {

inline constexpr engine::Color kIce = engine::Rgb(0x9CE4FF);

/// The sky, the lava, the fires and the ice of hell's two seasons. It gives the manager its lighting.
HellTemperature& AddClimate(MiniGameManager& manager);
/// Hands the climate all the lava below the root, the shores of the rocks included. Call it last.
void FindLava(HellTemperature& climate, const engine::Node& root);
/// The knob on its dial, the thermometer, and the area that takes the touches.
HellTemperatureKnobController& AddControls(engine::Node& parent, engine::Node& canvas, HellTemperature& climate);
/// The eye, asleep on its tower.
HellTemperatureEyeBehaviour& AddEye(engine::Node& parent, engine::Vec3 foot, HellTemperature& climate);
/// A soul chained to a post on a rock of its own, frozen in to the waist.
PrisonerPeopleBehaviours& AddPrisoner(engine::Node& parent, engine::Vec3 place, int look, HellTemperature& climate);

}  // namespace game::hell_temperature
