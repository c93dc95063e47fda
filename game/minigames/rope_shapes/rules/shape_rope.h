#pragma once

#include "engine/core/event.h"
#include "engine/motion/rope.h"
#include "engine/scene/component.h"
#include "game/minigames/rope_shapes/rules/pin.h"

namespace game::rope_shapes {

/// One rope of the puzzle, tied at its start to a post and at its end to a handle. When a main rope touches another,
/// the two trade the posts that their starts are tied to.
class ShapeRope : public engine::Component {
public:
    enum class PinType { Main = 0, Other = 1 };

    PinType Type = PinType::Other;
    /// The node of the simulated rope and its two ties.
    engine::Ref<engine::Node> SimulatedRope;
    rope_shapes::Pin Pin;
    /// What the ends are tied to at first.
    engine::Ref<engine::Node> StartPoint;
    engine::Ref<engine::Node> EndPoint;

    /// Raised on both ropes after they have traded posts, with the other.
    engine::Event<ShapeRope&> Exchanged;

    /// Trades the posts of the two ropes' starts, whichever they are tied to by now.
    void ExchangeAttachment(ShapeRope& rope);

protected:
    void OnStart() override;

private:
    void OnRopeTouched(engine::Rope& other);

    /// A main rope that has already traded with this one for the contact that this one is about to hear of.
    engine::Ref<ShapeRope> _answeredBy;
};

}  // namespace game::rope_shapes
