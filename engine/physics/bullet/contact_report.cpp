/*
 * Turns one stored report into calls on the handlers of both colliders. Deliver works out which
 * nodes listen on each side, and Tell picks the handler method from the kind and phase. Handlers
 * may change the scene while this runs.
 */
#include "engine/physics/bullet/contact_report.h"

#include "engine/core/log.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigid_body.h"

namespace engine {
namespace {

void Tell(IContactHandler& handler, Touch kind, ContactPhase phase, const Collision& collision)
{
    const bool isSolid = kind == Touch::Solid;
    switch (phase) {
        case ContactPhase::Enter:
            return isSolid ? handler.OnCollisionEnter(collision) : handler.OnTriggerEnter(collision.Other);
        case ContactPhase::Stay:
            return isSolid ? handler.OnCollisionStay(collision) : handler.OnTriggerStay(collision.Other);
        case ContactPhase::Exit:
            return isSolid ? handler.OnCollisionExit(collision) : handler.OnTriggerExit(collision.Other);
    }
}

}  // namespace

void ContactReport::Deliver() const
{
    // One lost collider silences both sides, since each is told about the other.
    if (First.IsOver() || Second.IsOver()) {
        return;
    }
    const auto tellNode = [this](const Node& node, const Collision& collision) {
        node.ForEach<IContactHandler>([&](IContactHandler& handler) {
            // Asked again before each handler, as the one before may have deactivated the node.
            if (node.IsActive()) {
                Guarded([&] { Tell(handler, Kind, Phase, collision); });
            }
        });
    };
    const auto tellSide = [&](const Collider& collider, const Collision& collision) {
        const RigidBody* body = collider.Body();
        tellNode(collider.Node(), collision);
        // A body on the collider's own node was reached by the call above, and would hear twice.
        if (body != nullptr && &body->Node() != &collider.Node()) {
            tellNode(body->Node(), collision);
        }
    };

    // The second side hears even if the first has just destroyed itself, so the order of the two never matters.
    tellSide(*First, {*Second, Hit.Point, Hit.Normal, Hit.RelativeVelocity});
    // The hit is stored as the first sees it: a normal of (0, 1, 0) reaches the second as (0, -1,
    // 0).
    tellSide(*Second, {*First, Hit.Point, -Hit.Normal, -Hit.RelativeVelocity});
}

}  // namespace engine
