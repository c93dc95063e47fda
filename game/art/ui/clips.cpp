/*
 * Builds a looping clip whose first and last keys match, so that it repeats without a jump.
 */
#include "game/art/ui/clips.h"

namespace game::art::ui {

engine::Clip Throb(engine::Node& node, float swell)
{
    return engine::Clip(1).Loop().Scale(node, {{0, 1}, {0.5f, swell}, {1, 1}});
}

}  // namespace game::art::ui
