#pragma once

#include "engine/physics/bullet/collider_proxy.h"

namespace engine {

/// How two colliders are in contact.
enum class Touch { None, Trigger, Solid };
/// What a step changed about a contact.
enum class ContactPhase { Enter, Stay, Exit };

/// Where two solids meet, as the first sees it.
struct Impact {
    Vec3 Point{0};
    Vec3 Normal{0};
    Vec3 RelativeVelocity{0};
};

/// News of one contact, kept until the step is over. It holds only handles, since a handler may destroy anything.
struct ContactReport {
    Spell<Collider> First;
    Spell<Collider> Second;
    Touch Kind = Touch::None;
    ContactPhase Phase = ContactPhase::Enter;
    Impact Hit;

    /// Tells the handlers of both sides, unless an earlier report's handler has taken a collider away.
    void Deliver() const;
};

}  // namespace engine
