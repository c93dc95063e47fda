#pragma once

#include "engine/render/camera.h"
#include "game/minigames/soul_transporter/layouts.h"
#include "game/minigames/soul_transporter/rules/character_behaviour.h"
#include "game/minigames/soul_transporter/rules/soul_transporter_controller.h"

// The pieces that the river and its course are put together from, a file for each.
namespace game::soul_transporter {

/// The height of the flight, and of everything that waits on it, above the floor of the banks.
inline constexpr float kFlightHeight = 1.3f;
/// Where the banks' cliffs begin on either side.
inline constexpr float kBankX = 4.6f;
/// The scenery runs this far.
inline constexpr float kValleyEnd = 250;
/// Souls glow in it, on the course, on the flier's back and at the end.
inline constexpr engine::Color kSoulLight = engine::Rgb(0x9FE4FF);

/// The river of fire between its cliffs, under the stalactites.
void AddRiver(engine::Node& parent);
/// The flier, with its seats for souls and its trigger.
CharacterBehaviour& AddFerryman(engine::Node& parent, SoulTransporterController& controller);
/// The souls, coins, obstacles and finish of one variant.
SoulTransporterLevel& BuildCourse(engine::Node& root, const CourseLayout& layout, CharacterBehaviour& flier);
/// The landing and the beam of light that the souls go up into.
engine::Animator& AddLanding(engine::Node& level, float finishZ);
/// A soul that hovers, glowing: on the course, on the flier's back and at the end.
art::Figure& AddGlowingSoul(engine::Node& parent, int look, const engine::Pose& pose);

}  // namespace game::soul_transporter
