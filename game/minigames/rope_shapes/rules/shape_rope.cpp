/*
 * Listens for contacts of the simulated rope and, when one counts, swaps the targets of the two
 * start ties and raises Exchanged on both ropes.
 */
#include "game/minigames/rope_shapes/rules/shape_rope.h"

#include <utility>

#include "engine/scene/node.h"

namespace game::rope_shapes {

void ShapeRope::OnStart()
{
    Pin = PinOf(*SimulatedRope, StartPoint, EndPoint);
    SimulatedRope->Get<engine::Rope>().ContactEntered.Add(this, &ShapeRope::OnRopeTouched);
}

void ShapeRope::OnRopeTouched(engine::Rope& other)
{
    auto* rope = other.Node().FindInParents<ShapeRope>();
    if (rope == nullptr || rope == this) {
        return;
    }
    // Both of two main ropes hear of their contact; had both traded, they would have traded back.
    if (_answeredBy == engine::Ref(*rope)) {
        // Say main ropes A and B touch and A hears first: it marks B and trades. B then finds A
        // here, clears the mark and stops, so their next contact can trade again.
        _answeredBy = {};
        return;
    }
    if (Type != PinType::Main) {
        return;
    }
    if (rope->Type == PinType::Main) {
        rope->_answeredBy = *this;
    }
    rope->ExchangeAttachment(*this);
}

void ShapeRope::ExchangeAttachment(ShapeRope& rope)
{
    std::swap(rope.Pin.Start.Attach->Target, Pin.Start.Attach->Target);
    Exchanged.Raise(rope);
    rope.Exchanged.Raise(*this);
}

}  // namespace game::rope_shapes
