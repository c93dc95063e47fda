#pragma once

#include <optional>

#include "engine/render/texture.h"
#include "game/core/data/character_data.h"

namespace game {

/// How a reward item is shown.
struct RewardPicture {
    const char* Name = "";
    /// 360 square.
    engine::Sprite Sprite;
};

/// Without an item it is a wrapped present.
RewardPicture PictureOfReward(const std::optional<SlotItem>& item);

}  // namespace game
