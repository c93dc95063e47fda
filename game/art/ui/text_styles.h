#pragma once

#include "engine/render/text.h"

namespace game::art::ui {

/// Makes the game's typefaces the application's. Throws std::runtime_error if they are not installed.
void UseGameFonts();

/// The colour that text is outlined or written in on each side.
engine::Color InkOf(bool heaven);

// Sizes are screen pixels. Every style shrinks to fit its box.

/// White melting into gold, thickly outlined: titles and cheers.
engine::TextStyle TitleStyle(bool heaven, float size = 100);
/// White and outlined: labels that stand over the scene or on a button.
engine::TextStyle CaptionStyle(engine::Color ink, float size = 72);
/// The same in any colour.
engine::TextStyle ColoredStyle(engine::Color top, engine::Color bottom, engine::Color ink, float size = 72);
/// One flat colour, for text on a panel or a pill.
engine::TextStyle PlainStyle(engine::Color color, float size = 56);

}  // namespace game::art::ui
