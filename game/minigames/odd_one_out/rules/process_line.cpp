/*
 * Moves the node by speed times frame time: 1.5 units a second over 0.02 seconds gives 0.03.
 */
#include "game/minigames/odd_one_out/rules/process_line.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace game::odd_one_out {

void PickTheOddProcessLine::OnUpdate()
{
    if (Moving) {
        Node().SetPosition(Node().Position() + engine::kRight * (Speed * engine::Time::Delta()));
    }
}

}  // namespace game::odd_one_out
