#pragma once

#include "engine/core/math.h"

namespace game::throw_halo {

class CharacterBehaviour;

/// Where on the screen a throw starts.
inline constexpr engine::Vec2 kGrip{540, 420};

/// The drag that drops a halo on this soul, if it is let go in this many seconds.
engine::Vec2 DragToBless(const CharacterBehaviour& soul, float seconds);

}  // namespace game::throw_halo
