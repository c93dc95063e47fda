#pragma once

#include "engine/scene/component.h"

namespace game::harp_master {

/// What tells which rope belongs in which slot.
enum class SlotColors { Red = 0, Blue = 1, Green = 2, Purple = 3 };

/// A trigger on the harp that takes any rope end of its colour, also when it already holds one.
class HarpSlot : public engine::Component {
public:
    SlotColors SlotColor = SlotColors::Red;
};

}  // namespace game::harp_master
