#pragma once

#include "engine/scene/component.h"

namespace game::vending_machine {

/// Marks the trigger at the machine's slot: the one collider that takes a note.
class MachineSlot : public engine::Component {};

}  // namespace game::vending_machine
