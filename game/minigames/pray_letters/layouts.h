#pragma once

#include <span>

#include "engine/render/mesh.h"
#include "game/minigames/shared/smiley.h"

namespace game::pray_letters {

/// One variant: who prays, what the letter says, and what the money turns into what.
struct Prayer {
    /// Which of the art kit's souls.
    int Look = 0;
    const char* Text = "";
    Smiley Emoji = Smiley::Pleading;
    engine::Mesh (*Has)() = nullptr;
    engine::Mesh (*Wants)() = nullptr;
};

std::span<const Prayer> Prayers();

}  // namespace game::pray_letters
