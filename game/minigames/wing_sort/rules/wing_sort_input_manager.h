#pragma once

#include "engine/core/screen.h"
#include "game/minigames/shared/virtual_stick.h"

namespace game::wing_sort {

/// The stick that steers the hose: it floats under the oldest finger down on the table, and a later press goes on
/// from where the last one left it, so the hose does not jump.
class WingSortInputManager final : public TouchListStick {
public:
    /// The stick's radius is the screen's width over this.
    static constexpr float kWidthDivisor = 2.75f;

    WingSortInputManager() : TouchListStick(kWidthDivisor, StickPress::Resumes) {}

    /// How far a finger goes from the stick's centre to push it all the way, in screen pixels.
    static float Radius() { return engine::Screen::Width() / kWidthDivisor; }
};

}  // namespace game::wing_sort
