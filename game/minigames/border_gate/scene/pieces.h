#pragma once

#include "game/minigames/border_gate/layouts.h"
#include "game/minigames/border_gate/rules/border_heaven_character.h"
#include "game/minigames/border_gate/rules/border_heaven_controller.h"

// The pieces that the border post is put together from, a file for each.
namespace game::border_gate {

/// The top of the platform that a soul is examined on, in the middle of the hell gate.
inline constexpr engine::Vec3 kExaminationSpot{0, 0.3f, -3};
/// The scanner moves in a plane this far in front of the soul.
inline constexpr float kScannerAhead = 0.9f;
/// The mask window of the scanner's lens.
inline constexpr std::uint8_t kLensMask = 1;

/// The souls of one variant, each a step behind the place that it will walk to first.
BorderHeavenLevel& BuildQueue(engine::Node& root, const QueueLayout& layout, BorderHeavenController& controller);
/// The platform with the gate in its top, and the fire under it.
HellController& AddHellGate(engine::Node& parent);
/// The light that souls rise into.
HeavenController& AddHeavenWay(engine::Node& parent);
/// The scanner in front of the examined soul, and the joystick that moves it.
XrayController& AddScanner(engine::Node& parent, engine::Node& canvas);
/// The booth, the barrier across the front, which lifts when the queue is through, and the queue's rail.
void AddCheckpoint(engine::Node& parent, BorderHeavenController& controller);
/// The two verdict buttons, the marks and the balloons.
void AddControls(engine::Node& canvas, BorderHeavenController& controller);

}  // namespace game::border_gate
