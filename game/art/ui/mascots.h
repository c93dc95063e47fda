#pragma once

#include "game/art/ui/skin.h"

namespace game::art::ui {

/// How a mascot takes the news.
enum class Mood { Glad, Upset };

/// The head of heaven's angel or of hell's imp, with its halo or horns; 400 square.
engine::Sprite MascotFace(bool heaven, Mood mood);
/// The right wing, of feathers or of skin; 340 by 300.
engine::Sprite MascotWing(bool heaven);

/// The nodes of a mascot that a clip can move.
struct Mascot {
    engine::Node& Root;
    engine::Image& Face;
    engine::Image& LeftWing;
    engine::Image& RightWing;
};

/// A winged head, about 800 by 400 at scale 1, that hovers and flaps on unscaled time.
Mascot AddMascot(engine::Node& parent, bool heaven, Mood mood, engine::Vec2 offset, float scale = 1);

}  // namespace game::art::ui
