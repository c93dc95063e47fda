#pragma once

#include "game/art/ui/skin.h"

namespace game::art::ui {

// White, to be tinted.

/// A sunburst that fades outwards, 1000 across.
engine::Sprite Rays();
/// A soft spot, 200 across.
engine::Sprite Glow();
engine::Sprite Sparkle();
/// A thick ring, 300 across, for a countdown.
engine::Sprite Dial();
/// Opaque at the bottom and clear at the top.
engine::Sprite Fade();

// In their own colours, 300 square.

engine::Sprite Cloud();
engine::Sprite Flame();
engine::Sprite Bubble();
engine::Sprite Drop();

}  // namespace game::art::ui
