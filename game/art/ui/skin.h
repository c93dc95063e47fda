#pragma once

#include <string>

#include "engine/ui/button.h"
#include "game/art/ui/brush.h"

/// The look of everything flat: frames, icons, mascots, decoration and text.
namespace game::art::ui {

/// The colours that frames and buttons come in.
enum class Hue { White, Blue, Green, Gold, Red, Purple, Night, Grey };

const StickerColors& ColorsOf(Hue hue);

// Frames. They keep their shape at any size, and each has a margin of about 20 pixels for its shadow.

/// Round at both ends; 120 high unless it is made lower.
engine::Sprite Pill(Hue hue = Hue::White);
/// A card with a coloured rim.
engine::Sprite Panel(Hue rim, Hue face = Hue::White);
engine::Sprite ButtonFace(Hue hue);
/// A heading with folded tails; 220 high unless it is made lower.
engine::Sprite Ribbon(Hue hue);
/// A dark, translucent place for something to go.
engine::Sprite Slot();
/// Plain white with round corners, to be tinted.
engine::Sprite Plate(int radius);

engine::Sprite RoundFace(Hue hue);

/// A button with a caption, and an icon to its left if one is given. About 520 by 190 is a main button.
engine::Button& AddTextButton(engine::Node& parent, std::string name, std::string caption, Hue hue,
                              const engine::Placement& placement, const engine::Sprite& icon = {});
/// A round button, 132 across unless the placement has a size.
engine::Button& AddIconButton(engine::Node& parent, std::string name, const engine::Sprite& icon, Hue hue,
                              const engine::Placement& placement);
/// An image in the middle of its parent, moved and scaled from the sprite's natural size.
engine::Image& AddPicture(engine::Node& parent, std::string name, const engine::Sprite& sprite,
                          engine::Vec2 offset = engine::Vec2(0), float scale = 1, engine::Color tint = engine::kWhite);

}  // namespace game::art::ui
