/*
 * Draws a line each frame from the meteor back towards Start, at most Length long.
 */
#include "game/minigames/meteor_shower/rules/meteor_tail.h"

#include <algorithm>

namespace game::meteor_shower {

void MeteorTail::OnUpdate()
{
    const engine::Vec3 head = Node().Position();
    const engine::Vec3 behind = Start - head;
    const float travelled = glm::length(behind);
    Line->SetPosition(0, head);
    // At Start the distance is 0, so both ends meet instead of dividing by it.
    Line->SetPosition(1, travelled > 0 ? head + behind * (std::min(Length, travelled) / travelled) : head);
}

}  // namespace game::meteor_shower
